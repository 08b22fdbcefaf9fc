// The base of the analysis components: binds an analysis to a measuring point.
//
// Lifetime: the analysis does not own its point. Binding registers the analysis with the point;
// when the point is destroyed first, the analysis is told and drops it (MPoint becomes null);
// when the analysis is destroyed first, it unregisters itself.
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

    // The bound point is going away.
    void Notification(TMeasuringPoint& point);

  protected:
    TAnalysis();
    // The time signal of MPoint, taken when the point is bound.
    TTimeSignal* PointSignal() const { return pointSignal_; }

    bool dirty_ = true;
    bool active_ = true;

  private:
    TMeasuringPoint* mPoint_ = nullptr;
    TTimeSignal* pointSignal_ = nullptr;
};

}  // namespace zelt
