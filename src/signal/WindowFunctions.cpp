#include "signal/WindowFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include "common/Errors.h"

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
    // Below 5 samples the recurrence never runs and the centre tap it divides by stays 0.
    if (n <= 4) throw EInvalidOp();
    const double cosine = std::cos(kPi * x / 2);
    const double b = 1 / (cosine * cosine);
    const int centre = (n - 1) / 2 + 1;
    std::vector<double> buffers[3] = {std::vector<double>(n + 2), std::vector<double>(n + 2),
                                      std::vector<double>(n + 2)};
    double* prev = buffers[0].data();
    double* cur = buffers[1].data();
    double* next = buffers[2].data();
    prev[centre] = 1;
    cur[centre - 1] = b / 2;
    cur[centre] = b - 1;
    cur[centre + 1] = b / 2;
    // Each step raises the degree of the polynomial in `cur` by one, so only the band
    // centre - 1 - step .. centre + 1 + step is non-zero; the taps are symmetric about the
    // centre, so the upper half is the mirror of the lower (the same sums, added the other way).
    const int steps = (n - 1) / 2 - 1;
    for (int step = 1; step <= steps; ++step) {
        const int low = centre - 1 - step;
        for (int j = low; j <= centre; ++j)
            next[j] = 2 * (b - 1) * cur[j] + b * (cur[j - 1] + cur[j + 1]) - prev[j];
        for (int j = low; j < centre; ++j) next[2 * centre - j] = next[j];
        double* oldPrev = prev;
        prev = cur;
        cur = next;
        next = oldPrev;
    }
    const double middle = cur[centre];
    if (middle == 0) throw EInvalidOp();
    TimeWindowTable table;
    table.values.resize(n);
    for (int j = 0; j < n; ++j) table.values[j] = cur[j + 1] / middle;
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
