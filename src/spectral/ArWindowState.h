// The choices of the autoregressive window that outlive a window: kept at module level, read
// from the common set whenever a window applies its settings, and written back as they change.
#pragma once

#include "model/Variable.h"
#include "spectral/SpectralViewState.h"

namespace zelt {

struct ArWindowState : SpectralViewState {
    int modelOrder = 10;  // as chosen, 1..100; a fit uses at most the samples less one
};

// The one state of the program's autoregressive windows.
ArWindowState& ArState();

// Common-set slots of the window; the slots both windows share are in spectralslot.
namespace arslot {
inline constexpr int Normalized = 60;
inline constexpr int YAutomatic = 71, XAutomatic = 77;
inline constexpr int XMin = 78, XMax = 79;  // Hz × 100
inline constexpr int ModelOrder = 80, ShowResults = 81, TableLeft = 82, TableTop = 83;
inline constexpr int ExportFilter = 85;
inline constexpr SpectralViewSlots View{XMin, XMax, Normalized, ShowResults};
}  // namespace arslot

// The state as stored in the common set; an order outside 1..100 is clamped into it.
ArWindowState ArStateFromCommonSet(const DisplaySet& common);

// What a window does when it applies its settings: the state from the common set, the grid
// flag from slot 37 (= 1), and slot 38 (horizontal cursor line) cleared.
void ApplyArCommonSet(Variable& var);

}  // namespace zelt
