/*
 * Holds the single module-level autoregressive state and rebuilds it from the common set: the
 * shared view fields through the window's slot set, then the model order.
 */
#include "spectral/ArWindowState.h"

#include <algorithm>

#include "spectral/ArBurg.h"

namespace zelt {

ArWindowState& ArState() {
    static ArWindowState state;
    return state;
}

ArWindowState ArStateFromCommonSet(const DisplaySet& common) {
    using namespace arslot;
    ArWindowState state;
    static_cast<SpectralViewState&>(state) = SpectralViewFromCommonSet(common, View);
    state.modelOrder = std::clamp(common[ModelOrder], 1, ArMaxModelOrder);
    return state;
}

void ApplyArCommonSet(Variable& var) {
    // The state is replaced whole, so anything in ArState() not stored in the common set is
    // dropped.
    ArState() = ArStateFromCommonSet(var.CommonSet);
    ApplySpectralGridSlots(var);
}

}  // namespace zelt
