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

// The capacity of the class tables of the original program; a grid with more classes is not
// built.
inline constexpr int MaxHistClasses = 5000;
inline constexpr double kMinClassWidth = 0.001;
inline constexpr double kMaxClassWidth = 100;

// A class width outside kMinClassWidth..kMaxClassWidth, or not finite, counts as 1.
double EffectiveClassWidth(double width);

// base^exponent as the original runtime computed it: 1 for exponent 0, repeated
// multiplication for whole exponents of 32-bit size, else exp(exponent · ln(base)).
double RealPower(double base, double exponent);

struct HistogramMoments {
    double mean = 0;
    double sd = 0;                     // √(Σ(x - mean)² / (N - 1))
    double sem = 0;                    // sd / √N
    double uncertainty = 0;            // 2 · sd / √N
    std::optional<double> dispersion;  // sd / mean; none for a zero mean
    double skewness = 0;
    double kurtosis = 0;
};

// The moments of the values, in three passes with double sums. None for fewer than two values,
// a standard deviation of 0 or a result that is not finite.
std::optional<HistogramMoments> ComputeHistogramMoments(std::span<const float> values);

// Class centres low, low + w, .. as repeated sums of w: low is the largest multiple of w not
// above xMin (never below -w), high the smallest multiple above xMax (never below 0), and
// count = round((high - low) / w) classes with count + 1 centres.
struct ClassGrid {
    double width = 0;
    double low = 0, high = 0;
    int64_t count = 0;            // classes; 0 or less: no classes
    std::vector<double> centres;  // count + 1 centres; empty when the grid is not built
    bool tooManyClasses = false;  // count > MaxHistClasses: not built

    int ClassCount() const { return centres.empty() ? 0 : static_cast<int>(centres.size()) - 1; }
    double LowerLimit(int j) const { return centres[static_cast<std::size_t>(j)] - width / 2; }
    double UpperLimit(int j) const { return centres[static_cast<std::size_t>(j)] + width / 2; }
};

// The class count of the grid for width w over xMin..xMax, without building it.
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
};

inline constexpr int kGaussPoints = 200;

// H·w / (√(2π)·SD): the height of the fitted curve at the mean.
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
    std::vector<CurvePoint> gauss;                   // empty without moments
    std::optional<double> gaussPeak;                 // the "F(x) Upper" value
    double peak = 0;                                 // height reference of the marks
    std::optional<double> mode;                      // centre of the first highest class
    std::optional<double> variabilityIndex;          // Σ bar heights / peak
    std::optional<double> median;
    std::vector<HistogramMark> marks;

    // The height of bar `index`, or none outside the bars.
    std::optional<double> BarHeight(int64_t index) const;
    double ClassInterval() const;  // C[1] - C[0]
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
