// The spectrum of a time signal: values per bin, the frequency axis and distortion results.
#pragma once

#include <vector>

#include "signal/MarkList.h"
#include "signal/SignalMemory.h"

namespace zelt {

class TSpectrum : public TMarkLists {
  public:
    TSpectrum();
    TSpectrum(const TSpectrum&) = delete;
    TSpectrum& operator=(const TSpectrum&) = delete;

    int Length() const { return length_; }
    // Reallocates both arrays (n + 4 doubles) when n differs from Length, keeping the bin width.
    // When the memory cannot be had, the out-of-memory message goes to the notifier and the
    // program ends.
    void SetLength(int n);

    // The duration of the time record the spectrum describes, in seconds.
    double SampleTime() const { return sampleTime_; }
    // Any value; Span, SampleRate and BinWidth follow it (0 unless it and Length are positive).
    void SetSampleTime(double t);
    double Span() const { return span_; }  // the frequency of bin Length
    double SampleRate() const { return sampleRate_; }
    double BinWidth() const { return binWidth_; }
    double StartFrequency() const { return startFrequency_; }
    // Bin i lies at StartFrequency + i * Span / Length.
    double BinFrequency(int bin) const { return startFrequency_ + bin * span_ / length_; }

    double MaxValue() const { return maxValue_; }
    double MinValue() const { return minValue_; }

    // Width in bins of the region the distortion measures take as one peak, kept in 2..100.
    int PeakWidth() const { return peakWidth_; }
    void SetPeakWidth(int width);
    int AveragedCount() const { return averagedCount_; }
    void SetAveragedCount(int count) { averagedCount_ = count; }

    // Distortion results.
    double THDValue() const { return thdValue_; }            // percent
    double THDNoiseValue() const { return thdNoiseValue_; }  // percent
    double SNRValue() const { return snrValue_; }            // dB
    double SINADValue() const { return sinadValue_; }        // dB
    double SFDRValue() const { return sfdrValue_; }          // dB
    double NFValue() const { return nfValue_; }              // dB

    // Length + 4 values each: real and imaginary parts after a transform, amplitude (or RMS or
    // power) and phase in degrees after a conversion.
    double* Re() { return re_.get(); }
    const double* Re() const { return re_.get(); }
    double* Im() { return im_.get(); }
    const double* Im() const { return im_.get(); }

    // Copies length, sample time, frequency axis, extremes and marks, not the values.
    void Assign(const TSpectrum& source);
    // Copies the values both spectra have, real and imaginary.
    void CopyData(const TSpectrum& source);
    void CalcMinMax();
    void SquareRoot();
    void ScaleValues(double factor);  // Re only
    void ScaleAll(double factor);     // Re and Im

    // Between real and imaginary parts and magnitude with phase. The phase is reported in
    // degrees in [0, 360), shifted by the bin's place in the record.
    void PowerToComplex();
    void AmplitudeToComplex();
    void RMSToComplex();
    void ComplexToPower();
    void ComplexToAmplitude();
    void ComplexToRMS();
    // Divide (Integrate) or multiply (Differentiate) each value by 2 pi f of its bin; the bin
    // at 0 Hz stays.
    void Integrate();
    void Differentiate();
    // Turns the values into decibels against the MaxValue last computed (DecibelScale). Each
    // bin becomes a finite value; the spectrum is never left half converted.
    void ToDecibel(bool absolute, double base, double range);

    // Distortion measures from the current marks (the lowest-frequency mark is the fundamental)
    // and the bins outside PeakWidth around each mark. Each result is 0 when there are no marks
    // or the measure cannot be computed. They leave the marks sorted by frequency, except
    // CalcNoise and CalcNF, which leave them sorted by amplitude.
    void CalcTHD(int harmonics);  // THDValue, percent, from the first `harmonics` marks
    void CalcNoise();             // THDNoiseValue, percent: harmonics and noise bins
    void CalcSNR();               // SNRValue, dB
    void CalcSINAD();             // SINADValue, dB
    void CalcSFDR();              // SFDRValue, dB: largest against second largest mark
    void CalcNF();                // NFValue, dB

  private:
    // The bins lo(g) and hi(g) that bound the peak of the mark at frequency g.
    int PeakLow(double frequency) const;
    int PeakHigh(double frequency) const;
    // The sum of f(Re[i]) over the bins below the first peak, between neighbouring peaks and
    // above the last; `inner` 0 takes the peaks' bounds in, 1 leaves them out.
    double NoiseBetweenPeaks(const std::vector<TMark>& marks, int inner, double (*f)(double)) const;
    void PolarToComplex(double (*magnitude)(double));
    void ComplexToPolar(bool squared);
    void ScaleByAngularFrequency(bool divide);

    int length_ = 0;
    double sampleTime_ = 0;
    double thdValue_ = 0;
    double thdNoiseValue_ = 0;
    double binWidth_ = 0;
    double sampleRate_ = 0;
    double snrValue_ = 0;
    double sinadValue_ = 0;
    double sfdrValue_ = 0;
    double nfValue_ = 0;
    int peakWidth_ = 8;
    int averagedCount_ = 0;
    double span_ = 0;
    double maxValue_ = 0;
    double minValue_ = 0;
    double startFrequency_ = 0;
    SampleArray re_;
    SampleArray im_;
};

}  // namespace zelt
