// A measuring point stands for one measuring channel: it owns the time signal a caller writes
// samples into and a spectrum sized to match. Analyses bind to a point (TAnalysis::SetMPoint)
// without owning it; a point that is destroyed lets every bound analysis go first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "signal/Spectrum.h"
#include "signal/TimeSignal.h"

namespace zelt {

class TAnalysis;

class TMeasuringPoint {
  public:
    TMeasuringPoint(const TMeasuringPoint&) = delete;
    TMeasuringPoint& operator=(const TMeasuringPoint&) = delete;
    virtual ~TMeasuringPoint();

    int Length() const { return length_; }
    virtual void SetLength(int value) = 0;
    // The duration of the whole time record in seconds, not the sample interval.
    double SampleTime() const { return sampleTime_; }
    virtual void SetSampleTime(double t) = 0;
    const std::string& SensorUnits() const { return sensorUnits_; }
    void SetSensorUnits(const std::string& units) { sensorUnits_ = units; }
    // An inactive point is skipped by every analysis.
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    bool Dirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }
    bool Complex() const { return complex_; }
    // Makes the time signal complex or real and sizes the point again.
    void SetComplex(bool complex);

    // Callers write samples 0..Length-1 into TimeSignal().Re() (and Im() when complex) after
    // setting Length; they must not resize it themselves.
    TTimeSignal& TimeSignal() { return *timeSignal_; }
    const TTimeSignal& TimeSignal() const { return *timeSignal_; }
    TSpectrum& Spectrum() { return *spectrum_; }
    const TSpectrum& Spectrum() const { return *spectrum_; }

    // Copies the settings and the descriptions of signal and spectrum, not their values.
    void Assign(const TMeasuringPoint& source);
    // Copies the values of signal and spectrum as far as the shorter of each pair reaches.
    void CopyData(const TMeasuringPoint& source);

    // Bound analyses register here so that the point's end reaches them.
    void AddFreeNotification(TAnalysis& analysis);
    void RemoveFreeNotification(TAnalysis& analysis);

  protected:
    TMeasuringPoint();

    int length_ = 0;
    double sampleTime_ = 0;
    std::string sensorUnits_;
    bool active_ = true;
    bool dirty_ = false;
    bool complex_ = false;
    std::unique_ptr<TSpectrum> spectrum_;
    std::unique_ptr<TTimeSignal> timeSignal_;

  private:
    std::vector<TAnalysis*> boundAnalyses_;
};

// The measuring point the program uses: lengths are powers of two.
class TSpectrumPoint : public TMeasuringPoint {
  public:
    TSpectrumPoint();
    ~TSpectrumPoint() override;

    // Rounds up to a power of two (at most 2^28, from a clamp at 200000000); 0 changes nothing
    // and a negative value throws EInvalidOp, leaving the point unchanged. The spectrum gets
    // Length bins for a complex point and Length / 2 (at least 1) for a real one.
    void SetLength(int value) override;
    // Stores any value; the time signal ignores one at or below 0.
    void SetSampleTime(double t) override;
};

}  // namespace zelt
