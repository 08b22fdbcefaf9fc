/*
 * Converts the choices both spectrum windows share from the integer common set into a
 * SpectralViewState, taking the range, n.u. mode and results flag from the window's own slot
 * numbers and the areas and n.u. limit from fixed shared slots; ApplySpectralGridSlots updates the
 * two shared grid slots.
 */
#include "spectral/SpectralViewState.h"

namespace zelt {

SpectralViewState SpectralViewFromCommonSet(const DisplaySet& common,
                                            const SpectralViewSlots& slots) {
    SpectralViewState view;
    // Dividing by 100.0 keeps the fraction: a stored 15 gives 0.15 Hz, not 0.
    view.xMin = common[static_cast<std::size_t>(slots.xMin)] / 100.0;
    view.xMax = common[static_cast<std::size_t>(slots.xMax)] / 100.0;
    view.nuLowLimit = NuLimitFromSlot(common[spectralslot::NuLowLimit]);
    view.showAreas = common[spectralslot::ShowAreas] == 1;
    view.normalized = common[static_cast<std::size_t>(slots.normalized)] != 0;
    view.showResults = common[static_cast<std::size_t>(slots.showResults)] == 1;
    return view;
}

void ApplySpectralGridSlots(Variable& var) {
    // Only exactly 1 shows the grid; any other stored value hides it.
    var.SpectrumGridShown = var.CommonSet[spectralslot::Grid] == 1 ? 1 : 0;
    var.CommonSet[spectralslot::CrossHorizontal] = 0;
}

}  // namespace zelt
