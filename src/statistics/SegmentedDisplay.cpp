/*
 * Connects the window's show flags with their display-set slots through the kSegShowEntries table,
 * and turns the per-segment series into the numbers the charts are scaled and drawn with. ExtentOf
 * and ShiftedExtent reduce series to lowest and highest values, SegmentChartExtents combines them
 * per chart series, and SegmentValueRange picks from those by the flags. SegmentColumns and
 * MarkColumns thin long segment series down to one group per pixel column, folding the values of
 * each column into a single entry.
 */
#include "statistics/SegmentedDisplay.h"

#include <algorithm>
#include <cmath>

namespace zelt {

namespace {

const DisplaySet& SetOf(const SegShowEntry& entry, const DisplaySet& active,
                        const DisplaySet& common) {
    return entry.inCommonSet ? common : active;
}

template <typename T>
std::optional<ValueExtent> ExtentOfValues(std::span<const T> values) {
    // An empty span gives no extent, so such a series cannot shift the range.
    if (values.empty()) return std::nullopt;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return ValueExtent{static_cast<double>(*low), static_cast<double>(*high)};
}

}  // namespace

SegShowFlags ReadSegShowFlags(const DisplaySet& active, const DisplaySet& common) {
    SegShowFlags flags{};
    for (const SegShowEntry& entry : kSegShowEntries)
        flags[static_cast<std::size_t>(entry.flag)] =
            SetOf(entry, active, common)[static_cast<std::size_t>(entry.slot)] == 1 ? 1 : 0;
    return flags;
}

void StoreSegShowFlags(const SegShowFlags& flags, DisplaySet& active, DisplaySet& common) {
    for (const SegShowEntry& entry : kSegShowEntries) {
        // The grid's slot keeps whatever it held.
        if (entry.flag == SegShow::Grid) continue;
        DisplaySet& set = entry.inCommonSet ? common : active;
        set[static_cast<std::size_t>(entry.slot)] = Shown(flags, entry.flag) ? 1 : 0;
    }
}

std::optional<ValueExtent> ExtentOf(std::span<const float> values) {
    return ExtentOfValues(values);
}

std::optional<ValueExtent> ExtentOf(std::span<const double> values) {
    return ExtentOfValues(values);
}

std::optional<ValueExtent> ShiftedExtent(std::span<const double> mean, std::span<const double> sd,
                                         double sign) {
    // Only the pairs both spans have are used.
    const std::size_t n = std::min(mean.size(), sd.size());
    if (n == 0) return std::nullopt;
    // Seeding with the first element avoids sentinel infinities.
    ValueExtent extent{mean[0] + sign * sd[0], mean[0] + sign * sd[0]};
    for (std::size_t i = 1; i < n; ++i) {
        const double value = mean[i] + sign * sd[i];
        extent.minimum = std::min(extent.minimum, value);
        extent.maximum = std::max(extent.maximum, value);
    }
    return extent;
}

ChartExtents SegmentChartExtents(std::span<const float> source, std::span<const double> mean,
                                 std::span<const double> sd) {
    ChartExtents extents;
    extents.source = ExtentOf(source);
    extents.mean = ExtentOf(mean);
    extents.sd = ExtentOf(sd);
    const auto upper = ShiftedExtent(mean, sd, 1);
    const auto lower = ShiftedExtent(mean, sd, -1);
    // The error bars stand on zero.
    if (upper && extents.mean)
        extents.meanPlusSD =
            ValueExtent{std::min(0.0, extents.mean->minimum), std::max(0.0, upper->maximum)};
    // From the lowest mean - SD to the highest mean + SD.
    if (upper && lower) extents.meanPlusMinusSD = ValueExtent{lower->minimum, upper->maximum};
    return extents;
}

std::optional<ValueRange> SegmentValueRange(const ChartExtents& extents, const SegShowFlags& flags,
                                            bool automatic, double scaleMin, double scaleMax) {
    // A fixed scale is returned even when no series is shown.
    if (!automatic) return ValueRange{scaleMin, scaleMax};
    const std::array<std::pair<SegShow, const std::optional<ValueExtent>*>, 5> series = {{
        {SegShow::Source, &extents.source},
        {SegShow::MeanPlusSD, &extents.meanPlusSD},
        {SegShow::MeanPlusMinusSD, &extents.meanPlusMinusSD},
        {SegShow::Mean, &extents.mean},
        {SegShow::SD, &extents.sd},
    }};
    // The first shown series with values starts the range, so any values set its ends.
    std::optional<ValueRange> range;
    for (const auto& [flag, extent] : series) {
        if (!Shown(flags, flag) || !*extent) continue;
        // The first shown series sets both ends, so later ones only widen them; the order of the
        // table therefore does not change the result.
        if (!range) range = ValueRange{(*extent)->minimum, (*extent)->maximum};
        range->top = std::max(range->top, (*extent)->maximum);
        range->bottom = std::min(range->bottom, (*extent)->minimum);
    }
    return range;
}

namespace {

// The column of x, columns being (to - from) / columns wide from `from` on; x outside from..to
// falls into columns of the same width beyond.
int64_t ColumnOf(double x, double from, double to, int columns) {
    // A range that is empty or reversed falls back to a width of 1 to avoid dividing by zero or a
    // negative width. From 0 to 3600 with 600 columns the width is 6, so x = 13 lands in column 2
    // and x = -1 in column -1.
    const double width = to > from ? (to - from) / columns : 1.0;
    return static_cast<int64_t>(std::floor((x - from) / width));
}

}  // namespace

std::vector<SegmentColumn> SegmentColumns(std::span<const double> x, std::span<const double> low,
                                          std::span<const double> high, double from, double to,
                                          int columns) {
    const std::size_t n = std::min({x.size(), low.size(), high.size()});
    std::vector<SegmentColumn> result;
    // With no columns, or no more points than columns, each point keeps its own index and so its
    // own group.
    const bool grouped = columns > 0 && n > static_cast<std::size_t>(columns);
    int64_t column = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int64_t next = grouped ? ColumnOf(x[i], from, to, columns) : static_cast<int64_t>(i);
        // A group only continues while consecutive points share a column; a point returning to an
        // earlier column starts a new group.
        if (result.empty() || next != column) {
            result.push_back({x[i], low[i], low[i], high[i]});
            column = next;
            continue;
        }
        SegmentColumn& last = result.back();
        last.lowMin = std::min(last.lowMin, low[i]);
        last.lowMax = std::max(last.lowMax, low[i]);
        // Only the highest high end is kept per group.
        last.highMax = std::max(last.highMax, high[i]);
    }
    return result;
}

std::vector<double> MarkColumns(std::span<const double> x, double from, double to, int columns) {
    // With x passed as low and high too, only each group's first x is used.
    const std::vector<SegmentColumn> grouped = SegmentColumns(x, x, x, from, to, columns);
    std::vector<double> result;
    result.reserve(grouped.size());
    for (const SegmentColumn& column : grouped) result.push_back(column.x);
    return result;
}

}  // namespace zelt
