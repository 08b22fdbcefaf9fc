// The FFT analysis component: turns the time signal of its measuring point into a spectrum.
// It copies the samples into a work signal (in reverse order, optionally padded with zeros in
// front and freed of their mean), weights them with a time window in their own time order,
// runs the forward FFT and converts the result into an amplitude, RMS, power, phase or complex
// spectrum scaled for the window, left in ResultSpectrum.
//
// The FFT spectrum window creates one point (SpectrumPoint1) and one analysis (FFTAnalysis1) in
// this order and sets ZeroPadding 1, ScaleFactor 1.0, SidelobeAtt 40, AutoCalculate false and
// DCDump false before binding the point with SetMPoint; a Window set before the point is bound
// is ignored, so the window sets it before every analysis.
#pragma once

#include <cstdint>
#include <string>

#include "signal/Analysis.h"
#include "signal/SignalTypes.h"
#include "signal/sigproc.h"

namespace zelt {

class TFFTAnalysis : public TAnalysis {
  public:
    TFFTAnalysis();
    ~TFFTAnalysis() override;

    // Settings. Those marked "recalculates" run AnalyzeData at once while AutoCalculate is set.
    bool SINAD() const { return sinad_; }
    void SetSINAD(bool on) { sinad_ = on; }
    bool SFDR() const { return sfdr_; }
    void SetSFDR(bool on) { sfdr_ = on; }
    bool SNR() const { return snr_; }
    void SetSNR(bool on) { snr_ = on; }
    int THDHarmonics() const { return thdHarmonics_; }
    void SetTHDHarmonics(int harmonics);  // at least 2
    bool THD() const { return thd_; }
    void SetTHD(bool on) { thd_ = on; }
    bool THDNoise() const { return thdNoise_; }
    void SetTHDNoise(bool on) { thdNoise_ = on; }
    bool NF() const { return nf_; }
    void SetNF(bool on) { nf_ = on; }
    int LargestPeaks() const { return largestPeaks_; }
    void SetLargestPeaks(int count);  // at least 0
    double TraceInterval() const { return traceInterval_; }
    void SetTraceInterval(double percent);  // kept in 0..100
    TPeakTrace PeakTrace() const { return peakTrace_; }
    void SetPeakTrace(TPeakTrace trace) { peakTrace_ = trace; }
    int ZeroPadding() const { return zeroPadding_; }
    // 0 becomes 1, others the next power of two; a negative value or one above 2^30 throws
    // EInvalidOp. Recalculates.
    void SetZeroPadding(int factor);
    TInterpolation Interpolation() const { return interpolation_; }
    void SetInterpolation(TInterpolation method) { interpolation_ = method; }
    std::uint32_t Averaged() const { return averaged_; }  // spectra averaged so far
    void SetAveraged(std::uint32_t count);
    std::uint32_t Averages() const { return averages_; }  // target of the finite modes
    void SetAverages(std::uint32_t count) { averages_ = count; }
    TAveraging Averaging() const { return averaging_; }
    void SetAveraging(TAveraging mode);  // restarts the averaging
    int ExponentialDecay() const { return exponentialDecay_; }
    void SetExponentialDecay(int decay);  // at least 1
    TTimeWindow Window() const { return window_; }
    // Builds the window table for the point's length; without a point nothing happens. A table
    // or gain that cannot be computed throws EFloatingPointErr "AmpltAnalysis.SetTimeWindow"
    // and leaves window and table as they were. Recalculates.
    void SetWindow(TTimeWindow window);
    TSpectrumType SpectrumType() const { return spectrumType_; }
    void SetSpectrumType(TSpectrumType type);  // restarts the averaging; recalculates
    TLogType LogType() const { return logType_; }
    void SetLogType(TLogType type);  // recalculates
    bool Logarithmic() const { return logarithmic_; }
    // Converts ResultSpectrum between linear and decibel values without a new transform.
    void SetLogarithmic(bool on);
    TLogSpan LogSpan() const { return logSpan_; }
    void SetLogSpan(TLogSpan span);  // recalculates
    bool DCDump() const { return dcDump_; }
    void SetDCDump(bool on);  // remove the mean before windowing; recalculates
    double ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(double factor);  // recalculates
    double SidelobeAtt() const { return sidelobeAtt_; }
    // Kept in 13..300 dB; sets KaiserBeta and rebuilds a Kaiser or Chebyshev table. A failure
    // throws EFloatingPointErr "AmpltAnalysis.SetSidelobeAtt" and keeps the old value.
    // Recalculates.
    void SetSidelobeAtt(double attenuation);
    bool AutoCalculate() const { return autoCalculate_; }
    void SetAutoCalculate(bool on) { autoCalculate_ = on; }
    TIntegration Integration() const { return integration_; }
    void SetIntegration(TIntegration integration);  // recalculates
    bool StandardDeviation() const { return standardDeviation_; }
    void SetStandardDeviation(bool on) { standardDeviation_ = on; }
    bool GetStandardDeviation() const { return getStandardDeviation_; }
    // Shows the running standard deviation in ResultSpectrum instead of the average.
    void SetGetStandardDeviation(bool on);

