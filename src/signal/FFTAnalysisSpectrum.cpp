// The spectrum of one analysis: work signal, window, transform, scaling and decibels.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "common/Errors.h"
#include "signal/FFTAnalysis.h"
#include "signal/SignalErrors.h"

namespace zelt {
namespace {

// The three complex spectrum types keep their complex values, so ConvertToDecibel and
// SetLogarithmic skip the decibel step for them.
bool IsComplexType(TSpectrumType type) {
    return type == TSpectrumType::stComplex || type == TSpectrumType::stReal ||
           type == TSpectrumType::stImaginary;
}

// re, im pairs into separate arrays.
void DeinterleaveComplex(int count, const double* packed, double* re, double* im) {
    // Reads count pairs, so packed must hold at least 2·count values and re and im count values
    // each.
    for (int k = 0; k < count; ++k) {
        re[k] = packed[2 * k];
        im[k] = packed[2 * k + 1];
    }
}

}  // namespace

// The steps work on resultSpectrum_ in place and in a fixed order: transform, scale, integrate,
// square, accumulate, then publish and convert to decibels; PrepareSingleFrequency copies
// workSignal_ as the window left it.
void TFFTAnalysis::AnalyzeData() {
    if (!MPoint()) throw EMPointIsNil("MPoint = nil");
    TTimeSignal& point = *PointSignal();
    // An inactive analysis or point, or an empty signal, returns quietly and leaves the last
    // result in place.
    if (!Active() || !MPoint()->Active() || point.Length() == 0) return;
    // Once a finite linear or peak-hold average has its count, later calls return before any work:
    // with averages_ at 3, calls stop once averaged_ reaches 3.
    const bool finite =
        averaging_ == TAveraging::avFiniteLinear || averaging_ == TAveraging::avPeakHold;
    // A finite average of no spectra makes no sense: 0 counts as 1.
    if (finite && averaged_ >= std::max<std::uint32_t>(averages_, 1)) return;

    BuildWork(point);
    SizeResult();
    // A change of bin count makes the spectra gathered so far unusable, so averaging restarts from
    // zero.
    if (accumulator_.Length() != resultSpectrum_.Length()) averaged_ = 0;
    accumulator_.Assign(resultSpectrum_);
    stdDevSpectrum_.Assign(resultSpectrum_);

    // The order is log2 of twice the bin count, which for no bins has no value.
    if (resultSpectrum_.Length() == 0) throw EZeroDivide();
    // For a power of two, the trailing zero count is log2: a work length of 2048 gives order 11.
    const int order = std::countr_zero(static_cast<std::uint32_t>(workLength_));
    if (complexInput_)
        TransformComplex(order);
    else
        TransformReal(order);

    ScaleSpectrum();
    IntegrateSpectrum();
    if (spectrumType_ == TSpectrumType::stPower) SquareAmplitudes();
    AccumulateSpectrum();
    PublishResult();
    if (logarithmic_) ConvertToDecibel();

    resultSpectrum_.SetAveragedCount(static_cast<int>(averaged_));
    dirty_ = false;
    PrepareSingleFrequency();
    AnalyzePeaks();
}

// Sets the work length, sample time and complexity that SizeResult and the transforms read, then
// fills and windows workSignal_.
void TFFTAnalysis::BuildWork(TTimeSignal& point) {
    const int pointLength = point.Length();
    // The transform takes powers of two only; a point sizes its signal that way.
    if (!std::has_single_bit(static_cast<std::uint32_t>(pointLength)))
        throw EInvalidParameter("MPoint.TimeSignal.Length is not a power of two");
    // Computed in 64 bits, so that a large point times the padding cannot overflow before the
    // check against 2^30.
    const std::int64_t workLength = std::int64_t{pointLength} * zeroPadding_;
    if (workLength > (std::int64_t{1} << 30)) throw EInvalidOp();
    complexInput_ = point.Complex();
    workLength_ = static_cast<int>(workLength);
    // SampleTime is the record's duration, so padding stretches it: 1024 samples over 0.5 s padded
    // by 4 give 4096 samples over 2 s.
    workSampleTime_ = zeroPadding_ * point.SampleTime();
    PrepareWorkSignal(point);
    if (windowTable_.Length() != 0) ApplyWindow(pointLength);
}

void TFFTAnalysis::SizeResult() {
    // For n = 2048, a real record gets 1024 bins and a complex one 2048.
    const int n = workLength_;
    // Half of n, halves to even: a real record of one sample has no bins.
    resultSpectrum_.SetLength(complexInput_ ? n : static_cast<int>(std::nearbyint(n / 2.0)));
    resultSpectrum_.SetSampleTime(workSampleTime_);
}

// A complex work signal is kept as 2·workLength interleaved re, im values for later
// single-frequency values; a real one leaves that copy empty, and both ready flags are set either
// way.
void TFFTAnalysis::PrepareSingleFrequency() {
    if (complexInput_) {
        interleavedSignal_.SetLength(2 * workLength_);
        interleavedSignal_.InterleaveFrom(workSignal_);
    } else {
        interleavedSignal_.SetLength(0);
    }
    goertzelReadyReal_ = true;
    goertzelReadyComplex_ = true;
}

// Sizes fftOutput_ to the point length and unpacks its pairs into the result's arrays: 1024
// samples and 512 bins give min(512, 514) = 512 bins.
void TFFTAnalysis::AnalyzeData1() {
    if (!MPoint()) throw EMPointIsNil("MPoint = nil");
    fftOutput_.SetLength(PointSignal()->Length());
    // The packed output holds Length + 4 values: no more bins than fit.
    const int bins = std::min(resultSpectrum_.Length(), (fftOutput_.Length() + 4) / 2);
    DeinterleaveComplex(bins, fftOutput_.Re(), resultSpectrum_.Re(), resultSpectrum_.Im());
}

void TFFTAnalysis::PrepareWorkSignal(TTimeSignal& point) {
    // The mean is taken on the point before the copy, so it is ready for the subtraction below.
    if (dcDump_) point.CalcMean();
    workSignal_.Assign(point);
    workSignal_.SetLength(workLength_);
    workSignal_.SetSampleTime(workSampleTime_);
    // With no padding, CopyToTail overwrites every position, so zeroing is needed only when
    // padding leaves a head of unused samples.
    if (zeroPadding_ > 1) workSignal_.Zero();
    // Reverse order: position n-1-k holds sample k; the padding zeros come first.
    workSignal_.CopyToTail(point);
    if (!dcDump_) return;
    const double mean = point.MeanRe();
    double* re = workSignal_.Re();
    // Only the copied samples lose the mean: with 4 samples padded to 8, positions 4..7 change and
    // the zeros stay zero.
    for (int i = workLength_ - point.Length(); i < workLength_; ++i) re[i] -= mean;
}

void TFFTAnalysis::ApplyWindow(int pointLength) {
    // Refreshes the table for the current window before use; the rectangular window leaves the
    // samples as they are.
    RefreshWindowTable(window_, "AmpltAnalysis.SetTimeWindow");
    if (window_ == TTimeWindow::wtRectangular) return;
    // Sample k of the point is weighted with w[k], in its own time order.
    const double* w = windowTable_.Re();
    const int last = workLength_ - 1;
    double* re = workSignal_.Re();
    // Index last - k follows the reversed layout from PrepareWorkSignal, so the padding zeros are
    // never weighted.
    for (int k = 0; k < pointLength; ++k) re[last - k] *= w[k];
    if (!complexInput_) return;
    double* im = workSignal_.Im();
    for (int k = 0; k < pointLength; ++k) im[last - k] *= w[k];
}

// The library's status and text stay in members, so they can still be read after the throw; the
// message starts with the transform's name.
void TFFTAnalysis::CheckLibraryStatus(const char* transformName) {
    libraryStatus_ = nspGetErrStatus();
    if (libraryStatus_ == kNspStatusOk) return;
    libraryErrorText_ = nspErrorStr(libraryStatus_);
    throw Error(transformName + libraryErrorText_);
}

void TFFTAnalysis::TransformReal(int order) {
    fftOutput_.SetLength(workLength_);
    nspdGoertzReset(goertzelReal_);
    // Preparation is done once per length and remembered in preparedRealLength_; a later call with
    // the same length transforms directly.
    if (workLength_ != preparedRealLength_) {
        nspdRealFftNip(workSignal_.Re(), fftOutput_.Re(), order, kNspPrepare | kNspForward);
        CheckLibraryStatus("RealFFTNip: ");
        preparedRealLength_ = workLength_;
    }
    nspdRealFftNip(workSignal_.Re(), fftOutput_.Re(), order, kNspForward);
    CheckLibraryStatus("RealFFTNip: ");
    // The value at half the sampling rate (bin n/2) is dropped.
    DeinterleaveComplex(resultSpectrum_.Length(), fftOutput_.Re(), resultSpectrum_.Re(),
                        resultSpectrum_.Im());
}

void TFFTAnalysis::TransformComplex(int order) {
    // The complex transform writes straight into the result arrays, so no unpacking step follows.
    nspzGoertzReset(goertzelComplex_);
    double* re = resultSpectrum_.Re();
    double* im = resultSpectrum_.Im();
    if (workLength_ != preparedComplexLength_) {
        nspzrFftNip(workSignal_.Re(), workSignal_.Im(), re, im, order, kNspPrepare | kNspForward);
        CheckLibraryStatus("ComplexFFTNip: ");
        preparedComplexLength_ = workLength_;
    }
    nspzrFftNip(workSignal_.Re(), workSignal_.Im(), re, im, order, kNspForward);
    CheckLibraryStatus("ComplexFFTNip: ");
}

void TFFTAnalysis::ScaleSpectrum() {
    // 2 G |X| / N for a real record of N samples, whatever the zero padding.
    const double scale = WindowGain() * zeroPadding_ * scaleFactor_ / resultSpectrum_.Length();
    switch (spectrumType_) {
        case TSpectrumType::stAmplt:
        case TSpectrumType::stPhase:
            resultSpectrum_.ComplexToAmplitude();
            resultSpectrum_.ScaleValues(scale);
            break;
        case TSpectrumType::stRMS:
            resultSpectrum_.ComplexToAmplitude();
            // 0.707106781 is 1/√2, the RMS of a sine of unit amplitude.
            resultSpectrum_.ScaleValues(scale * 0.707106781);
            break;
        // Power starts as the plain amplitude; SquareAmplitudes squares it after integration.
        case TSpectrumType::stPower:
            resultSpectrum_.ComplexToAmplitude();
            resultSpectrum_.ScaleValues(scale);
            break;
        case TSpectrumType::stComplex:
        case TSpectrumType::stReal:
        case TSpectrumType::stImaginary:
            // Complex types keep real and imaginary parts, and both are scaled alike.
            resultSpectrum_.ScaleAll(scale);
            break;
    }
}

void TFFTAnalysis::IntegrateSpectrum() {
    // Each operation works on the result's values in place, so inTwice runs Integrate twice on the
    // same spectrum.
    switch (integration_) {
        case TIntegration::inNone:
            break;
        case TIntegration::inOnce:
            resultSpectrum_.Integrate();
            break;
        case TIntegration::inTwice:
            resultSpectrum_.Integrate();
            resultSpectrum_.Integrate();
            break;
        case TIntegration::diffOnce:
            resultSpectrum_.Differentiate();
            break;
        case TIntegration::diffTwice:
            resultSpectrum_.Differentiate();
            resultSpectrum_.Differentiate();
            break;
    }
}

void TFFTAnalysis::SquareAmplitudes() {
    // Power is the square of the amplitude taken in single precision.
    double* re = resultSpectrum_.Re();
    for (int i = 0; i < resultSpectrum_.Length(); ++i) {
        // The check comes before the cast, since a double beyond float range has no float value;
        // such a value throws instead.
        if (std::abs(re[i]) > FLT_MAX) throw EMathError("Floating point overflow");
        const double amplitude = static_cast<float>(re[i]);
        re[i] = amplitude * amplitude;
    }
}

void TFFTAnalysis::PublishResult() {
    // The result takes accumulator_'s description; its values come from the accumulator when
    // averaging, or from stdDevSpectrum_ when a standard deviation is asked for, which then wins.
    accumulator_.CalcMinMax();
    resultSpectrum_.Assign(accumulator_);
    if (averaging_ != TAveraging::avNone && !getStandardDeviation_)
        resultSpectrum_.CopyData(accumulator_);
    if (getStandardDeviation_) resultSpectrum_.CopyData(stdDevSpectrum_);
}

void TFFTAnalysis::ConvertToDecibel() {
    // A logarithmic power spectrum shows the decibels of the amplitudes.
    if (spectrumType_ == TSpectrumType::stPower) {
        // Taking the root turns power back into amplitude, so the decibels match those of the
        // amplitude spectrum.
        resultSpectrum_.SquareRoot();
        resultSpectrum_.CalcMinMax();
    }
    if (IsComplexType(spectrumType_)) return;
    resultSpectrum_.ToDecibel(logType_ == TLogType::ltAbsolute, 10, logSpanDB_);
    resultSpectrum_.CalcMinMax();
}

void TFFTAnalysis::SetLogarithmic(bool on) {
    logarithmic_ = on;
    // Values are restored from accumulator_ each time, so switching off undoes an earlier decibel
    // conversion and switching on never converts twice.
    resultSpectrum_.CopyData(accumulator_);
    if (on && spectrumType_ == TSpectrumType::stPower) resultSpectrum_.SquareRoot();
    resultSpectrum_.CalcMinMax();
    if (on && !IsComplexType(spectrumType_)) {
        resultSpectrum_.ToDecibel(logType_ == TLogType::ltAbsolute, 10, logSpanDB_);
        resultSpectrum_.CalcMinMax();
    }
    // Marks follow the displayed values, so they are refreshed after the change.
    dirty_ = true;
    RefreshMarks();
}

}  // namespace zelt
