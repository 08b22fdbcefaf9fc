// The choices of the FFT window that outlive a window: kept at module level, read from the
// common set whenever a window applies its settings, and written back as they change, so they
// travel between windows and, through the common-set file, between sessions.
#pragma once

#include <cstdint>

#include "model/Variable.h"
#include "spectral/SpectralViewState.h"

namespace zelt {

inline constexpr int FftWindowCount = 12;  // list index 0..11
// The FFTAutoScale entry of the frequency axis (entries 0..2: the three spectrum types).
inline constexpr int FftFrequencyAutoScale = 3;

struct FftWindowState : SpectralViewState {
    int spectrumType = 1;  // 1 amplitude, 2 RMS, 3 power
    int windowIndex = 0;   // window function, list index 0..11
    int logType = 1;       // 1 or 2; no effect on the linear spectrum
    bool dcFlag = true;    // kept and written back; the mean is removed in every case
    int logSpan = 0;       // 0..3; no effect on the linear spectrum
    bool showBars = false;
    bool showLine = true;
    bool smoothed = false;
    int smoothIndex = 10;  // half-width L of the smoothing, spectral points
    int areaSource = 0;    // 0: bands from the spectrum, 1: from the smoothed spectrum
};

// The one state of the program's FFT windows.
FftWindowState& FftState();

// Common-set slots of the window; the slots both windows share are in spectralslot.
namespace fftslot {
inline constexpr int XMin = 9, XMax = 10;  // Hz × 100
inline constexpr int SpectrumType = 13, WindowIndex = 14, LinLog = 15, LogType = 16, DcFlag = 17,
                     LogSpan = 18;
inline constexpr int ShowBars = 19, ShowLine = 20;
inline constexpr int Smoothed = 41, SmoothIndex = 42, AreaSource = 43, ShowResults = 45;
inline constexpr int ExportFilter = 86, Normalized = 87, TableLeft = 88, TableTop = 89;
inline constexpr SpectralViewSlots View{XMin, XMax, Normalized, ShowResults};
}  // namespace fftslot

// The state as stored in the common set. Values outside their lists (a spectrum type outside
// 1..3, a window outside 0..11, a smoothing half-width below 1, an area source outside 0..1)
// are clamped into them.
FftWindowState FftStateFromCommonSet(const DisplaySet& common);

// Writes the state back into its slots (slot 15, lin/log, always 1).
void StoreFftStateInCommonSet(const FftWindowState& state, DisplaySet& common);

// What a window does when it applies its settings: the state from the common set, the grid
// flag from slot 37 (= 1), and slot 38 (horizontal cursor line) cleared.
void ApplyFftCommonSet(Variable& var);

}  // namespace zelt
