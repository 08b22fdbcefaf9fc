/*
 * Maps the Poincare display settings to and from integer display-set slots and computes the
 * chart's axis limits. Show flags pass through one table of member pointers and slot numbers, so
 * reading and writing use the same pairing. The point size is clamped, and each line width is 2
 * when its slot holds 1 and 1 otherwise. Axis limits are either the fixed limits as given or the
 * resampled extremes widened by a margin.
 */
#include "statistics/PoincareDisplay.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelt {

namespace {

// The automatic limits of a series without values: upside down.
constexpr double kEmptyScaleMinimum = 1.0e7;
constexpr double kEmptyScaleMaximum = 0;
constexpr double kAxisMargin = 20;  // a twentieth of the span on each side
constexpr double kFlatChannelMargin = 1;

using FlagSlot = std::pair<uint8_t PoincareShowFlags::*, int>;
// Each entry pairs a flag of PoincareShowFlags with its display-set slot; one entry serves both
// reading and writing.
constexpr std::array<FlagSlot, 6> kFlagSlots = {{
    {&PoincareShowFlags::points, kPoincarePointsSlot},
    {&PoincareShowFlags::slope, kPoincareSlopeSlot},
    {&PoincareShowFlags::grid, kPoincareGridSlot},
    {&PoincareShowFlags::cursorLine, kPoincareCursorLineSlot},
    {&PoincareShowFlags::sd, kPoincareSDSlot},
    {&PoincareShowFlags::ellipse, kPoincareEllipseSlot},
}};

int32_t Slot(const DisplaySet& set, int slot) {
    return set[static_cast<std::size_t>(slot)];
}

int WidthOf(const DisplaySet& set, int slot) {
    return Slot(set, slot) == 1 ? 2 : 1;
}

}  // namespace

PoincareShowFlags ReadPoincareShowFlags(const DisplaySet& common) {
    PoincareShowFlags flags;
    // Any stored value other than 1 reads as off; 2 and -1 both give 0.
    for (const auto& [flag, slot] : kFlagSlots) flags.*flag = Slot(common, slot) == 1 ? 1 : 0;
    return flags;
}

void WritePoincareShowFlags(const PoincareShowFlags& flags, DisplaySet& common) {
    for (const auto& [flag, slot] : kFlagSlots)
        common[static_cast<std::size_t>(slot)] = flags.*flag == 1 ? 1 : 0;
}

int PoincarePointSize(const DisplaySet& common) {
    return std::clamp(Slot(common, kPoincarePointSizeSlot), kMinPointSize, kMaxPointSize);
}

PoincareLineWidths PoincareLineWidthsOf(const DisplaySet& set) {
    return {WidthOf(set, kPoincareWiderTrendSlot), WidthOf(set, kPoincareWiderSDSlot),
            WidthOf(set, kPoincareWiderEllipseSlot)};
}

ScaleLimits PoincareScaleLimits(std::span<const float> resampled) {
    if (resampled.empty()) return {kEmptyScaleMinimum, kEmptyScaleMaximum};
    ScaleLimits limits{resampled.front(), resampled.front()};
    for (const float value : resampled) {
        limits.minimum = std::min<double>(limits.minimum, value);
        limits.maximum = std::max<double>(limits.maximum, value);
    }
    return limits;
}

ScaleLimits PoincareAxisLimits(bool automatic, ScaleLimits automaticLimits, ScaleLimits fixed) {
    if (!automatic) return fixed;
    const double lo = automaticLimits.minimum, hi = automaticLimits.maximum;
    ScaleLimits axis;
    // With lo 600 and hi 1000, the minimum is 600 - 400/20 = 580. The maximum is 1000 + 420/20 =
    // 1021, so the top margin is slightly wider.
    axis.minimum = lo - (hi - lo) / kAxisMargin;
    // The upper margin is measured from the already lowered minimum.
    axis.maximum = hi + (hi - axis.minimum) / kAxisMargin;
    // A constant channel spans nothing: one unit either side puts its point mid-chart.
    if (axis.maximum == axis.minimum) {
        axis.minimum -= kFlatChannelMargin;
        axis.maximum += kFlatChannelMargin;
    }
    return axis;
}

PoincareExportLayout PoincareExportLayoutOf(int filterIndex) {
    // Filter indices 1 to 3 map directly onto the enum's values; any other index falls back to
    // Indices.
    if (filterIndex < 1 || filterIndex > 3) return PoincareExportLayout::Indices;
    return static_cast<PoincareExportLayout>(filterIndex);
}

}  // namespace zelt
