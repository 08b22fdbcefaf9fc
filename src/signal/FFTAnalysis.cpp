// Settings, window table and assignment of the FFT analysis.
#include "signal/FFTAnalysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <exception>

#include "common/Errors.h"
#include "signal/SignalErrors.h"
#include "signal/WindowFunctions.h"

namespace zelt {
namespace {

// Entry i is the decibel span for the TLogSpan enumerator with underlying value i; .at throws
// std::out_of_range past the seventh entry.
constexpr std::array<int, 7> kLogSpanDecibels = {30, 60, 90, 120, 150, 200, 350};
// Capping the factor at 2^30 keeps bit_ceil's result within int.
constexpr int kLargestZeroPadding = 1 << 30;

// Stores a new value of a setting and marks the analysis dirty; false when nothing changed.
template <typename T>
bool ChangeSetting(T& setting, T value, bool& dirty) {
    // An unchanged value returns false, so the caller neither marks the analysis dirty nor
    // recalculates.
    if (value == setting) return false;
    setting = value;
    dirty = true;
    return true;
}

}  // namespace

// Beta is derived from 40 dB to match the default sidelobeAtt_.
TFFTAnalysis::TFFTAnalysis() : kaiserBeta_(KaiserBetaFor(40)) {}

TFFTAnalysis::~TFFTAnalysis() = default;

void TFFTAnalysis::Recalculate() {
    if (autoCalculate_) AnalyzeData();
}

void TFFTAnalysis::SetTHDHarmonics(int harmonics) {
    thdHarmonics_ = std::max(harmonics, 2);
}

void TFFTAnalysis::SetLargestPeaks(int count) {
    largestPeaks_ = std::max(count, 0);
}

void TFFTAnalysis::SetTraceInterval(double percent) {
    traceInterval_ = std::clamp(percent, 0.0, 100.0);
}

void TFFTAnalysis::SetZeroPadding(int factor) {
    // The factor is rounded up through log2, which has no value below 0.
    if (factor < 0 || factor > kLargestZeroPadding) throw EInvalidOp();
    // Factor 0 gives 1 and 5 gives 8; a power of two stays as it is. This setter recalculates even
    // when the value is unchanged.
    zeroPadding_ =
        factor == 0 ? 1 : static_cast<int>(std::bit_ceil(static_cast<std::uint32_t>(factor)));
    Recalculate();
}

void TFFTAnalysis::SetAveraged(std::uint32_t count) {
    ChangeSetting(averaged_, count, dirty_);
}

void TFFTAnalysis::SetAveraging(TAveraging mode) {
    // Only a real change of mode restarts the averaged count.
    if (ChangeSetting(averaging_, mode, dirty_)) averaged_ = 0;
}

void TFFTAnalysis::SetExponentialDecay(int decay) {
    // The comparison uses the raw request before clamping, so asking for 0 while 1 is stored still
    // marks the analysis dirty.
    if (decay == exponentialDecay_) return;
    exponentialDecay_ = std::max(decay, 1);
    dirty_ = true;
}

void TFFTAnalysis::SetSpectrumType(TSpectrumType type) {
    if (!ChangeSetting(spectrumType_, type, dirty_)) return;
    averaged_ = 0;
    Recalculate();
}

void TFFTAnalysis::SetLogType(TLogType type) {
    if (ChangeSetting(logType_, type, dirty_)) Recalculate();
}

void TFFTAnalysis::SetLogSpan(TLogSpan span) {
    if (!ChangeSetting(logSpan_, span, dirty_)) return;
    logSpanDB_ = kLogSpanDecibels.at(static_cast<std::size_t>(span));
    Recalculate();
}

void TFFTAnalysis::SetDCDump(bool on) {
    if (ChangeSetting(dcDump_, on, dirty_)) Recalculate();
}

void TFFTAnalysis::SetScaleFactor(double factor) {
    if (ChangeSetting(scaleFactor_, factor, dirty_)) Recalculate();
}

void TFFTAnalysis::SetIntegration(TIntegration integration) {
    // No change check: every call recalculates.
    integration_ = integration;
    Recalculate();
}

void TFFTAnalysis::SetMPoint(TMeasuringPoint* point) {
    TAnalysis::SetMPoint(point);
}

void TFFTAnalysis::InstallWindowTable(TTimeWindow window, int length, double kaiserBeta,
                                      double sidelobeAtt) {
    // The table is built in full before anything is installed, so a throw from BuildWindowTable
    // leaves window_, the table and the gains unchanged. Only the three parameter-built windows
    // cache their gain; WindowGain reads the others from FixedWindowGain.
    const TimeWindowTable table = BuildWindowTable(window, length, kaiserBeta, sidelobeAtt);
    windowTable_.SetLength(length);
    std::copy(table.values.begin(), table.values.end(), windowTable_.Re());
    switch (window) {
        case TTimeWindow::wtCosineTappered:
            cosineTaperGain_ = table.gain;
            break;
        case TTimeWindow::wtKaiser:
            kaiserGain_ = table.gain;
            break;
        case TTimeWindow::wtChebyshev:
            chebyshevGain_ = table.gain;
            break;
        default:
            break;
    }
    window_ = window;
}

bool TFFTAnalysis::RefreshWindowTable(TTimeWindow window, const char* failureText) {
    if (!MPoint()) return false;
    const int length = PointSignal()->Length();
    // The same window at the same length needs no rebuild.
    if (window == window_ && windowTable_.Length() == length) return true;
    try {
        InstallWindowTable(window, length, kaiserBeta_, sidelobeAtt_);
    } catch (const std::exception&) {
        throw EFloatingPointErr(failureText);
    }
    return true;
}

void TFFTAnalysis::SetWindow(TTimeWindow window) {
    if (!RefreshWindowTable(window, "AmpltAnalysis.SetTimeWindow")) return;
    Recalculate();
}

void TFFTAnalysis::SetSidelobeAtt(double attenuation) {
    if (attenuation != sidelobeAtt_) {
        dirty_ = true;
        // Beta is computed from the clamped value. The table is rebuilt only for a Kaiser or
        // Chebyshev window on a bound point, and the new beta and attenuation are stored only
        // after that succeeds.
        const double clamped = ClampSidelobeAtt(attenuation);
        const double beta = KaiserBetaFor(clamped);
        const bool tableDepends =
            window_ == TTimeWindow::wtKaiser || window_ == TTimeWindow::wtChebyshev;
        if (MPoint() && tableDepends) {
            try {
                InstallWindowTable(window_, PointSignal()->Length(), beta, clamped);
            } catch (const std::exception&) {
                throw EFloatingPointErr("AmpltAnalysis.SetSidelobeAtt");
            }
        }
        kaiserBeta_ = beta;
        sidelobeAtt_ = clamped;
    }
    Recalculate();
}

double TFFTAnalysis::WindowGain() const {
    switch (window_) {
        case TTimeWindow::wtCosineTappered:
            return cosineTaperGain_;
        case TTimeWindow::wtKaiser:
            return kaiserGain_;
        case TTimeWindow::wtChebyshev:
            return chebyshevGain_;
        default:
            return FixedWindowGain(window_);
    }
}

void TFFTAnalysis::Assign(const TAnalysis& source) {
    // A source that is not an FFT analysis falls back to the base, which copies nothing.
    const auto* other = dynamic_cast<const TFFTAnalysis*>(&source);
    if (!other) {
        TAnalysis::Assign(source);
        return;
    }
    SetActive(other->Active());
    // The point is bound before SetSidelobeAtt and SetWindow so their tables are built for its
    // length. The window comes after the attenuation so a Kaiser or Chebyshev table uses the new
    // beta. Setters that recalculate may run AnalyzeData when this object's AutoCalculate is on.
    SetMPoint(other->MPoint());
    resultSpectrum_.Assign(other->resultSpectrum_);
    SetSidelobeAtt(other->sidelobeAtt_);
    SetZeroPadding(other->zeroPadding_);
    SetSpectrumType(other->spectrumType_);
    SetLogType(other->logType_);
    // Copied directly, without the decibel conversion that SetLogarithmic performs.
    logarithmic_ = other->logarithmic_;
    SetLogSpan(other->logSpan_);
    SetDCDump(other->dcDump_);
    SetScaleFactor(other->scaleFactor_);
    SetAveraging(other->averaging_);
    SetAverages(other->averages_);
    SetIntegration(other->integration_);
    SetExponentialDecay(other->exponentialDecay_);
    SetWindow(other->window_);
    SetTraceInterval(other->traceInterval_);
    SetPeakTrace(other->peakTrace_);
    SetTHDHarmonics(other->thdHarmonics_);
    SetTHD(other->thd_);
    SetTHDNoise(other->thdNoise_);
    SetLargestPeaks(other->largestPeaks_);
    SetInterpolation(other->interpolation_);
}

}  // namespace zelt
