#include "signal/Analysis.h"

namespace zelt {

TAnalysis::TAnalysis() = default;

TAnalysis::~TAnalysis() {
    if (mPoint_) mPoint_->RemoveFreeNotification(*this);
}

void TAnalysis::SetMPoint(TMeasuringPoint* point) {
    if (mPoint_ && mPoint_ != point) mPoint_->RemoveFreeNotification(*this);
    mPoint_ = point;
    pointSignal_ = point ? &point->TimeSignal() : nullptr;
    if (point) point->AddFreeNotification(*this);
}

void TAnalysis::Assign(const TAnalysis&) {}

void TAnalysis::Notification(TMeasuringPoint& point) {
    if (&point != mPoint_) return;
    point.RemoveFreeNotification(*this);
    mPoint_ = nullptr;
    pointSignal_ = nullptr;
}

}  // namespace zelt
