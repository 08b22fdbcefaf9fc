// The signal generator component: writes sines, sinc impulses, triangles, square waves, chirps,
// products of sines, deltas and noise into the time signal of its measuring point.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "signal/Analysis.h"
#include "signal/SignalTypes.h"
#include "signal/sigproc.h"

namespace zelt {

class TSignal : public TAnalysis {
  public:
    TSignal();

    // The last generation or seeding failed.
    bool ParameterError() const { return parameterError_; }
    // Continue the time axis from call to call; a change restarts it at sample 0.
    bool RealTime() const { return realTime_; }
    void SetRealTime(bool on);
    // Add 0.001 to the middle sample after generating.
    bool AdjustPhase() const { return adjustPhase_; }
    void SetAdjustPhase(bool on);
    // Frequency divider of the sine-based types; 0 is stored as 1.
    double FDV() const { return fdv_; }
    void SetFDV(double divider);
    // Component 1..3 (SF1..SF3, SP1.., SA1.., DC1..): frequency in Hz, phase in degrees,
    // amplitude and offset. An index outside 1..3 throws EEntryInvalid.
    double SF(int component) const { return Component(component).frequency; }
    void SetSF(int component, double frequency);
    double SP(int component) const { return Component(component).phase; }
    void SetSP(int component, double degrees);
    double SA(int component) const { return Component(component).amplitude; }
    void SetSA(int component, double amplitude);
    double DC(int component) const { return Component(component).offset; }
    void SetDC(int component, double offset);
    // Sine type: the three components at SF1, 2 SF1 and 3 SF1.
    bool Harmonic() const { return harmonic_; }
    void SetHarmonic(bool on);
    TSignalType SignalType() const { return signalType_; }
    void SetSignalType(TSignalType type);
    // The index of the first sample of the next block in real-time mode.
    std::int32_t SampleCounter() const { return sampleCounter_; }

    // Fills the point's samples. The point must have samples and a sample time, else
    // EEntryInvalid; any failure leaves ParameterError and Dirty set.
    void AnalyzeData() override { ProcessData(); }
    void ProcessData();
    // Seeds the noise generator of the noise types; parameters that make no noise set
    // ParameterError.
    void Initialize();

  private:
    struct SineComponent {
        double frequency = 0;
        double phase = 0;
        double amplitude = 0;
        double offset = 0;
    };
    const SineComponent& Component(int component) const;
    SineComponent& Component(int component);
    template <typename T>
    void Store(T& setting, T value);

    void Generate(double* x, int n, double sampleTime);
    double SineTerm(const SineComponent& component, double frequency, std::int64_t sample, int n,
                    double sampleTime) const;
    void Sines(double* x, int n, double sampleTime) const;
    void Impulses(double* x, int n, double sampleTime);
    void Periodic(double* x, int n, double sampleTime, bool square) const;
    void Chirp(double* x, int n, double sampleTime) const;
    void Products(double* x, int n, double sampleTime) const;
    void Noise(double* x, int n);
    unsigned RandomSeed();

    bool parameterError_ = false;
    bool realTime_ = false;
    bool adjustPhase_ = false;
    double fdv_ = 1.0;
    std::array<SineComponent, 3> components_;
    bool harmonic_ = false;
    TSignalType signalType_ = TSignalType::stSine;
    std::int32_t sampleCounter_ = 0;
    NspdRandUniState uniform_;
    NspdRandGausState gauss_;
    std::mt19937 seeds_;
};

}  // namespace zelt
