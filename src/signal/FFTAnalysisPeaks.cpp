// Marks and single-frequency values of the FFT analysis on the road of every analysis: the
// refresh of the marks' amplitudes and phases, and the peak width.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/Errors.h"
#include "signal/FFTAnalysis.h"
#include "signal/SignalErrors.h"
#include "signal/SpectrumMath.h"

namespace zelt {
namespace {

// Peak width in bins for the Kaiser and Chebyshev windows, by the attenuation it exceeds: the
// stronger the attenuation, the wider the main lobe.
struct PeakWidthStep {
    double attenuation;
    int width;
};
constexpr PeakWidthStep kPeakWidthSteps[] = {{55, 8},   {90, 9},   {100, 10}, {115, 12},
                                             {130, 14}, {145, 16}, {160, 17}, {175, 18},
                                             {190, 19}, {205, 21}, {230, 23}};
constexpr int kPeakWidth = 6;

}  // namespace

void TFFTAnalysis::AnalyzePeaks() {
    // Peak tracing (ptCurrent, ptLargest) and the distortion measures are further services of
    // the component; the program runs with ptNone and none of them.
    if (peakTrace_ == TPeakTrace::ptNone) RefreshMarks();
    int width = kPeakWidth;
    if (window_ == TTimeWindow::wtKaiser || window_ == TTimeWindow::wtChebyshev)
        for (const PeakWidthStep& step : kPeakWidthSteps)
            if (sidelobeAtt_ > step.attenuation) width = step.width;
    resultSpectrum_.SetPeakWidth(width);
}

void TFFTAnalysis::RefreshMarks() {
    for (int list = 0; list < 3; ++list) {
        TMarkList& marks = resultSpectrum_.MarkList(list);
        for (int i = 0; i < marks.Count(); ++i) {
            TMark mark;
            marks.GetMark(i, mark);
            mark.Amplitude = Amplt(mark.Frequency);
            mark.Phase = Phase(mark.Frequency);
            marks.Replace(i, mark);
        }
    }
}

int TFFTAnalysis::SpectrumBin(double frequency) const {
    const double binWidth = resultSpectrum_.BinWidth();
    if (binWidth == 0) throw EZeroDivide();
    const double bin = std::nearbyint(frequency / binWidth);
    // Frequencies above the last bin read the last one, negative ones the first.
    return static_cast<int>(std::clamp(bin, 0.0, resultSpectrum_.Length() - 1.0));
}

bool TFFTAnalysis::AtExactFrequency() const {
    return averaging_ == TAveraging::avNone && interpolation_ != TInterpolation::itNone;
}

double TFFTAnalysis::BinValue(const double* values, double frequency) const {
    if (resultSpectrum_.Length() == 0) return 0;
    return values[SpectrumBin(frequency)];
}

double TFFTAnalysis::Amplt(double frequency) {
    if (!AtExactFrequency()) return BinValue(resultSpectrum_.Re(), frequency);
    DCplx x;
    Complex(x, frequency);
    if (workSignal_.Length() == 0) throw EZeroDivide();
    const double c = WindowGain() * 2.0 * zeroPadding_ / workSignal_.Length();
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
    const double sampleRate = PointSignal()->SampleRate();
    if (sampleRate == 0) throw EZeroDivide();
    return ReducePhase(450 - AngleDegrees(x.re, x.im) + 360 * frequency / sampleRate);
}

void TFFTAnalysis::Complex(DCplx& value, double frequency) {
    if (!MPoint()) throw EMPointIsNil("MPoint = nil");
    const bool complexPoint = MPoint()->Complex();
    if (!(complexPoint ? goertzelReadyComplex_ : goertzelReadyReal_))
        throw ENotInitialized("Goertz not initalized!");
    const double span = resultSpectrum_.Span();
    if (span == 0) throw EZeroDivide();
    const double relative = std::clamp(frequency / (2 * span), 0.0, 0.5);
    if (complexPoint) {
        nspzGoertzInit(relative, goertzelComplex_);
        value =
            nspzbGoertz(goertzelComplex_, interleavedSignal_.Re(), interleavedSignal_.Length() / 2);
    } else {
        nspdGoertzInit(relative, goertzelReal_);
        value = nspdbGoertz(goertzelReal_, workSignal_.Re(), workSignal_.Length());
    }
}

}  // namespace zelt
