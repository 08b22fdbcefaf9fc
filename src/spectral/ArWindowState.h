// The choices of the autoregressive window that outlive a window: kept at module level, read
// from the common set whenever a window applies its settings, and written back as they change.
#pragma once

#include "model/BandLimitCheck.h"
#include "model/Variable.h"

namespace zelt {

struct ArWindowState {
    double xMin = 0, xMax = 0;  // fixed frequency range, Hz
    bool normalized = false;
    bool showAreas = false;
    bool showResults = false;
    int modelOrder = 10;    // as chosen, 1..100; a fit uses at most the samples less one
    double nuLowLimit = 0;  // Hz
};

// The one state of the program's autoregressive windows.
ArWindowState& ArState();

// Common-set slots of the window.
namespace arslot {
inline constexpr int ShowAreas = 21, Grid = 37, CrossHorizontal = 38, Normalized = 60;
inline constexpr int NuLowLimit = kNuLimitSlot;
inline constexpr int YAutomatic = 71, XAutomatic = 77;
inline constexpr int XMin = 78, XMax = 79;  // Hz × 100
inline constexpr int ModelOrder = 80, ShowResults = 81, TableLeft = 82, TableTop = 83;
inline constexpr int ExportFilter = 85;
}  // namespace arslot

// The state as stored in the common set; an order outside 1..100 is clamped into it.
ArWindowState ArStateFromCommonSet(const DisplaySet& common);

// What a window does when it applies its settings: the state from the common set, the grid
// flag from slot 37 (= 1), and slot 38 (horizontal cursor line) cleared.
void ApplyArCommonSet(Variable& var);

}  // namespace zelt
