#include "signal/WindowFunctions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include "common/Errors.h"
#include "signal/sigproc.h"

namespace zelt {
namespace {

constexpr double kPi = std::numbers::pi;

using TimeWindowList = std::array<TTimeWindow, 12>;
constexpr TimeWindowList kWindowList = {
    TTimeWindow::wtRectangular, TTimeWindow::wtHanning,        TTimeWindow::wtHamming,
    TTimeWindow::wtFlatTop,     TTimeWindow::wtBartlet,        TTimeWindow::wtBlackman,
    TTimeWindow::wtExponent,    TTimeWindow::wtBlackmanExact,  TTimeWindow::wtBlackmanHarris,
    TTimeWindow::wtChebyshev,   TTimeWindow::wtCosineTappered, TTimeWindow::wtKaiser};

// a0 - a1 cos(2 pi j / N) + a2 cos(4 pi j / N), periodic.
std::vector<double> CosineSum(int n, double a0, double a1, double a2) {
    std::vector<double> w(n);
    for (int j = 0; j < n; ++j) {
        const double c1 = std::cos(2 * kPi * j / n);
        const double c2 = std::cos(4 * kPi * j / n);
        w[j] = a0 - a1 * c1 + a2 * c2;
    }
    return w;
}

// N / sum(w), the gain that keeps the amplitude of a sinusoid.
double AmplitudeGain(const std::vector<double>& w) {
    const double sum = std::accumulate(w.begin(), w.end(), 0.0);
    if (sum == 0) {
        if (w.empty()) throw EInvalidOp();
        throw EZeroDivide();
    }
    return static_cast<double>(w.size()) / sum;
}

std::vector<double> Bartlett(int n) {
    std::vector<double> w(n);
    for (int j = 0; j < n; ++j) w[j] = 1 - std::abs(static_cast<double>(2 * j - n) / n);
    return w;
}

TimeWindowTable CosineTaper(int n) {
    const int taper = static_cast<int>(std::nearbyint(n / 10.0));
    std::vector<double> w(n, 1.0);
    for (int j = 0; j < n; ++j)
        if (j < taper || j >= n - taper) w[j] = 0.5 * (1 - std::cos(2 * kPi * j / n));
    const double gain = AmplitudeGain(w);
    return {std::move(w), gain};
}

TimeWindowTable Kaiser(int n, double beta) {
    if (n == 1) throw EInvalidOp();  // the half width (N - 1) / 2 is 0
    const double half = (n - 1) / 2.0;
    const double norm = BesselI0(beta);
    std::vector<double> w(n);
    for (int j = 0; j < n; ++j) {
        const double r = (j - half) / half;
        w[j] = BesselI0(beta * std::sqrt(1 - r * r)) / norm;
    }
    const double gain = AmplitudeGain(w);
    return {std::move(w), gain};
}

std::vector<double> Exponent(int n) {
    if (n == 1) throw EInvalidOp();  // the decay per sample divides by N - 1
    std::vector<double> w(n);
    for (int j = 0; j < n; ++j) w[j] = std::exp(j * std::log(0.01) / (n - 1));
    return w;
}

// The window's frequency response T_2M(c0 cos(t / 2)) at t = 2 halfAngle, divided by its peak
// T_2M(c0) at t = 0, with c0 = 1 + excess. Near the main lobe's edge c0 cos(t / 2) - 1 is
// formed from small terms that are exact to the last bit (excess, and 1 - cos(t / 2) as
// 2 sin^2(t / 4)), not as a difference of numbers near 1, and the angles from it by asin and
// log1p. The peak is divided out through exponentials of differences, so no part overflows
// where it is far beyond the side lobes; a peak beyond the range of a double throws EInvalidOp.
class ChebyshevResponse {
  public:
    ChebyshevResponse(int degree, double excess)
        : degree_(degree),
          excess_(excess),
          a0_(Acosh1p(excess)),
          peakTail_(1 + std::exp(-2 * degree_ * a0_)) {
        if (!std::isfinite(std::cosh(degree_ * a0_))) throw EInvalidOp();
    }

    double At(double halfAngle) const {
        const double quarterSine = std::sin(halfAngle / 2);
        const double above = excess_ * std::cos(halfAngle) - 2 * quarterSine * quarterSine;
        if (above > 0) {
            const double a = Acosh1p(above);
            return std::exp(degree_ * (a - a0_)) * (1 + std::exp(-2 * degree_ * a)) / peakTail_;
        }
        // acos(1 + above), above in -1 .. 0.
        const double angle = 2 * std::asin(std::sqrt(std::min(-above / 2, 1.0)));
        return std::cos(degree_ * angle) * 2 * std::exp(-degree_ * a0_) / peakTail_;
    }

  private:
    // acosh(1 + d) for d >= 0.
    static double Acosh1p(double d) { return std::log1p(d + std::sqrt(d * (d + 2))); }

