// Settings, points, window table and signal preparation of the time analysis.
#include "signal/TimeAnalysis.h"

#include <algorithm>

#include "signal/WindowFunctions.h"

namespace zelt {

// The initial beta matches the initial attenuation of 40 dB, so a window table built before any
// SetSidelobeAtt call agrees with SidelobeAtt.
TTimeAnalysis::TTimeAnalysis() : kaiserBeta_(KaiserBetaFor(40)) {}

TTimeAnalysis::~TTimeAnalysis() {
    ReleasePoints(sPoint_);
}

void TTimeAnalysis::SetSPoint(TMeasuringPoint* point) {
    TMeasuringPoint* old = sPoint_;
    sPoint_ = point;
    // The old point is saved before sPoint_ is overwritten so that Rebind receives both the point
    // being dropped and the new one.
    Rebind(old, point);
}

bool TTimeAnalysis::HoldsOtherPoint(const TMeasuringPoint& point) const {
    return &point == sPoint_;
}

void TTimeAnalysis::ForgetOtherPoint(const TMeasuringPoint& point) {
    if (&point == sPoint_) sPoint_ = nullptr;
}

void TTimeAnalysis::SetCorrTaps1(int taps) {
    if (!MPoint()) return;
    // The second tap is pulled below the first: Taps2 = 50 with a new Taps1 of 10 becomes 9.
    // Without SPoint that call changes nothing.
    corrTaps1_ = std::max(taps, 2);
    if (corrTaps2_ >= corrTaps1_) SetCorrTaps2(corrTaps1_ - 1);
}

void TTimeAnalysis::SetCorrTaps2(int taps) {
    if (!sPoint_) return;
    corrTaps2_ = std::max(taps, 0);
    // A value at or above the first tap is set one below it: 120 with Taps1 = 100 becomes 99.
    if (corrTaps2_ >= corrTaps1_) corrTaps2_ = std::max(corrTaps1_ - 1, 0);
}

void TTimeAnalysis::SetSidelobeAtt(double attenuation) {
    // An unchanged value returns early, so it does not set dirty_ and does not rebuild the table.
    if (attenuation == sidelobeAtt_) return;
    dirty_ = true;
    // Beta is derived from the clamped attenuation, so KaiserBeta and SidelobeAtt always describe
    // the same window.
    const double clamped = ClampSidelobeAtt(attenuation);
    kaiserBeta_ = KaiserBetaFor(clamped);
    sidelobeAtt_ = clamped;
    // Only the Kaiser and Chebyshev tables depend on the attenuation. The table is built before
    // windowTable_ is resized, so a build that throws leaves the old table.
    const bool tableDepends =
        window_ == TTimeWindow::wtKaiser || window_ == TTimeWindow::wtChebyshev;
    if (MPoint() && tableDepends) {
        const int length = PointSignal()->Length();
        const TimeWindowTable table = BuildWindowTable(window_, length, kaiserBeta_, sidelobeAtt_);
        windowTable_.SetLength(length);
        std::copy(table.values.begin(), table.values.end(), windowTable_.Re());
    }
}

void TTimeAnalysis::SetAveraging(TAveraging mode) {
    averaging_ = mode;
    // Forwarded so that the FFT analysis behind the cepstrum averages its spectra in the same way.
    cepstrumAnalysis_.SetAveraging(mode);
}

void TTimeAnalysis::SetAverages(int count) {
    // Any count other than 0 is ignored; Averages is only ever written by the cepstrum run.
    if (count != 0) return;
    ResetAveraging();
}

void TTimeAnalysis::ResetAveraging() {
    averages_ = 0;
    cepstrumAnalysis_.ResetAveraging();
}

void TTimeAnalysis::SetWindowSize(int size) {
    // Sizes below 8 become 8: 5 gives 8.
    windowSize_ = size > 7 ? size : 8;
}

void TTimeAnalysis::RefreshWindowTable(TTimeWindow window) {
    const int length = PointSignal()->Length();
    // The table is rebuilt either when the window changes or when the point's length has changed
    // since the last build.
    if (window == window_ && windowTable_.Length() == length) return;
    // Built before anything changes: a window that cannot be computed leaves the old one.
    const TimeWindowTable table = BuildWindowTable(window, length, kaiserBeta_, sidelobeAtt_);
    windowTable_.SetLength(length);
    std::copy(table.values.begin(), table.values.end(), windowTable_.Re());
    window_ = window;
}

void TTimeAnalysis::SetWindow(TTimeWindow window) {
    if (MPoint()) RefreshWindowTable(window);
}

void TTimeAnalysis::ApplyWindow() {
    // With no table built yet, the result is left unweighted.
    if (windowTable_.Length() == 0) return;
    if (MPoint()) RefreshWindowTable(window_);
    if (window_ == TTimeWindow::wtRectangular) return;
    // The result can be shorter than the table, for example a correlation of a few lags, so only
    // the common samples are weighted.
    const int count = std::min(windowTable_.Length(), resultData_.Length());
    const double* w = windowTable_.Re();
    double* re = resultData_.Re();
    for (int i = 0; i < count; ++i) re[i] *= w[i];
    if (!resultData_.Complex()) return;
    double* im = resultData_.Im();
    for (int i = 0; i < count; ++i) im[i] *= w[i];
}

void TTimeAnalysis::Prepare(TTimeSignal& target, const TTimeSignal& source) const {
    // Assign takes the layout and the marks; the samples come only from CopyData.
    target.Assign(source);
    target.CopyData(source);
    const auto removeMean = [&] {
        if (!removeDC_) return;
        target.CalcMean();
        target.RemoveMean();
    };
    // The mean is removed before any integration, so a constant offset does not integrate into a
    // ramp. It is removed again after each pass to drop the offset that pass adds.
    removeMean();
    const auto zeroFirst = [&target](int count) {
        const int n = std::min(count, target.Length());
        std::fill_n(target.Re(), n, 0.0);
        if (target.Complex()) std::fill_n(target.Im(), n, 0.0);
    };
    // The differentiation history starts at 0, so its first outputs are differences against zeros,
    // and zeroFirst then overwrites them.
    double lastRe = 0, lastIm = 0, prevRe = 0, prevIm = 0;
    switch (integration_) {
        case TIntegration::inNone:
            break;
        case TIntegration::inOnce:
            target.Integrate(0, 0, 0);
            removeMean();
            break;
        case TIntegration::inTwice:
            for (int pass = 0; pass < 2; ++pass) {
                target.Integrate(0, 0, 0);
                removeMean();
            }
            break;
        case TIntegration::diffOnce:
            // The first samples of a delayed central difference have no history.
            target.Differentiate(lastRe, lastIm, prevRe, prevIm);
            // Each pass reaches two samples back, so one pass leaves 2 samples and two passes
            // leave 4 without a real history.
            zeroFirst(2);
            break;
        case TIntegration::diffTwice:
            target.Differentiate(lastRe, lastIm, prevRe, prevIm);
            target.Differentiate(lastRe, lastIm, prevRe, prevIm);
            zeroFirst(4);
            break;
    }
}

void TTimeAnalysis::Assign(const TAnalysis& source) {
    // Any analysis that is not a time analysis is handed to the base class's Assign.
    const auto* other = dynamic_cast<const TTimeAnalysis*>(&source);
    if (!other) {
        TAnalysis::Assign(source);
        return;
    }
    // The points are set first: SetCorrTaps1 needs MPoint, SetCorrTaps2 needs SPoint and SetWindow
    // builds a table only with MPoint.
    SetSPoint(other->sPoint_);
    SetMPoint(other->MPoint());
    resultData_.Assign(other->resultData_);
    SetRemoveDC(other->removeDC_);
    SetAutoCorrType(other->autoCorrType_);
    SetCorrTaps1(other->corrTaps1_);
    SetCorrTaps2(other->corrTaps2_);
    // The attenuation is set before the window, so the table that SetWindow builds uses the copied
    // attenuation.
    SetSidelobeAtt(other->sidelobeAtt_);
    SetAveraging(other->averaging_);
    // Written directly, because SetAverages accepts only 0.
    averages_ = other->averages_;
    SetmSecs(other->mSecs_);
    SetScaleFactor(other->scaleFactor_);
    SetWindow(other->window_);
    SetTransform(other->transform_);
    SetIntegration(other->integration_);
    SetWindowSize(other->windowSize_);
}

}  // namespace zelt
