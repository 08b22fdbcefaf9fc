/*
 * Keeps the FFT window's lasting choices in one shared object and converts them to and from the
 * integer common set. FftStateFromCommonSet fills the shared part through
 * SpectralViewFromCommonSet with the FFT slots, then clamps each FFT-only slot into its list.
 * StoreFftStateInCommonSet writes the fields back, and ApplyFftCommonSet replaces the shared
 * object from a variable's common set and then updates the grid slots.
 */
#include "spectral/FftWindowState.h"

#include <algorithm>

namespace zelt {

FftWindowState& FftState() {
    // Function-local static: created on the first call and returned to every later caller, so all
    // FFT windows read and change this one object.
    static FftWindowState state;
    return state;
}

FftWindowState FftStateFromCommonSet(const DisplaySet& common) {
    using namespace fftslot;
    FftWindowState state;
    // Assigning through the base reference fills only the SpectralViewState part; the FFT fields
    // keep their defaults until they are set below.
    static_cast<SpectralViewState&>(state) = SpectralViewFromCommonSet(common, View);
    state.spectrumType = std::clamp(common[SpectrumType], 1, 3);
    state.windowIndex = std::clamp(common[WindowIndex], 0, FftWindowCount - 1);
    state.logType = common[LogType];
    state.dcFlag = common[DcFlag] != 0;
    state.logSpan = common[LogSpan];
    state.showBars = common[ShowBars] != 0;
    state.showLine = common[ShowLine] != 0;
    // Only exactly 1 counts as smoothed, where the other flags take any nonzero value; a stored 2
    // reads as off.
    state.smoothed = common[Smoothed] == 1;
    // A stored 0 or negative half-width becomes 1.
    state.smoothIndex = std::max(common[SmoothIndex], 1);
    state.areaSource = std::clamp(common[AreaSource], 0, 1);
    return state;
}

void StoreFftStateInCommonSet(const FftWindowState& state, DisplaySet& common) {
    using namespace fftslot;
    common[Smoothed] = state.smoothed ? 1 : 0;
    common[spectralslot::ShowAreas] = state.showAreas ? 1 : 0;
    common[SpectrumType] = state.spectrumType;
    common[WindowIndex] = state.windowIndex;
    common[LogSpan] = state.logSpan;
    common[AreaSource] = state.areaSource;
    common[DcFlag] = state.dcFlag ? 1 : 0;
    common[Normalized] = state.normalized ? 1 : 0;
    common[LinLog] = 1;
    common[LogType] = state.logType;
    common[ShowBars] = state.showBars ? 1 : 0;
    common[ShowLine] = state.showLine ? 1 : 0;
    common[ShowResults] = state.showResults ? 1 : 0;
}

void ApplyFftCommonSet(Variable& var) {
    // The whole state is rebuilt from the common set, so values held only in the static object and
    // not yet stored are replaced.
    FftState() = FftStateFromCommonSet(var.CommonSet);
    ApplySpectralGridSlots(var);
}

}  // namespace zelt
