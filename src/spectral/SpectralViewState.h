// The choices both spectrum windows keep alike: the fixed frequency range, n.u. mode, the band
// areas and tables, and the n.u. limit. Each window keeps them in its own common-set slots,
// except the band areas, the grid and the n.u. limit, whose slots the two windows share.
#pragma once

#include "model/BandLimitCheck.h"
#include "model/Variable.h"

namespace zelt {

struct SpectralViewState {
    double xMin = 0, xMax = 0;  // fixed frequency range, Hz
    bool normalized = false;
    bool showAreas = false;
    bool showResults = false;
    double nuLowLimit = 0;  // Hz
};

// Common-set slots both windows use.
namespace spectralslot {
inline constexpr int ShowAreas = 21, Grid = 37, CrossHorizontal = 38;
inline constexpr int NuLowLimit = kNuLimitSlot;  // Hz × 100000
}  // namespace spectralslot

// A window's own slots of the shared choices.
struct SpectralViewSlots {
    int xMin = 0, xMax = 0;  // Hz × 100
    int normalized = 0, showResults = 0;
};

// The shared choices as the common set stores them: areas and tables shown only for 1, n.u.
// mode for any value but 0.
SpectralViewState SpectralViewFromCommonSet(const DisplaySet& common,
                                            const SpectralViewSlots& slots);

// What a window does with the shared slots when it applies its settings: the grid flag from
// slot 37 (= 1), and slot 38 (horizontal cursor line) cleared.
void ApplySpectralGridSlots(Variable& var);

}  // namespace zelt
