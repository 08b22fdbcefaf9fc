#include "statistics/HistogramComputation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelt {

namespace {

// The curve's constants, as the stored results use them (π to 12 digits, e to 5).
constexpr double kCurvePi = 3.14159265359;
constexpr double kCurveE = 2.7182;

// Beyond this many repeated sums (a class width far smaller than the values) the loop would
// take too long; the multiples of w take over, which differ from the sums only in the last bits.
constexpr int64_t kMaxRepeatedSums = int64_t{1} << 24;

// Past this many widths from 0 a sum of w no longer moves by w (at 2^53 not at all): such a
// grid cannot be formed and is refused before any sum.
constexpr double kLargestSummedMultiple = 0x1p52;

// The repeated sums drift from the exact multiples by far less than a class; a count from the
// multiples this much above MaxHistClasses cannot come out as MaxHistClasses or fewer by sums.
constexpr double kCountMargin = 2;

// The mark heights relative to the peak.
constexpr double kMeanMarkHeight = 1.18;
constexpr double kMedianMarkHeight = 1.12;
constexpr double kModeMarkHeight = 1.06;

// The first of the sums 0, w, 2w, .. (each formed by adding w to the one before) that exceeds
// `limit`. The caller keeps limit / w below kLargestSummedMultiple, so every loop here ends.
double FirstSumAbove(double width, double limit) {
    double sum = -width;
    for (int64_t k = 0; k < kMaxRepeatedSums; ++k) {
        sum += width;
        if (sum > limit) return sum;
    }
    double multiple = (std::floor(limit / width) + 1) * width;
    while (multiple <= limit) multiple += width;
    return multiple;
}

struct GridBounds {
    double low = 0, high = 0;
    int64_t count = 0;
    bool refused = false;
};

int64_t ClampedCount(double classes) {
    if (std::isnan(classes)) return std::numeric_limits<int32_t>::max();
    return static_cast<int64_t>(
        std::clamp(classes, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// The grid from the multiples of w alone, in closed form: its count decides, before any loop,
// whether the grid is formed by sums, refused, or has no classes at all.
GridBounds MultiplesBounds(double width, double xMin, double xMax) {
    const double lowK = std::max(std::floor(xMin / width), -1.0);
    const double highK = std::max(std::floor(xMax / width) + 1, 0.0);
    GridBounds bounds;
    // A refused grid past the doubles' range keeps 0 for the end it cannot hold.
    bounds.low = std::isfinite(lowK * width) ? lowK * width : 0;
    bounds.high = std::isfinite(highK * width) ? highK * width : 0;
    bounds.count = ClampedCount(highK - lowK);
    if (std::max(xMin, xMax) / width >= kLargestSummedMultiple) {
        // Past the reach of the sums: any range holding a value there is refused, an upside-down
        // one (the empty scan) has no classes either way.
        bounds.refused = xMin <= xMax || bounds.count >= 1;
        if (bounds.refused) bounds.count = std::numeric_limits<int32_t>::max();
    } else {
        bounds.refused = highK - lowK > MaxHistClasses + kCountMargin;
    }
    return bounds;
}

// A constant range has the one class that holds its value: the sums put the value above low,
// and when it lies at or above the middle between low and high its class is centred on high.
void CentreOnTheConstant(double width, double x, GridBounds& bounds) {
    if (bounds.count != 1 || x < bounds.high - width / 2) return;
    bounds.low = bounds.high;
    bounds.high = bounds.high + width;
}

std::optional<GridBounds> BoundsOf(double width, double xMin, double xMax) {
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || !(width > 0)) return std::nullopt;
    GridBounds bounds = MultiplesBounds(width, xMin, xMax);
    if (bounds.refused || bounds.count < 1) return bounds;
    bounds.low = FirstSumAbove(width, xMin) - width;
    bounds.high = FirstSumAbove(width, xMax);
    bounds.count = ClampedCount(std::nearbyint((bounds.high - bounds.low) / width));
    bounds.refused = bounds.count > MaxHistClasses;
    if (xMin == xMax) CentreOnTheConstant(width, xMin, bounds);
    return bounds;
}

// The limits of every class, formed once as LowerLimit and UpperLimit form them, and the class
// of a value found from its offset to the first limit.
class ClassLimits {
  public:
    explicit ClassLimits(const ClassGrid& grid)
        : perClass_(1 / grid.width), last_(grid.ClassCount() - 1) {
        lower_.reserve(static_cast<std::size_t>(grid.ClassCount()));
        upper_.reserve(static_cast<std::size_t>(grid.ClassCount()));
        for (int j = 0; j < grid.ClassCount(); ++j) {
            lower_.push_back(grid.LowerLimit(j));
            upper_.push_back(grid.UpperLimit(j));
        }
    }

    // The index of the class that holds x, or of the class nearest to it.
    int Nearest(double x) const {
        // Truncation after the clamp rounds down, as the offset is no longer negative.
        const double estimate = (x - lower_[0]) * perClass_;
        int j = static_cast<int>(std::clamp(estimate, 0.0, static_cast<double>(last_)));
        while (j > 0 && x < Lower(j)) --j;
        while (j < last_ && x >= Upper(j)) ++j;
        return j;
    }

    bool Holds(int j, double x) const {
        return j >= 0 && j <= last_ && Lower(j) <= x && x < Upper(j);
    }

  private:
    double Lower(int j) const { return lower_[static_cast<std::size_t>(j)]; }
    double Upper(int j) const { return upper_[static_cast<std::size_t>(j)]; }

    std::vector<double> lower_, upper_;
    double perClass_;
    int last_;
};

void AddBars(const HistogramGraphInput& input, HistogramGraphResult& result) {
    const double w = result.grid.width;
    const double h = input.sampleCount;
    for (int j = 0; j < result.grid.ClassCount(); ++j) {
        const double share = result.frequencies ? (*result.frequencies)[static_cast<size_t>(j)] : 0;
        const double centre = result.grid.centres[static_cast<size_t>(j)];
        result.bars.push_back({centre, h * share});
        result.steps.push_back({centre + w / 2, h * share});
    }
}

void AddPeakAndMode(HistogramGraphResult& result) {
    result.peak = result.gaussPeak.value_or(0);
    for (const CurvePoint& bar : result.bars) result.peak = std::max(result.peak, bar.y);
    // Without a class, or without a height above 0, no quantity is shown: the marks stand on a
    // unit height, so the quantity axis shows a plain range instead of a span its labels cannot
    // tell apart (the Gauss peak of a series holding 1E30 is some 1E-25).
    if (result.bars.empty() || !(result.peak > 0)) result.peak = 1;
    if (!result.frequencies) return;
    const std::vector<double>& f = *result.frequencies;
    std::size_t mode = 0;
    for (std::size_t j = 1; j < f.size(); ++j)
        if (f[j] > f[mode]) mode = j;
    result.mode = result.grid.centres[mode];
    double heights = 0;
    for (const CurvePoint& bar : result.bars) heights += bar.y;
    if (result.peak > 0) result.variabilityIndex = heights / result.peak;
}

void AddMarks(const HistogramGraphInput& input, HistogramGraphResult& result) {
    const double peak = result.peak;
    if (input.moments) {
        const double mean = input.moments->mean;
        const double sd = input.moments->sd;
        result.marks.push_back({"Mean", mean, kMeanMarkHeight * peak, kMarkBlack});
        result.marks.push_back({"-STd. Dev.", mean - sd, peak, kMarkGreen});
        result.marks.push_back({"+STd. Dev.", mean + sd, peak, kMarkGreen});
    }
    if (result.mode)
        result.marks.push_back({"Mode", *result.mode, kModeMarkHeight * peak, kMarkGreen});
    if (input.median)
        result.marks.push_back({"Median", *input.median, kMedianMarkHeight * peak, kMarkGreen});
}

}  // namespace

double EffectiveClassWidth(double width) {
    if (!std::isfinite(width) || width < kMinClassWidth || width > kMaxClassWidth) return 1;
    return width;
}

double RealPower(double base, double exponent) {
    if (exponent == 0) return 1;
    constexpr double kLargestWhole = std::numeric_limits<int32_t>::max();
    if (std::trunc(exponent) == exponent && std::fabs(exponent) < kLargestWhole) {
        // Square-and-multiply over the whole exponent, inverted for a negative one.
        auto n = static_cast<int64_t>(std::fabs(exponent));
        double result = 1, factor = base;
        while (n > 0) {
            if (n & 1) result *= factor;
            factor *= factor;
            n >>= 1;
        }
        return exponent < 0 ? 1 / result : result;
    }
    return std::exp(exponent * std::log(base));
}

std::optional<HistogramMoments> ComputeHistogramMoments(std::span<const float> values) {
    const auto n = static_cast<double>(values.size());
    if (values.size() < 2) return std::nullopt;
    double sum = 0;
    for (const float x : values) sum += x;
    HistogramMoments m;
    m.mean = sum / n;

    double squares = 0;
    for (const float x : values) squares += (x - m.mean) * (x - m.mean);
    m.sd = std::sqrt(squares / (n - 1));
    if (!std::isfinite(m.mean) || !std::isfinite(m.sd)) return std::nullopt;
    m.sem = m.sd / std::sqrt(n);
    m.uncertainty = 2 * m.sd / std::sqrt(n);
    if (m.mean != 0 && std::isfinite(m.sd / m.mean)) m.dispersion = m.sd / m.mean;
    if (!(m.sd > 0)) return m;

    double cubes = 0, fourths = 0;
    for (const float x : values) {
        const double d = x - m.mean;
        cubes += d * d * d;
        fourths += d * d * d * d;
    }
    const double v = squares / n;
    const double skewness = (cubes / n) / RealPower(v, 1.5);
    const double kurtosis = (fourths / n) / (v * v) - 3;
    if (std::isfinite(skewness)) m.skewness = skewness;
    if (std::isfinite(kurtosis)) m.kurtosis = kurtosis;
    return m;
}

int64_t ClassCountOf(double width, double xMin, double xMax) {
    const std::optional<GridBounds> bounds = BoundsOf(width, xMin, xMax);
    return bounds ? bounds->count : 0;
}

ClassGrid BuildClassGrid(double width, double xMin, double xMax) {
    ClassGrid grid;
    grid.width = width;
    const std::optional<GridBounds> bounds = BoundsOf(width, xMin, xMax);
    if (!bounds) return grid;
    grid.low = bounds->low;
    grid.high = bounds->high;
    grid.count = bounds->count;
    grid.tooManyClasses = bounds->refused;
    if (grid.count < 1 || grid.tooManyClasses) return grid;
    grid.centres.resize(static_cast<std::size_t>(grid.count) + 1);
    grid.centres[0] = grid.low;
    for (std::size_t i = 1; i < grid.centres.size(); ++i)
        grid.centres[i] = grid.centres[i - 1] + width;
    return grid;
}

std::vector<double> CountClasses(const ClassGrid& grid, std::span<const float> values) {
    std::vector<double> counts(static_cast<std::size_t>(grid.ClassCount()), 0.0);
    if (counts.empty()) return counts;
    const ClassLimits limits(grid);
    for (const float value : values) {
        const double x = value;
        if (std::isnan(x)) continue;
        const int j = limits.Nearest(x);
        // Centres formed by sums can leave neighbouring classes overlapping by a rounding
        // error; a value in both counts in both.
        for (int k = j - 1; k <= j + 1; ++k)
            if (limits.Holds(k, x)) counts[static_cast<std::size_t>(k)] += 1;
    }
    return counts;
}

std::optional<std::vector<double>> RelativeFrequencies(std::span<const double> counts, double width,
                                                       int32_t sampleCount) {
    if (sampleCount <= 0) return std::nullopt;
    std::vector<double> f(counts.begin(), counts.end());
    double sum = 0;
    for (double& share : f) {
        if (share > 0) share = share * width / sampleCount;
        sum += share;
    }
    if (!(sum > 0)) return std::nullopt;
    for (double& share : f)
        if (share > 0) share /= sum;
    return f;
}

double GaussPeak(int32_t sampleCount, double width, double sd) {
    return sampleCount * width / (std::sqrt(2 * kCurvePi) * sd);
}

std::vector<CurvePoint> GaussCurve(const ClassGrid& grid, int32_t sampleCount, double mean,
                                   double sd) {
    std::vector<CurvePoint> points;
    points.reserve(kGaussPoints);
    const double dx = (grid.high - grid.low) / kGaussPoints;
    const double scale = sampleCount * grid.width;
    const double divisor = std::sqrt(2 * kCurvePi) * sd;
    for (int i = 1; i <= kGaussPoints; ++i) {
        const double x = grid.low + i * dx;
        const double exponent = -((x - mean) * (x - mean)) / (2 * (sd * sd));
        points.push_back({x, scale * RealPower(kCurveE, exponent) / divisor});
    }
    return points;
}

std::optional<double> HistogramGraphResult::BarHeight(int64_t index) const {
    if (index < 0 || index >= static_cast<int64_t>(bars.size())) return std::nullopt;
    return bars[static_cast<std::size_t>(index)].y;
}

double HistogramGraphResult::ClassInterval() const {
    if (grid.centres.size() < 2) return grid.width;
    return grid.centres[1] - grid.centres[0];
}

HistogramGraphResult ComputeHistogramGraph(const HistogramGraphInput& input) {
    HistogramGraphResult result;
    result.grid = BuildClassGrid(input.classWidth, input.xMin, input.xMax);
    result.counts = CountClasses(result.grid, input.beats);
    result.frequencies = RelativeFrequencies(result.counts, input.classWidth, input.sampleCount);
    // A constant series (SD 0) has no curve: it would divide by the SD.
    if (input.moments && input.moments->sd > 0) {
        result.gaussPeak = GaussPeak(input.sampleCount, input.classWidth, input.moments->sd);
        if (result.grid.ClassCount() > 0)
            result.gauss =
                GaussCurve(result.grid, input.sampleCount, input.moments->mean, input.moments->sd);
    }
    AddBars(input, result);
    AddPeakAndMode(result);
    result.median = input.median;
    AddMarks(input, result);
    return result;
}

HistogramCursorValues CursorValues(const HistogramGraphResult& graph, double x) {
    const double w = graph.grid.width;
    HistogramCursorValues values;
    if (!(w > 0) || !std::isfinite(x)) return values;
    // Rounded down, not toward zero, so that a position left of 0 or of the first bar reads
    // its own class.
    values.midValue = std::floor((x + w / 2) / w) * w;
    const double bar = std::floor((x - graph.grid.low + w / 2) / w);
    if (bar >= 0 && bar < static_cast<double>(graph.bars.size()))
        values.quantity = graph.BarHeight(static_cast<int64_t>(bar));
    return values;
}

}  // namespace zelt
