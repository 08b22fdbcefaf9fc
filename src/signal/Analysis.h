// The base of the analysis components: binds an analysis to a measuring point.
//
// Lifetime: the analysis does not own its points. Binding registers the analysis with a point;
// when the point is destroyed first, the analysis is told and drops every reference it holds to
// it (MPoint, and a further point of a derived analysis, become null); when the analysis is
// destroyed first, it unregisters itself.
#pragma once

#include "signal/MeasuringPoint.h"

namespace zelt {

class TAnalysis {
  public:
    TAnalysis(const TAnalysis&) = delete;
    TAnalysis& operator=(const TAnalysis&) = delete;
    virtual ~TAnalysis();

    bool Dirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    TMeasuringPoint* MPoint() const { return mPoint_; }
    virtual void SetMPoint(TMeasuringPoint* point);

    virtual void AnalyzeData() = 0;
    // Any analysis is accepted as a source; the base copies nothing.
    virtual void Assign(const TAnalysis& source);

    // A point the analysis refers to is going away.
    void Notification(TMeasuringPoint& point);

  protected:
    TAnalysis();
    // The time signal of MPoint, taken when the point is bound.
    TTimeSignal* PointSignal() const { return pointSignal_; }

    // Points a derived analysis holds besides MPoint: it reports them and lets them go when
    // they are destroyed.
    virtual bool HoldsOtherPoint(const TMeasuringPoint& point) const;
    virtual void ForgetOtherPoint(const TMeasuringPoint& point);
    // Moves a reference from `from` to `to`: registers with the new point and unregisters from
    // the old one unless the analysis still refers to it otherwise.
    void Rebind(TMeasuringPoint* from, TMeasuringPoint* to);
    // Unregisters from every point; a derived analysis with other points calls it from its
    // destructor.
    void ReleasePoints(TMeasuringPoint* other);

    bool dirty_ = true;
    bool active_ = true;

  private:
    TMeasuringPoint* mPoint_ = nullptr;
    TTimeSignal* pointSignal_ = nullptr;
};

}  // namespace zelt
