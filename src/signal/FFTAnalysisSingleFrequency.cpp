// Single-frequency values of the FFT analysis: amplitude, phase and the complex transform of the
// work signal at any frequency, read from the spectrum's bins or evaluated exactly.
//
// The work signal holds the point's samples in reverse order, so its transform at a relative
// frequency r is X'(r) = e^(-2 pi i r (n - 1)) conj(X(r)) for a real record, X the transform of
// the samples in time order. The phases reported undo that: they are those of a sine at the
// point's first sample, as in the spectrum's bins.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/Errors.h"
#include "signal/FFTAnalysis.h"
#include "signal/SignalErrors.h"
#include "signal/SpectrumMath.h"

namespace zelt {
namespace {

// The fractional part of x, in [0, 1).
double Fraction(double x) {
    return x - std::floor(x);
}

}  // namespace

int TFFTAnalysis::SpectrumBin(double frequency) const {
    // Frequencies above the last bin read the last one, negative ones the first.
    return NearestBin(frequency, resultSpectrum_.BinWidth(), 0, resultSpectrum_.Length() - 1);
}

bool TFFTAnalysis::AtExactFrequency() const {
    return averaging_ == TAveraging::avNone && interpolation_ != TInterpolation::itNone;
}

double TFFTAnalysis::BinValue(const double* values, double frequency) const {
    if (resultSpectrum_.Length() == 0) return 0;
    return values[SpectrumBin(frequency)];
}

double TFFTAnalysis::RelativeFrequency(double frequency) const {
    // Bins run up to half the work signal's sampling rate for a real record, up to the whole
    // rate for a complex one.
    const double sampleRate = resultSpectrum_.Span() * (complexInput_ ? 1 : 2);
    if (sampleRate == 0) throw EZeroDivide();
    return std::clamp(frequency / sampleRate, 0.0, complexInput_ ? 1.0 : 0.5);
}

double TFFTAnalysis::Amplt(double frequency) {
    if (!AtExactFrequency()) return BinValue(resultSpectrum_.Re(), frequency);
    DCplx x;
    Complex(x, frequency);
    if (workSignal_.Length() == 0) throw EZeroDivide();
    // The scale of the bins: 2 G |X| / N for a real record (both halves of the spectrum fold
    // into one), G |X| / N for a complex one.
    const double c =
        WindowGain() * (complexInput_ ? 1.0 : 2.0) * zeroPadding_ / workSignal_.Length();
    const double power = (c * x.re) * (c * x.re) + (c * x.im) * (c * x.im);
    double value = 0;
    switch (spectrumType_) {
        case TSpectrumType::stAmplt:
            value = std::sqrt(power);
            break;
        case TSpectrumType::stRMS:
            value = std::sqrt(power) * 0.70710678;
            break;
        case TSpectrumType::stPower:
            value = power;
            break;
        default:
            break;
    }
    if (frequency > 0) {
        const double omega = 2 * std::numbers::pi * frequency;
        switch (integration_) {
            case TIntegration::inNone:
                break;
            case TIntegration::inOnce:
                value /= omega;
                break;
            case TIntegration::inTwice:
                value /= omega * omega;
                break;
            case TIntegration::diffOnce:
                value *= omega;
                break;
            case TIntegration::diffTwice:
                value *= omega * omega;
                break;
        }
    }
    if (!logarithmic_) return value;
    const DecibelScale decibel(logType_ == TLogType::ltAbsolute, accumulator_.MaxValue(),
                               logSpanDB_, 10);
    return decibel(value);
}

double TFFTAnalysis::Phase(double frequency) {
    if (!AtExactFrequency()) return BinValue(resultSpectrum_.Im(), frequency);
    DCplx x;
    Complex(x, frequency);
    const double r = RelativeFrequency(frequency);
    const double n = workSignal_.Length();
    // Undo the reversal (the rotation by r (n - 1) turns) and the 90 degrees between a cosine
    // and a sine; a complex record's bins carry a further half turn per bin over the record.
    double phase = 90 - AngleDegrees(x.re, x.im) - 360 * Fraction(r * (n - 1));
    if (complexInput_) phase -= 180 * r;
    return ReducePhase(phase);
}

void TFFTAnalysis::Complex(DCplx& value, double frequency) {
    if (!MPoint()) throw EMPointIsNil("MPoint = nil");
    const bool complexPoint = MPoint()->Complex();
    if (!(complexPoint ? goertzelReadyComplex_ : goertzelReadyReal_))
        throw ENotInitialized("Goertz not initalized!");
    const double relative = RelativeFrequency(frequency);
    if (complexPoint) {
        nspzGoertzInit(relative, goertzelComplex_);
        value =
            nspzbGoertz(goertzelComplex_, interleavedSignal_.Re(), interleavedSignal_.Length() / 2);
    } else {
        nspdGoertzInit(relative, goertzelReal_);
        value = nspdbGoertz(goertzelReal_, workSignal_.Re(), workSignal_.Length());
    }
}

void TFFTAnalysis::InitPeakAnalysis() {
    if (peakTrace_ == TPeakTrace::ptLargest) {
        AnalyzeData();
        return;
    }
    if (!MPoint()) throw EMPointIsNil("MPoint = nil");
    TTimeSignal& point = *PointSignal();
    if (!Active() || !MPoint()->Active() || point.Length() == 0) return;
    const TSpectrum& pointSpectrum = MPoint()->Spectrum();
    resultSpectrum_.SetLength(pointSpectrum.Length());
    resultSpectrum_.SetSampleTime(pointSpectrum.SampleTime());
    BuildWork(point);
    SizeResult();
    PrepareSingleFrequency();
}

}  // namespace zelt