    double degree_;
    double excess_;
    double a0_;
    double peakTail_;
};

TimeWindowTable Fill(TTimeWindow window, int n, double kaiserBeta, double sidelobeAtt) {
    const double gain = FixedWindowGain(window);
    switch (window) {
        case TTimeWindow::wtRectangular:
            return {std::vector<double>(n), gain};
        case TTimeWindow::wtHanning:
            return {CosineSum(n, 0.5, 0.5, 0), gain};
        case TTimeWindow::wtHamming:
            return {CosineSum(n, 0.54, 0.46, 0), gain};
        case TTimeWindow::wtFlatTop:
            return {CosineSum(n, 0.2810639, 0.5208972, 0.1980399), gain};
        case TTimeWindow::wtBartlet:
            return {Bartlett(n), gain};
        case TTimeWindow::wtBlackman:
            return {CosineSum(n, 0.42, 0.5, 0.08), gain};
        case TTimeWindow::wtBlackmanHarris:
            return {CosineSum(n, 0.42323, 0.49755, 0.07922), gain};
        case TTimeWindow::wtBlackmanExact:
            return {CosineSum(n, 0.42659071, 0.49656062, 0.07684867), gain};
        case TTimeWindow::wtCosineTappered:
            return CosineTaper(n);
        case TTimeWindow::wtKaiser:
            return Kaiser(n, kaiserBeta);
        case TTimeWindow::wtChebyshev:
            return ChebyshevWindow(n, sidelobeAtt / (12.0 * n));
        case TTimeWindow::wtExponent:
            return {Exponent(n), gain};
    }
    throw std::logic_error("unknown time window");
}

bool AllFinite(const TimeWindowTable& table) {
    return std::isfinite(table.gain) && std::all_of(table.values.begin(), table.values.end(),
                                                    [](double v) { return std::isfinite(v); });
}

}  // namespace

TimeWindowTable BuildWindowTable(TTimeWindow window, int n, double kaiserBeta, double sidelobeAtt) {
    TimeWindowTable table = Fill(window, n, kaiserBeta, sidelobeAtt);
    if (!AllFinite(table)) throw EInvalidOp();
    return table;
}

double FixedWindowGain(TTimeWindow window) {
    switch (window) {
        case TTimeWindow::wtRectangular:
            return 1;
        case TTimeWindow::wtHanning:
            return 2;
        case TTimeWindow::wtHamming:
            return 1.85185185;
        case TTimeWindow::wtFlatTop:
            return 3.55790978;
        case TTimeWindow::wtBartlet:
            return 2;
        case TTimeWindow::wtBlackman:
            return 2.38095238;
        case TTimeWindow::wtBlackmanHarris:
            return 2.362782;
        case TTimeWindow::wtBlackmanExact:
            return 2.344168;
        // A fixed value: the table's own N / sum(w) would be about 4.65.
        case TTimeWindow::wtExponent:
            return 2.55832615;
        case TTimeWindow::wtCosineTappered:
        case TTimeWindow::wtKaiser:
        case TTimeWindow::wtChebyshev:
            return 0;
    }
    return 0;
}

bool WindowHasComputedGain(TTimeWindow window) {
    return window == TTimeWindow::wtCosineTappered || window == TTimeWindow::wtKaiser ||
           window == TTimeWindow::wtChebyshev;
}

TimeWindowTable ChebyshevWindow(int n, double x) {
    // Below 5 samples the recurrence that defines the window takes no step and leaves its
    // centre tap 0: there is no window to normalise.
    if (n <= 4) throw EInvalidOp();
    const double cosine = std::abs(std::cos(kPi * x / 2));
    if (cosine == 0) throw EInvalidOp();
    const int half = (n - 1) / 2;
    // c0 = 1 / cosine; for a cosine near 1, 1 - cosine is exact.
    const ChebyshevResponse response(2 * half, (1 - cosine) / cosine);
    // The response is a cosine series of 2M + 1 taps: any 2^order >= 2M + 1 samples of it give
    // them all exactly, through one transform.
    const int order = std::bit_width(static_cast<unsigned>(n - 1));
    if (order > kNspMaxOrder) throw EInvalidOp();
    const std::size_t count = std::size_t{1} << order;
    std::vector<double> samples(count), spectrum(count + 2);
    for (std::size_t k = 0; k <= count / 2; ++k) {
        samples[k] = response.At(kPi * static_cast<double>(k) / static_cast<double>(count));
        samples[(count - k) % count] = samples[k];
    }
    nspdRealFftNip(samples.data(), spectrum.data(), order, kNspForward);
    if (nspGetErrStatus() != kNspStatusOk) throw EInvalidOp();
    // Real and even, so are the taps: tap m is the real part of bin |m| (times 1 / 2^order).
    const double middle = spectrum[0];
    if (middle == 0) throw EInvalidOp();
    TimeWindowTable table;
    table.values.assign(static_cast<std::size_t>(n), 0.0);
    for (int j = 0; j <= 2 * half; ++j)
        table.values[static_cast<std::size_t>(j)] =
            spectrum[2 * static_cast<std::size_t>(std::abs(j - half))] / middle;
    table.gain = AmplitudeGain(table.values);
    return table;
}

double BesselI0(double x) {
    double sum = 1;
    double term = 1;
    for (int m = 1; term > sum * 2e-16; ++m) {
        term *= x * x / (4.0 * m * m);
        sum += term;
    }
    return sum;
}

double ClampSidelobeAtt(double attenuation) {
    return std::clamp(attenuation, 13.0, 300.0);
}

double KaiserBetaFor(double clampedAttenuation) {
    const double a = clampedAttenuation;
    if (a < 13.26) return 0;
    if (a <= 60) return 0.76609 * std::pow(a - 13.26, 0.4) + 0.09834 * (a - 13.26);
    return 0.12438 * (a + 6.3);
}

TTimeWindow WindowFromListIndex(int index) {
    return kWindowList.at(index);
}

}  // namespace zelt