    // Owned results and work areas.
    TSpectrum& ResultSpectrum() { return resultSpectrum_; }
    const TSpectrum& ResultSpectrum() const { return resultSpectrum_; }
    const TSpectrum& Accumulator() const { return accumulator_; }
    const TSpectrum& StdDevSpectrum() const { return stdDevSpectrum_; }
    const TSpectrum& PreviousMean() const { return previousMean_; }
    const TTimeSignal& WorkSignal() const { return workSignal_; }
    const TTimeSignal& FFTOutput() const { return fftOutput_; }
    const TTimeSignal& InterleavedSignal() const { return interleavedSignal_; }
    const TTimeSignal& WindowTable() const { return windowTable_; }

    // State of the last analysis.
    int WorkLength() const { return workLength_; }
    double WorkSampleTime() const { return workSampleTime_; }
    bool ComplexInput() const { return complexInput_; }
    int LibraryStatus() const { return libraryStatus_; }
    const std::string& LibraryErrorText() const { return libraryErrorText_; }
    // The length the real or the complex transform was last prepared for.
    int PreparedLength(bool complex) const {
        return complex ? preparedComplexLength_ : preparedRealLength_;
    }
    int LogSpanDB() const { return logSpanDB_; }
    double KaiserBeta() const { return kaiserBeta_; }
    double KaiserGain() const { return kaiserGain_; }
    double CosineTaperGain() const { return cosineTaperGain_; }
    double ChebyshevGain() const { return chebyshevGain_; }
    // The gain G of the current window.
    double WindowGain() const;
    bool GoertzelReadyReal() const { return goertzelReadyReal_; }
    bool GoertzelReadyComplex() const { return goertzelReadyComplex_; }

    void SetMPoint(TMeasuringPoint* point) override;
    // Copies the settings of another FFT analysis through their setters.
    void Assign(const TAnalysis& source) override;

    // Without a point throws EMPointIsNil; an inactive analysis or point, or one without
    // samples, changes nothing. A library failure throws "RealFFTNip: " (or "ComplexFFTNip: ")
    // + its text.
    void AnalyzeData() override;
    // Unpacks FFTOutput (sized to the point's length) into ResultSpectrum without a transform.
    void AnalyzeData1();

    // Averaged := 0; recalculates.
    void ResetAveraging();

    // Marks: traces them (PeakTrace), sets the peak width and runs the chosen distortion
    // measures on ResultSpectrum. Called at the end of every analysis.
    void AnalyzePeaks();
    // The frequency of the largest bin within TraceInterval percent of the span around f.
    void FindPeak(double& frequency);
    // The frequency of the local maximum of the spectrum that f lies on.
    double LocalMaximum(double frequency);
    // The frequency of the peak near f, estimated between the bins by Interpolation.
    double PeakApproximate(double frequency);
    // Replaces the current marks by the LargestPeaks largest local maxima, smallest first.
    void FindLargestPeaks();
    // Moves every mark onto its peak and reads its amplitude and phase again.
    void Trace();

    // Amplitude and phase (degrees, 0..360) at a frequency in Hz: the spectrum's bin, or the
    // transform of the work signal at exactly that frequency while an interpolation is chosen
    // and no averaging runs. The phase is that of a sine at the point's first sample.
    double Amplt(double frequency);
    double Phase(double frequency);
    // The transform of the work signal at the frequency; ENotInitialized before any analysis.
    void Complex(DCplx& value, double frequency);
    // Prepares the single-frequency values for the point's samples without a transform.
    void InitPeakAnalysis();

