// Estimates of a peak's frequency between the bins of the spectrum.
#include <cmath>
#include <complex>

#include "common/Errors.h"
#include "signal/FFTAnalysis.h"
#include "signal/SpectrumMath.h"

namespace zelt {
namespace {

// The correction term of the second Quinn estimator.
double QuinnTau(double x) {
    const double root = std::sqrt(2.0 / 3.0);
    return 0.25 * std::log10(3 * x * x + 6 * x + 1) -
           std::sqrt(6.0) / 24 * ((x + 1 - root) / (x + 1 + root));
}

}  // namespace

double TFFTAnalysis::PeakApproximate(double frequency) {
    const double binWidth = resultSpectrum_.BinWidth();
    // The numeric search climbs from the frequency given; the others start at the bin of the
    // local maximum.
    if (interpolation_ == TInterpolation::itNumeric) return ClimbToPeak(frequency);
    const double peak = LocalMaximum(frequency);
    if (interpolation_ == TInterpolation::itNone || resultSpectrum_.Length() < 3) return peak;
    const int k = static_cast<int>(std::nearbyint(peak / binWidth));
    switch (interpolation_) {
        case TInterpolation::itQuinnFirst:
            return peak + QuinnOffset(peak, false) * binWidth;
        case TInterpolation::itQuinnSecond:
            return peak + QuinnOffset(peak, true) * binWidth;
        default:
            return (k + BinOffset(k)) * binWidth;
    }
}

double TFFTAnalysis::BinOffset(int k) {
    const double* re = resultSpectrum_.Re();
    const double y1 = re[k - 1];
    const double y2 = re[k];
    const double y3 = re[k + 1];
    switch (interpolation_) {
        case TInterpolation::itQuadratic:
            // The vertex of the parabola through the three bins.
            return Quotient(y3 - y1, 2 * (2 * y2 - y1 - y3));
        case TInterpolation::itBarycentric:
            return Quotient(y3 - y1, y1 + y2 + y3);
        case TInterpolation::itJain: {
            if (y1 > y3) {
                const double alpha = Quotient(y2, y1);
                return Quotient(alpha, 1 + alpha) - 1;
            }
            const double alpha = Quotient(y3, y2);
            return Quotient(alpha, 1 + alpha);
        }
        default:
            return 0;
    }
}

double TFFTAnalysis::QuinnOffset(double frequency, bool second) {
    const double binWidth = resultSpectrum_.BinWidth();
    DCplx below, centre, above;
    Complex(below, frequency - binWidth);
    Complex(centre, frequency);
    Complex(above, frequency + binWidth);
    const std::complex<double> x0(centre.re, centre.im);
    const double norm = std::norm(x0);
    if (norm == 0) throw EZeroDivide();
    const double alphaAbove =
        (std::complex<double>(above.re, above.im) * std::conj(x0)).real() / norm;
    const double alphaBelow =
        (std::complex<double>(below.re, below.im) * std::conj(x0)).real() / norm;
    const double dBelow = Quotient(alphaBelow, 1 - alphaBelow);
    if (!second) {
        // The first estimator takes the offset from the bin below unless both ratios say
        // the peak lies above the centre.
        const double dAbove = Quotient(alphaAbove, 1 - alphaAbove);
        return dAbove > 0 && dBelow > 0 ? dAbove : dBelow;
    }
    const double dAbove = Quotient(-alphaAbove, 1 - alphaAbove);
    return (dAbove + dBelow) / 2 + QuinnTau(dAbove * dAbove) - QuinnTau(dBelow * dBelow);
}

double TFFTAnalysis::ClimbToPeak(double frequency) {
    const double binWidth = resultSpectrum_.BinWidth();
    double step = binWidth / 8;
    const double limit = binWidth * 1e-8;
    double value = Amplt(frequency);
    while (step > limit) {
        while (Amplt(frequency + step) > value) {
            frequency += step;
            value = Amplt(frequency);
        }
        while (Amplt(frequency - step) > value) {
            frequency -= step;
            value = Amplt(frequency);
        }
        step /= 2;
    }
    return frequency;
}

}  // namespace zelt
