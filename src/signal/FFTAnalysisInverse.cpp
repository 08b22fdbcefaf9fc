// Removal of a marked sinusoid from the point's samples and the inverse transform of the point's
// spectrum into its time signal.
#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "common/Errors.h"
#include "signal/FFTAnalysis.h"
#include "signal/SignalErrors.h"
#include "signal/SpectrumMath.h"

namespace zelt {
namespace {

constexpr double kPi = std::numbers::pi;

bool IsPolarType(TSpectrumType type) {
    return type == TSpectrumType::stAmplt || type == TSpectrumType::stRMS ||
           type == TSpectrumType::stPower || type == TSpectrumType::stPhase;
}

double AmplitudeOf(TSpectrumType type, double value) {
    switch (type) {
        case TSpectrumType::stRMS:
            return value * 1.4142136;
        case TSpectrumType::stPower:
            if (value < 0) throw EInvalidOp();
            return std::sqrt(value);
        default:
            return value;
    }
}

// Turns bin values of a spectrum type back into the transform of the samples in time order.
// The bins hold the transform X' of the reversed record; an amplitude type holds |X'| with the
// phase p = 450 - arg X' + 180 k / L degrees (L bins). With n samples, X'_k = e^(2 pi i k / n)
// conj(X_k) for a real record and X'_k = e^(2 pi i k / n) X_(-k) for a complex one.
std::vector<std::complex<double>> TimeOrderTransform(const TSpectrum& spectrum, TSpectrumType type,
                                                     bool complexRecord) {
    const int bins = spectrum.Length();
    const int n = complexRecord ? bins : 2 * bins;
    std::vector<std::complex<double>> transform(complexRecord ? n : bins);
    for (int k = 0; k < bins; ++k) {
        std::complex<double> reversed(spectrum.Re()[k], spectrum.Im()[k]);
        if (IsPolarType(type)) {
            const double angle = (450 - spectrum.Im()[k]) * kRadiansPerDegree + kPi * k / bins;
            reversed = std::polar(AmplitudeOf(type, spectrum.Re()[k]), angle);
        }
        const std::complex<double> unrotated = reversed * std::polar(1.0, -2 * kPi * k / n);
        if (complexRecord)
            transform[(n - k) % n] = unrotated;
        else
            transform[k] = std::conj(unrotated);
    }
    return transform;
}

}  // namespace

void TFFTAnalysis::FilterPeak(int index) {
    TMarkList& marks = resultSpectrum_.Marks();
    if (index < 0 || index >= marks.Count()) throw Error("Mark index out of range!");
    TMark mark;
    marks.GetMark(index, mark);
    // The mark's sinusoid is read as a linear amplitude spectrum would show it.
    const bool logarithmic = logarithmic_;
    const TIntegration integration = integration_;
    const TSpectrumType type = spectrumType_;
    const auto restore = [&] {
        integration_ = integration;
        spectrumType_ = type;
        SetLogarithmic(logarithmic);
    };
    SetLogarithmic(false);
    integration_ = TIntegration::inNone;
    spectrumType_ = TSpectrumType::stAmplt;
    const double g = mark.Frequency;
    double amplitude = 0;
    double phase = 0;
    try {
        amplitude = Amplt(g);
        phase = Phase(g) * kRadiansPerDegree;
    } catch (...) {
        restore();
        throw;
    }
    restore();
    TTimeSignal& point = *PointSignal();
    const double sampleRate = point.SampleRate();
    if (sampleRate == 0) throw EZeroDivide();
    const double omega = 2 * kPi * g / sampleRate;
    double* re = point.Re();
    if (!point.Complex()) {
        // The mark's phase is that of a sine at the first sample.
        for (int j = 0; j < point.Length(); ++j) re[j] -= amplitude * std::sin(omega * j + phase);
    } else {
        // A complex record shows e^(i (theta - omega j)) at the mark's frequency, the bins
        // running the other way after the reversal, with the phase 90 degrees - theta - a half
        // turn per sampling rate of frequency.
        const double theta = kPi / 2 - phase - kPi * g / sampleRate;
        double* im = point.Im();
        for (int j = 0; j < point.Length(); ++j) {
            re[j] -= amplitude * std::cos(theta - omega * j);
            im[j] -= amplitude * std::sin(theta - omega * j);
        }
    }
}

void TFFTAnalysis::FilterPeaks() {
    for (int i = 0; i < resultSpectrum_.Marks().Count(); ++i) FilterPeak(i);
    AnalyzeData();
}

void TFFTAnalysis::Inverse() {
    if (!MPoint()) throw EMPointIsNil("MPoint = nil");
    TSpectrum& pointSpectrum = MPoint()->Spectrum();
    const int bins = pointSpectrum.Length();
    if (!Active() || !MPoint()->Active() || bins == 0) return;
    if (!std::has_single_bit(static_cast<unsigned>(bins)))
        throw EInvalidParameter("MPoint.Spectrum.Length is not a power of two");
    resultSpectrum_.SetLength(bins);
    resultSpectrum_.CopyData(pointSpectrum);
    TTimeSignal& signal = *PointSignal();
    const bool complexRecord = signal.Complex();
    const auto transform = TimeOrderTransform(resultSpectrum_, spectrumType_, complexRecord);
    if (complexRecord) {
        signal.SetLength(bins);
        std::vector<double> re(bins), im(bins);
        for (int k = 0; k < bins; ++k) {
            re[k] = transform[k].real();
            im[k] = transform[k].imag();
        }
        nspzrFftNip(re.data(), im.data(), signal.Re(), signal.Im(),
                    std::countr_zero(static_cast<unsigned>(bins)), kNspInverse);
        CheckLibraryStatus("ComplexFFTNip: ");
        signal.Scale(bins);
        return;
    }
    const int n = 2 * bins;
    signal.SetLength(n);
    double* packed = signal.Re();
    for (int k = 0; k < bins; ++k) {
        packed[2 * k] = transform[k].real();
        packed[2 * k + 1] = transform[k].imag();
    }
    // The spectrum holds no value at half the sampling rate: it is taken as 0.
    packed[n] = 0;
    packed[n + 1] = 0;
    nspdCcsFft(packed, std::countr_zero(static_cast<unsigned>(n)), kNspInverse);
    CheckLibraryStatus("RealFFTNip: ");
    signal.Scale(bins);
}

}  // namespace zelt
