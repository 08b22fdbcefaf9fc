// The histogram of one parameter: moments of the beat values, the class grid built from
// repeated sums of the class width, class counts, relative frequencies, the fitted Gauss curve,
// the mode, the marks and the variability index. Plain inputs, plain results; nothing here
// reads the model.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelt {

// The most classes a histogram holds; a grid with more classes is refused, not built.
inline constexpr int MaxHistClasses = 5000;
inline constexpr double kMinClassWidth = 0.001;
inline constexpr double kMaxClassWidth = 100;

// A class width outside kMinClassWidth..kMaxClassWidth, or not finite, counts as 1.
double EffectiveClassWidth(double width);

// base^exponent: 1 for exponent 0, repeated multiplication for whole exponents of 32-bit size,
// else exp(exponent · ln(base)). The Gauss curve's values depend on which road is taken, so the
// rule is kept exactly.
double RealPower(double base, double exponent);

struct HistogramMoments {
    double mean = 0;
    double sd = 0;                     // √(Σ(x - mean)² / (N - 1))
    double sem = 0;                    // sd / √N
    double uncertainty = 0;            // 2 · sd / √N
    std::optional<double> dispersion;  // sd / mean; none for a zero mean
    std::optional<double> skewness;    // none for a constant series (SD 0)
    std::optional<double> kurtosis;    // none for a constant series (SD 0)
    bool operator==(const HistogramMoments&) const = default;
};

// The moments of the values, in three passes with double sums. None for fewer than two values
// or a mean or standard deviation that is not finite. A constant series has its mean, an SD,
// standard error and uncertainty of 0 and a dispersion of 0; its skewness and kurtosis divide
// by a zero variance and stay empty.
std::optional<HistogramMoments> ComputeHistogramMoments(std::span<const float> values);

// Class centres low, low + w, .. as repeated sums of w: low is the largest multiple of w not
// above xMin (never below -w), high the smallest multiple above xMax (never below 0), and
// count = round((high - low) / w) classes with count + 1 centres. A constant range (xMin equal
// to xMax) has one class, the one that holds the value: when the value lies in the upper half
// of the span from low to high, the class centred on high.
//
// The count is known before any sum is formed: a grid of more than MaxHistClasses classes, or
// one so far from 0 that the sums of w stop growing (beyond 2^52 widths), is refused without a
// loop. Grids up to MaxHistClasses classes are formed by the repeated sums.
struct ClassGrid {
    double width = 0;
    double low = 0, high = 0;
    int64_t count = 0;            // classes; 0 or less: no classes
    std::vector<double> centres;  // count + 1 centres; empty when the grid is not built
    bool tooManyClasses = false;  // count > MaxHistClasses: refused, not built

    int ClassCount() const { return centres.empty() ? 0 : static_cast<int>(centres.size()) - 1; }
    double LowerLimit(int j) const { return centres[static_cast<std::size_t>(j)] - width / 2; }
    double UpperLimit(int j) const { return centres[static_cast<std::size_t>(j)] + width / 2; }
    bool operator==(const ClassGrid&) const = default;
};

// The class count of the grid for width w over xMin..xMax, without building it; a refused grid
// counts more than MaxHistClasses, a range that is not finite 0.
int64_t ClassCountOf(double width, double xMin, double xMax);
ClassGrid BuildClassGrid(double width, double xMin, double xMax);

// Beats per class: a value x belongs to class j when LowerLimit(j) <= x < UpperLimit(j).
// Values outside every class are not counted.
std::vector<double> CountClasses(const ClassGrid& grid, std::span<const float> values);

// Each class's share of the counted beats, formed as F·w / H and then divided by the sum.
// None when no beat was counted or the sample count is not positive.
std::optional<std::vector<double>> RelativeFrequencies(std::span<const double> counts, double width,
                                                       int32_t sampleCount);

struct CurvePoint {
    double x = 0, y = 0;
    bool operator==(const CurvePoint&) const = default;
};

inline constexpr int kGaussPoints = 200;

// H·w / (√(2π)·SD): the height of the fitted curve at the mean (SD above 0).
double GaussPeak(int32_t sampleCount, double width, double sd);
// 200 points from low + dx to high, dx = (high - low) / 200.
std::vector<CurvePoint> GaussCurve(const ClassGrid& grid, int32_t sampleCount, double mean,
                                   double sd);

// One mark over the histogram: its label, position, height and colour (0x00BBGGRR).
struct HistogramMark {
    std::string label;
    double x = 0;
    double height = 0;
    int32_t color = 0;
    bool operator==(const HistogramMark&) const = default;
};

inline constexpr int32_t kMarkBlack = 0x000000;
inline constexpr int32_t kMarkGreen = 0x008000;

// What one graph shows of one parameter.
struct HistogramGraphInput {
    double classWidth = 1;  // already effective
    int32_t sampleCount = 0;
    double xMin = 0, xMax = 0;
    std::span<const float> beats;
    std::optional<HistogramMoments> moments;
    std::optional<double> median;
};

struct HistogramGraphResult {
    ClassGrid grid;
    std::vector<double> counts;                      // beats per class
    std::optional<std::vector<double>> frequencies;  // relative, when any beat was counted
    std::vector<CurvePoint> bars;                    // (centre, H·F)
    std::vector<CurvePoint> steps;                   // (centre + w/2, H·F)
    std::vector<CurvePoint> gauss;                   // empty without an SD above 0
    std::optional<double> gaussPeak;                 // the "F(x) Upper" value, as gauss
    // The height reference of the marks: the Gauss peak or the highest bar, 1 when no class
    // was formed or neither rises above 0.
    double peak = 0;
    std::optional<double> mode;              // centre of the first highest class
    std::optional<double> variabilityIndex;  // Σ bar heights / peak
    std::optional<double> median;
    std::vector<HistogramMark> marks;

    // The height of bar `index`, or none outside the bars.
    std::optional<double> BarHeight(int64_t index) const;
    double ClassInterval() const;  // C[1] - C[0]
    bool operator==(const HistogramGraphResult&) const = default;
};

HistogramGraphResult ComputeHistogramGraph(const HistogramGraphInput& input);

// The read-out at the bottom-axis value x: the mid-value k·w of the class around x, with
// k = floor((x + w/2) / w), and the height of bar floor((x - low + w/2) / w), none outside the
// bars.
struct HistogramCursorValues {
    double midValue = 0;
    std::optional<double> quantity;
};
HistogramCursorValues CursorValues(const HistogramGraphResult& graph, double x);

}  // namespace zelt