    // Subtracts the sinusoid of mark `index` of the current list from the point's samples;
    // an index outside the list throws "Mark index out of range!".
    void FilterPeak(int index);
    // Every mark of the current list, then a new analysis.
    void FilterPeaks();
    // Turns the point's spectrum, of SpectrumType, back into the point's time signal.
    void Inverse();

  private:
    // Builds and installs the table of `window` unless it is current for the point's length;
    // false without a point.
    bool RefreshWindowTable(TTimeWindow window, const char* failureText);
    void InstallWindowTable(TTimeWindow window, int length, double kaiserBeta, double sidelobeAtt);
    void Recalculate();

    // Stages of AnalyzeData.
    // Sizes and fills the work signal from the point: reversed, padded, de-meaned, windowed.
    void BuildWork(TTimeSignal& point);
    void SizeResult();
    // The interleaved copy of a complex work signal for the single-frequency values.
    void PrepareSingleFrequency();
    void PrepareWorkSignal(TTimeSignal& point);
    void ApplyWindow(int pointLength);
    // Keeps the library's status; throws transformName + its text when it is not 0.
    void CheckLibraryStatus(const char* transformName);
    void TransformReal(int order);
    void TransformComplex(int order);
    void ScaleSpectrum();
    void IntegrateSpectrum();
    void SquareAmplitudes();
    void AccumulateSpectrum();
    void PublishResult();
    void ConvertToDecibel();

    void RefreshMarks();
    // Reads amplitude and phase of a mark at `frequency` and puts it back.
    void UpdateMark(TMarkList& marks, int index, double frequency);
    void RunDistortionMeasures();
    int SpectrumBin(double frequency) const;
    // The frequency in cycles per sample of the work signal, 0..0.5 (0..1 for complex input).
    double RelativeFrequency(double frequency) const;
    // Frequency offset in bins from the three bins around peak bin k, or from the transform
    // at the neighbouring bins (Quinn).
    double BinOffset(int k);
    double QuinnOffset(double frequency, bool second);
    double ClimbToPeak(double frequency);
    // Whether Amplt and Phase transform at the exact frequency instead of reading a bin.
    bool AtExactFrequency() const;
    // The entry of `values` (the result's Re or Im) at the frequency's bin; 0 while the result
    // is empty.
    double BinValue(const double* values, double frequency) const;

    bool sinad_ = false;
    bool sfdr_ = false;
    bool snr_ = false;
    int thdHarmonics_ = 25;
    bool thd_ = false;
    bool thdNoise_ = false;
    bool nf_ = false;
    int largestPeaks_ = 1;
    double traceInterval_ = 0;
    TPeakTrace peakTrace_ = TPeakTrace::ptNone;
    int zeroPadding_ = 1;
    TInterpolation interpolation_ = TInterpolation::itNone;
    std::uint32_t averaged_ = 0;
    std::uint32_t averages_ = 0;
    TAveraging averaging_ = TAveraging::avNone;
    int exponentialDecay_ = 5;
    TTimeWindow window_ = TTimeWindow::wtRectangular;
    TSpectrumType spectrumType_ = TSpectrumType::stAmplt;
    TLogType logType_ = TLogType::ltAbsolute;
    bool logarithmic_ = false;
    TLogSpan logSpan_ = TLogSpan::ls120;
    bool dcDump_ = true;
    double scaleFactor_ = 1.0;
    double sidelobeAtt_ = 40;
    bool autoCalculate_ = false;
    TIntegration integration_ = TIntegration::inNone;
    bool standardDeviation_ = false;
    bool getStandardDeviation_ = false;

    TSpectrum accumulator_;
    TSpectrum stdDevSpectrum_;
    TSpectrum previousMean_;
    TSpectrum resultSpectrum_;
    TTimeSignal workSignal_;
    TTimeSignal fftOutput_;
    TTimeSignal interleavedSignal_;
    TTimeSignal windowTable_;

    int workLength_ = 0;
    int libraryStatus_ = 0;
    std::string libraryErrorText_;
    double workSampleTime_ = 0;
    bool complexInput_ = false;
    int preparedRealLength_ = 0;
    int preparedComplexLength_ = 0;
    int logSpanDB_ = 120;
    double kaiserBeta_;
    double kaiserGain_ = 0;
    double cosineTaperGain_ = 0;
    double chebyshevGain_ = 0;
    NspdGoertzState goertzelReal_;
    NspzGoertzState goertzelComplex_;
    bool goertzelReadyReal_ = false;
    bool goertzelReadyComplex_ = false;
};

}  // namespace zelt
