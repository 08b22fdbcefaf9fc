// The transforms of the time analysis: windowed copy, autocorrelation, cross-correlation,
// cosine transform and its inverse, and the cepstrum.
#include <algorithm>
#include <vector>

#include "signal/SignalErrors.h"
#include "signal/TimeAnalysis.h"
#include "signal/sigproc.h"

namespace zelt {
namespace {

// re, im pairs of a complex signal.
std::vector<double> InterleavedSamples(const TTimeSignal& signal) {
    // Holds twice the length: re at even indices and im at odd ones, as the complex library
    // routines take them.
    std::vector<double> packed(2 * static_cast<std::size_t>(signal.Length()));
    for (int i = 0; i < signal.Length(); ++i) {
        packed[2 * i] = signal.Re()[i];
        packed[2 * i + 1] = signal.Im()[i];
    }
    return packed;
}

// Fills only signal.Length() pairs; `packed` must hold at least twice that many values, which the
// callers size from the same length.
void Deinterleave(const std::vector<double>& packed, TTimeSignal& signal) {
    for (int i = 0; i < signal.Length(); ++i) {
        signal.Re()[i] = packed[2 * i];
        signal.Im()[i] = packed[2 * i + 1];
    }
}

// The library reports failure through a status read after the call; the message is the operation's
// prefix followed by the library's text for that status.
void CheckLibrary(const char* operation) {
    const int status = nspGetErrStatus();
    if (status != kNspStatusOk) throw Error(operation + nspErrorStr(status));
}

}  // namespace

void TTimeAnalysis::AnalyzeData() {
    if (!MPoint()) throw EMPointIsNil("MPoint = nil");
    // An inactive analysis or point returns before the length check, so an empty inactive point
    // does not throw.
    if (!Active() || !MPoint()->Active()) return;
    const TTimeSignal& point = *PointSignal();
    if (point.Length() == 0) throw EDataLengthIsZero("MPoint.TimeSignal.Length = 0");
    // Every transform reads the prepared copy in workSignal_, so the point's own samples stay as
    // they are.
    Prepare(workSignal_, point);
    switch (transform_) {
        case TTimeTransform::ttWindow:
            WindowedCopy();
            break;
        case TTimeTransform::ttAutoCorr:
            AutoCorrelate();
            break;
        case TTimeTransform::ttCrossCorr:
            CrossCorrelate();
            break;
        case TTimeTransform::ttDct:
            CosineTransform(kNspForward);
            break;
        case TTimeTransform::ttInverseDct:
            CosineTransform(kNspInverse);
            break;
        case TTimeTransform::ttCepstrum:
            Cepstrum();
            break;
    }
    // Set after the transform because SetSampleTime, which SizeResult calls, resets the time span
    // to the sample time.
    if (mSecs_) resultData_.SetTimeSpan(resultData_.SampleTime() * 1000);
    resultData_.CalcMinMax();
    // Reached only when no step threw, so a failed run leaves dirty_ as it was.
    dirty_ = false;
}

// Complex is set before SetLength so that the imaginary buffer is allocated or dropped. The sample
// time is set after the length, since SetLength rescales it by the length ratio.
void TTimeAnalysis::SizeResult(int length, bool complex, double sampleTime) {
    resultData_.SetComplex(complex);
    resultData_.SetLength(length);
    resultData_.SetSampleTime(sampleTime);
}

void TTimeAnalysis::WindowedCopy() {
    SizeResult(workSignal_.Length(), workSignal_.Complex(), workSignal_.SampleTime());
    resultData_.CopyData(workSignal_);
    // The scale is applied before the window, and the window weights the result in place.
    resultData_.Scale(scaleFactor_);
    ApplyWindow();
}

void TTimeAnalysis::AutoCorrelate() {
    const int length = workSignal_.Length();
    // SetCorrTaps1 can run here because AnalyzeData has already checked MPoint. Example: 50
    // samples with 100 taps gives 50 taps.
    if (length < corrTaps1_) SetCorrTaps1(length);
    const int lags = std::max(corrTaps1_, 2);
    const bool complex = workSignal_.Complex();
    // The time covers `lags` work samples, so the result keeps the work signal's sample step: 1000
    // samples in 1 s with 100 lags give 0.1 s and a 1 ms step.
    SizeResult(lags, complex, lags * workSignal_.SampleTime() / length);
    const int type = static_cast<int>(autoCorrType_);
    if (!complex) {
        nspdAutoCorr(workSignal_.Re(), length, resultData_.Re(), lags, type);
    } else {
        // Complex signals go to the complex routine as re, im pairs, and its pairs are unpacked
        // into the result's Re and Im.
        const std::vector<double> samples = InterleavedSamples(workSignal_);
        std::vector<double> result(2 * static_cast<std::size_t>(lags));
        nspzAutoCorr(samples.data(), length, result.data(), lags, type);
        Deinterleave(result, resultData_);
    }
    CheckLibrary("AutoCorr: ");
}

void TTimeAnalysis::CrossCorrelate() {
    if (!sPoint_) throw EMPointIsNil("SPoint = nil, no channel is attached!");
    const TTimeSignal& second = sPoint_->TimeSignal();
    if (second.Length() == 0) throw EDataLengthIsZero("SPoint.TimeSignal.Length = 0");
    Prepare(secondSignal_, second);
    if (integration_ != TIntegration::inNone && removeDC_) {
        secondSignal_.CalcMean();
        secondSignal_.RemoveMean();
    }
    const bool complex = workSignal_.Complex();
    // Both signals must be of the same kind, because only one correlation routine, real or
    // complex, runs.
    if (complex && !secondSignal_.Complex())
        throw EInvalidParameter("MPoint = Complex, SPoint <> Complex");
    if (!complex && secondSignal_.Complex())
        throw EInvalidParameter("MPoint <> Complex, SPoint = Complex");
    const int mainLength = workSignal_.Length();
    const int secondLength = secondSignal_.Length();
    if (corrTaps1_ > mainLength) SetCorrTaps1(mainLength);
    // Clamped to 0..secondLength directly instead of through SetCorrTaps2. The result holds the
    // lags from Taps2 to Taps1 inclusive: 100 and 0 give 101 samples.
    corrTaps2_ = std::max(std::min(corrTaps2_, secondLength), 0);
    const int lags = corrTaps1_ - corrTaps2_ + 1;
    SizeResult(lags, complex, lags * workSignal_.SampleTime() / mainLength);
    if (!complex) {
        nspdCrossCorr(workSignal_.Re(), mainLength, secondSignal_.Re(), secondLength,
                      resultData_.Re(), corrTaps2_, corrTaps1_);
    } else {
        const std::vector<double> main = InterleavedSamples(workSignal_);
        const std::vector<double> other = InterleavedSamples(secondSignal_);
        std::vector<double> result(2 * static_cast<std::size_t>(lags));
        nspzCrossCorr(main.data(), mainLength, other.data(), secondLength, result.data(),
                      corrTaps2_, corrTaps1_);
        Deinterleave(result, resultData_);
    }
    CheckLibrary("CrossCorr: ");
}

void TTimeAnalysis::CosineTransform(int flags) {
    const int length = workSignal_.Length();
    SizeResult(length, workSignal_.Complex(), workSignal_.SampleTime());
    // A complex signal is transformed as two separate real transforms, one of Re and one of Im.
    nspdDct(workSignal_.Re(), resultData_.Re(), length, flags);
    CheckLibrary("Dct: ");
    if (workSignal_.Complex()) {
        nspdDct(workSignal_.Im(), resultData_.Im(), length, flags);
        CheckLibrary("Dct: ");
    }
    // The forward transform drops the mean.
    if (flags == kNspForward) resultData_.Re()[0] = 0;
}

void TTimeAnalysis::Cepstrum() {
    TTimeSignal& pointSignal = *PointSignal();
    // The private point copies MPoint's settings and length. Its sample time is then set to step
    // times length so that the original sample step is kept.
    cepstrumPoint_.Assign(*MPoint());
    cepstrumPoint_.SetLength(pointSignal.Length());
    cepstrumPoint_.SetSampleTime(pointSignal.SampleStep() * cepstrumPoint_.Length());
    // The point is zeroed before the copy, so any samples beyond the prepared data are 0.
    cepstrumPoint_.TimeSignal().Zero();
    cepstrumPoint_.TimeSignal().CopyData(workSignal_);

    TFFTAnalysis& spectrum = cepstrumAnalysis_;
    // Every setting is applied again on each run from this analysis's current window, attenuation
    // and averaging, so changes made here since the last run take effect in the inner analysis.
    spectrum.SetDCDump(true);
    spectrum.SetMPoint(&cepstrumPoint_);
    spectrum.SetLogarithmic(false);
    spectrum.SetZeroPadding(1);
    spectrum.SetWindow(window_);
    spectrum.SetSidelobeAtt(sidelobeAtt_);
    spectrum.SetAveraging(averaging_);
    spectrum.SetLogType(TLogType::ltRelative);
    spectrum.SetSpectrumType(TSpectrumType::stPower);
    spectrum.AnalyzeData();
    // The inner analysis's averaging count is reported through Averages.
    averages_ = static_cast<int>(spectrum.Averaged());

    // 20 ln over 20 leaves the natural logarithm of each power, floored 15 below the largest.
    TSpectrum& power = spectrum.ResultSpectrum();
    power.ToDecibel(false, 2.7182818, 300);
    power.ScaleValues(0.05);

    // The sample time is first set for the work length and halved. SetLength to the power's length
    // then rescales it by the length ratio: 1024 samples over 1 s give 0.5 s, and 512 bins give
    // 0.25 s.
    resultData_.SetComplex(false);
    resultData_.SetLength(workSignal_.Length());
    resultData_.SetSampleTime(workSignal_.SampleTime());
    resultData_.SetSampleTime(resultData_.SampleTime() / 2);
    resultData_.SetLength(power.Length());
    // The forward cosine transform of the log power gives the cepstrum over the power's bins.
    nspdDct(power.Re(), resultData_.Re(), power.Length(), kNspForward);
    CheckLibrary("Dct: ");
    // The two lowest quefrencies hold the spectrum's overall level and slope.
    resultData_.Re()[0] = 0;
    resultData_.Re()[1] = 0;
}

}  // namespace zelt
