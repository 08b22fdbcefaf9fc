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
    state.xMin = common[XMin] / 100.0;
    state.xMax = common[XMax] / 100.0;
    state.nuLowLimit = NuLimitFromSlot(common[NuLowLimit]);
    state.showAreas = common[ShowAreas] == 1;
    state.normalized = common[Normalized] != 0;
    state.showResults = common[ShowResults] == 1;
    state.modelOrder = std::clamp(common[ModelOrder], 1, ArMaxModelOrder);
    return state;
}

void ApplyArCommonSet(Variable& var) {
    ArState() = ArStateFromCommonSet(var.CommonSet);
    var.SpectrumGridShown = var.CommonSet[arslot::Grid] == 1 ? 1 : 0;
    var.CommonSet[arslot::CrossHorizontal] = 0;
}

}  // namespace zelt
