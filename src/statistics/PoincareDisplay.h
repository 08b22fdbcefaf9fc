// What the Poincare plot window keeps in the settings: its show flags and point size in the
// common set, its colours and line widths in the display sets, its axis scales, and the
// export layout chosen last.
#pragma once

#include <cstdint>
#include <span>

#include "model/Variable.h"

namespace zelt {

inline constexpr int kPoincareSettingsPage = 9;  // "Scatterogram" page of the settings window

// Common-set slots of the window.
enum PoincareCommonSlot : int {
    kPoincarePointSizeSlot = 90,
    kPoincarePointsSlot = 91,
    kPoincareSlopeSlot = 92,  // line of identity and the cross line
    kPoincareGridSlot = 93,
    kPoincareCursorLineSlot = 94,  // horizontal line of the cross cursor
    kPoincareSDSlot = 96,
    kPoincareEllipseSlot = 97,
    kPoincareExportSlot = 98,  // filter index of the last export
};

// Display-set slots of the window.
enum PoincareDisplaySlot : int {
    kPoincarePlotBackSlot = 50,  // back wall, its brush and the legend
    kPoincarePanelSlot = 51,     // panel, chart background, gradient end
    kPoincareGradientStartSlot = 52,
    kPoincarePointFillSlot = 53,
    kPoincareTrendSlot = 54,   // line of identity and cross line
    kPoincareCursorSlot = 55,  // the cross cursor as it shows over the back wall
    kPoincareGridColourSlot = 56,
    kPoincareAxisSlot = 57,
    kPoincareGradientDirectionSlot = 58,
    kPoincareNoBackSlot = 59,
    kPoincareGradientVisibleSlot = 60,
    kPoincareWiderTrendSlot = 61,
    kPoincarePointBorderSlot = 63,
    kPoincareSD1Slot = 64,
    kPoincareSD2Slot = 65,
    kPoincareWiderSDSlot = 66,
    kPoincareEllipseColourSlot = 67,
    kPoincareWiderEllipseSlot = 68,
};

// One byte per flag, 1 shown and 0 hidden, as the frame's display-flag routine keeps them.
struct PoincareShowFlags {
    uint8_t points = 0;
    uint8_t slope = 0;  // line of identity and cross line
    uint8_t grid = 0;
    uint8_t cursorLine = 0;  // horizontal line of the cross cursor
    uint8_t sd = 0;          // both half-axes
    uint8_t ellipse = 0;
    bool operator==(const PoincareShowFlags&) const = default;
};

// A flag is set when its slot holds 1.
PoincareShowFlags ReadPoincareShowFlags(const DisplaySet& common);
// Each flag's slot := 1 when set, else 0.
void WritePoincareShowFlags(const PoincareShowFlags& flags, DisplaySet& common);

inline constexpr int kMinPointSize = 1;
inline constexpr int kMaxPointSize = 100;
// The point size of the common set, held to the range the spin edit offers.
int PoincarePointSize(const DisplaySet& common);

// Line widths, 2 when the slot's box is ticked, else 1.
struct PoincareLineWidths {
    int trend = 1, sd = 1, ellipse = 1;
    bool operator==(const PoincareLineWidths&) const = default;
};
PoincareLineWidths PoincareLineWidthsOf(const DisplaySet& set);

// The smallest and largest resampled value of a whole record, as the automatic scale takes
// them; 1e7 and 0 for a record without values.
struct ScaleLimits {
    double minimum = 0, maximum = 0;
    bool operator==(const ScaleLimits&) const = default;
};
ScaleLimits PoincareScaleLimits(std::span<const float> resampled);

// The range of both axes of a chart: the automatic limits widened by a twentieth below and,
// from the lowered minimum, a twentieth above (one unit either side for a constant channel); or
// the parameter's fixed scale.
ScaleLimits PoincareAxisLimits(bool automatic, ScaleLimits automaticLimits, ScaleLimits fixed);

// The three layouts of the text export, as the save dialog lists their filters.
enum class PoincareExportLayout { Indices = 1, Pairs = 2, PairsNoHeader = 3 };
// The layout of a filter index of the save dialog; the indices layout for any other index.
PoincareExportLayout PoincareExportLayoutOf(int filterIndex);

}  // namespace zelt
