// An evenly sampled record, real or complex, as the signal analysis components exchange it.
#pragma once

#include "signal/MarkList.h"
#include "signal/SignalMemory.h"

namespace zelt {

class TSpectrum;

class TTimeSignal : public TMarkLists {
  public:
    TTimeSignal();
    TTimeSignal(const TTimeSignal&) = delete;
    TTimeSignal& operator=(const TTimeSignal&) = delete;

    int Length() const { return length_; }
    // Sizes the sample arrays to n + 4 doubles; the sample step stays the same. A negative n
    // throws "Invalid memory size: <n>". When the memory cannot be had, the out-of-memory
    // message goes to the notifier and EOutOfMemory is thrown; the signal is then unchanged.
    void SetLength(int n);

    // The duration of the whole record in seconds, not the sample interval.
    double SampleTime() const { return sampleTime_; }
    // A value at or below 0 is ignored.
    void SetSampleTime(double t);
    double SampleRate() const { return sampleRate_; }  // samples per second
    double SampleStep() const { return sampleStep_; }  // seconds per sample
    double TimeSpan() const { return timeSpan_; }
    void SetTimeSpan(double span) { timeSpan_ = span; }

    bool Complex() const { return complex_; }
    // Allocates or releases the imaginary part.
    void SetComplex(bool complex);

    double MeanRe() const { return meanRe_; }
    double MeanIm() const { return meanIm_; }
    double MinValue() const { return minValue_; }
    double MaxValue() const { return maxValue_; }

    // Length + 4 values each; Im is null unless the signal is complex, Re null before the
    // first SetLength.
    double* Re() { return re_.get(); }
    const double* Re() const { return re_.get(); }
    double* Im() { return im_.get(); }
    const double* Im() const { return im_.get(); }

    // Copies the description, the means, the extremes and the marks, not the samples.
    void Assign(const TTimeSignal& source);
    // Copies the samples both signals have, from the start.
    void CopyData(const TTimeSignal& source);
    // Copies the samples both signals have to the end of this one in reverse order: the
    // source's first sample lands in the last position.
    void CopyToTail(const TTimeSignal& source);
    // Packs a complex source into this real signal as re, im pairs.
    void InterleaveFrom(const TTimeSignal& source);
    void InterleaveFromSpectrum(const TSpectrum& source);
    // Unpacks re, im pairs of a real source into this complex signal.
    void DeinterleaveFrom(const TTimeSignal& source);

    void Zero();
    void CalcMean();
    // Subtracts the means last computed.
    void RemoveMean();
    void CalcMinMax();
    void Scale(double factor);

    // Central difference with a delay of one sample. A block continues the previous one through
    // the history: `last` is the sample just before the block, `prev` the one before that; both
    // are updated for the next block. A signal of one sample gives 0.
    void Differentiate(double& lastRe, double& lastIm, double& prevRe, double& prevIm);
    // Running sum of Simpson-weighted cells; `prev` is the sample before the block, `next` the
    // one after it. A signal of one sample gives 0.
    void Integrate(double prev, double nextRe, double nextIm);

  private:
    int length_ = 0;
    double sampleTime_ = 0;
    double sampleRate_ = 0;
    double sampleStep_ = 0;
    double timeSpan_ = 0;
    double meanRe_ = 0;
    double meanIm_ = 0;
    double minValue_ = 0;
    double maxValue_ = 0;
    bool complex_ = false;
    SampleArray re_;
    SampleArray im_;
};

}  // namespace zelt
