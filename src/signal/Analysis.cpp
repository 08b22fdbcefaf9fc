/*
 * Keeps an analysis's point references in step with each point's free-notification registry.
 * SetMPoint stores the point and its time signal, then Rebind registers with the new point and
 * unregisters from the old one unless a derived analysis still holds it. Notification clears
 * whatever refers to a departing point, and the destructor unregisters.
 */
#include "signal/Analysis.h"

namespace zelt {

TAnalysis::TAnalysis() = default;

TAnalysis::~TAnalysis() {
    if (mPoint_) mPoint_->RemoveFreeNotification(*this);
}

bool TAnalysis::HoldsOtherPoint(const TMeasuringPoint&) const {
    return false;
}

void TAnalysis::ForgetOtherPoint(const TMeasuringPoint&) {}

void TAnalysis::Rebind(TMeasuringPoint* from, TMeasuringPoint* to) {
    if (to) to->AddFreeNotification(*this);
    if (!from || from == to) return;
    // An old point stays registered while MPoint or a derived analysis's other point still refers
    // to it.
    const bool stillHeld = from == mPoint_ || HoldsOtherPoint(*from);
    if (!stillHeld) from->RemoveFreeNotification(*this);
}

void TAnalysis::ReleasePoints(TMeasuringPoint* other) {
    if (other) other->RemoveFreeNotification(*this);
    if (mPoint_) mPoint_->RemoveFreeNotification(*this);
}

void TAnalysis::SetMPoint(TMeasuringPoint* point) {
    TMeasuringPoint* old = mPoint_;
    mPoint_ = point;
    pointSignal_ = point ? &point->TimeSignal() : nullptr;
    Rebind(old, point);
}

void TAnalysis::Assign(const TAnalysis&) {}

void TAnalysis::Notification(TMeasuringPoint& point) {
    // This drops the registration before the references themselves, so a second notice for the
    // same point cannot arrive.
    point.RemoveFreeNotification(*this);
    if (HoldsOtherPoint(point)) ForgetOtherPoint(point);
    if (&point != mPoint_) return;
    mPoint_ = nullptr;
    pointSignal_ = nullptr;
}

}  // namespace zelt
