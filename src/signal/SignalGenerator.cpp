/*
 * Generates test signals into the time signal of the bound measuring point. Setters go through
 * Store, which marks the generator dirty. ProcessData checks the point, re-initializes the noise
 * sources when dirty, and Generate fills Length samples by signal type. Sample indices add
 * sampleCounter_, which in real-time mode advances by each block's length so that successive
 * blocks continue one waveform, and which stays 0 otherwise. Any exception inside ProcessData sets
 * the error flag and dirty_ before it is rethrown.
 */
#include "signal/SignalGenerator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <utility>

#include "common/Errors.h"
#include "signal/SignalErrors.h"

namespace zelt {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::int32_t kLargestSampleCounter = 2000000000;
constexpr unsigned kSeedRange = 2000;

}  // namespace

// Seeds the engine from random_device; component 1 starts at frequency 1 and amplitude 1, so a new
// generator passes ProcessData's all-zero check.
TSignal::TSignal() : seeds_(std::random_device{}()) {
    components_[0].frequency = 1.0;
    components_[0].amplitude = 1.0;
}

const TSignal::SineComponent& TSignal::Component(int component) const {
    // Components are numbered 1 to 3 and stored at 0 to 2.
    if (component < 1 || component > 3) throw EEntryInvalid("No such signal component!");
    return components_[component - 1];
}

TSignal::SineComponent& TSignal::Component(int component) {
    // Reuses the const overload's range check and casts the const back off.
    return const_cast<SineComponent&>(std::as_const(*this).Component(component));
}

template <typename T>
void TSignal::Store(T& setting, T value) {
    setting = value;
    dirty_ = true;
}

void TSignal::SetRealTime(bool on) {
    if (on == realTime_) return;
    realTime_ = on;
    // The counter restarts only when the mode actually changes.
    sampleCounter_ = 0;
    dirty_ = true;
}

void TSignal::SetAdjustPhase(bool on) {
    Store(adjustPhase_, on);
}

void TSignal::SetFDV(double divider) {
    // A zero divider would put a zero into every sine argument's denominator n·FDV, so it is
    // stored as 1.
    Store(fdv_, divider == 0 ? 1.0 : divider);
}

void TSignal::SetSF(int component, double frequency) {
    Store(Component(component).frequency, frequency);
}

void TSignal::SetSP(int component, double degrees) {
    Store(Component(component).phase, degrees);
}

void TSignal::SetSA(int component, double amplitude) {
    Store(Component(component).amplitude, amplitude);
}

void TSignal::SetDC(int component, double offset) {
    Store(Component(component).offset, offset);
}

void TSignal::SetHarmonic(bool on) {
    Store(harmonic_, on);
}

void TSignal::SetSignalType(TSignalType type) {
    Store(signalType_, type);
}

unsigned TSignal::RandomSeed() {
    // Seeds fall in 0..1999.
    return std::uniform_int_distribution<unsigned>(0, kSeedRange - 1)(seeds_);
}

void TSignal::Initialize() {
    const double low = DC(1);
    const double high = DC(2);
    if (signalType_ == TSignalType::stRandomNoise) {
        // A uniform range needs two different bounds and a Gaussian a positive deviation;
        // otherwise the source is left as it was and the error flag is set.
        if (low != high)
            nspdRandUniInit(RandomSeed(), low, high, uniform_);
        else
            parameterError_ = true;
    } else if (signalType_ == TSignalType::stGaussNoise) {
        // DC1 is the mean, DC2 the standard deviation.
        if (high > 0)
            nspdRandGausInit(RandomSeed(), low, high, gauss_);
        else
            parameterError_ = true;
    }
}

void TSignal::ProcessData() {
    if (!Active()) return;
    double* x = nullptr;
    int n = 0;
    try {
        if (!MPoint()) throw EEntryInvalid("TimeSignal = nil!");
        TTimeSignal& signal = *PointSignal();
        const double sampleTime = signal.SampleTime();
        n = signal.Length();
        if (sampleTime == 0) throw EEntryInvalid("Sample time is zero!");
        if (n == 0) throw EEntryInvalid("Time signal length is zero!");
        // Returning here leaves dirty_, parameterError_ and the counter as they were.
        if (!MPoint()->Active() || (SF(1) == 0 && DC(1) == 0)) return;
        if (dirty_) Initialize();
        x = signal.Re();
        Generate(x, n, sampleTime);
    } catch (...) {
        parameterError_ = true;
        dirty_ = true;
        throw;
    }
    parameterError_ = false;
    dirty_ = false;
    if (realTime_) {
        // Wraps to 0 before the counter would pass 2000000000: with n = 2048, any counter above
        // 1999997952 resets.
        sampleCounter_ = sampleCounter_ > kLargestSampleCounter - n ? 0 : sampleCounter_ + n;
    } else {
        sampleCounter_ = 0;
    }
    // Adds a fixed offset to the middle sample, after the waveform has been written.
    if (adjustPhase_) x[n / 2] += 0.001;
}

void TSignal::Generate(double* x, int n, double sampleTime) {
    switch (signalType_) {
        case TSignalType::stSine:
            Sines(x, n, sampleTime);
            break;
        case TSignalType::stImpuls:
            Impulses(x, n, sampleTime);
            break;
        case TSignalType::stTriangle:
            Periodic(x, n, sampleTime, false);
            break;
        case TSignalType::stSquare:
            Periodic(x, n, sampleTime, true);
            break;
        case TSignalType::stChirp:
            Chirp(x, n, sampleTime);
            break;
        case TSignalType::stMultiply:
            Products(x, n, sampleTime);
            break;
        case TSignalType::stDelta:
        case TSignalType::stCenteredDelta:
            std::fill_n(x, n, 0.0);
            // The delta sits at sample 0 and the centered delta at n / 2, with a height of
            // n·SA(1)/2: n = 1024 and SA(1) = 1 give 512.
            x[signalType_ == TSignalType::stDelta ? 0 : n / 2] = n * SA(1) / 2;
            break;
        case TSignalType::stRandomNoise:
        case TSignalType::stGaussNoise:
            Noise(x, n);
            break;
    }
}

// sin(2 pi f t + phase) at sample (j + counter), t = sample * T / n, f divided by FDV.
double TSignal::SineTerm(const SineComponent& component, double frequency, std::int64_t sample,
                         int n, double sampleTime) const {
    // For n = 1024, T = 1 s, f = 10 and FDV 1, the argument grows by 2π·10/1024 per sample, giving
    // ten cycles across the record; the phase is taken in degrees.
    return std::sin(kPi * (2 * sampleTime * frequency * static_cast<double>(sample) / (n * fdv_) +
                           component.phase / 180));
}

void TSignal::Sines(double* x, int n, double sampleTime) const {
    const double offset = DC(1) + DC(2) + DC(3);
    for (int j = 0; j < n; ++j) {
        const std::int64_t sample = std::int64_t{j} + sampleCounter_;
        double sum = offset;
        for (int k = 0; k < 3; ++k) {
            const SineComponent& c = components_[k];
            // In harmonic mode, component k runs at k times component 1's frequency and keeps its
            // own amplitude and phase.
            const double frequency = harmonic_ ? (k + 1) * components_[0].frequency : c.frequency;
            sum += c.amplitude * SineTerm(c, frequency, sample, n, sampleTime);
        }
        x[j] = sum;
    }
}

void TSignal::Impulses(double* x, int n, double sampleTime) {
    // A zero frequency would make u zero for every sample, so it is replaced; through SetSF this
    // also stores 1 and marks the generator dirty.
    for (int k = 1; k <= 3; ++k)
        if (SF(k) == 0) SetSF(k, 1.0);
    const double offset = DC(1) + DC(2) + DC(3);
    // Sample 0 gets neither the quotient nor the offset; with the counter at 0, its u would be 0.
    x[0] = 0;
    for (int j = 1; j < n; ++j) {
        const std::int64_t sample = std::int64_t{j} + sampleCounter_;
        double sum = offset;
        for (const SineComponent& c : components_) {
            // sin(u) / u with u the sine's argument without its phase.
            const double u =
                kPi * 2 * sampleTime * c.frequency * static_cast<double>(sample) / (n * fdv_);
            sum += c.amplitude * SineTerm(c, c.frequency, sample, n, sampleTime) / u;
        }
        x[j] = sum;
    }
}

void TSignal::Periodic(double* x, int n, double sampleTime, bool square) const {
    const double amplitude = SA(1);
    for (int j = 0; j < n; ++j) {
        const double sample = static_cast<double>(std::int64_t{j} + sampleCounter_);
        const double theta = 360 * SF(1) * sampleTime * sample / n + SP(1);
        // Whole turns taken off downwards, so that a negative phase lands in 0..360 too.
        const double phi = theta - 360 * std::floor(theta / 360);
        if (square) {
            // Only the square wave adds DC(1).
            x[j] = (phi < 180 ? amplitude : -amplitude) + DC(1);
        } else if (phi < 90) {
            x[j] = amplitude * phi / 90;
        } else if (phi < 270) {
            x[j] = amplitude * (2 - phi / 90);
        } else {
            x[j] = amplitude * (phi / 90 - 4);
        }
    }
}

void TSignal::Chirp(double* x, int n, double sampleTime) const {
    // The sweep repeats every m samples over the time it takes.
    std::int64_t m = n;
    double sweepTime = sampleTime;
    if (SA(3) != 0) {
        // SA(3) sets the sweep length as a fraction of the record: n = 1024 and SA(3) = 0.5 give m
        // = 512, so the sweep runs twice per record over half the time.
        const double samples = std::nearbyint(n * SA(3));
        // No whole number of samples (not a number, or beyond any count): nothing to sweep.
        if (!(std::abs(samples) < 1e18)) throw EInvalidOp();
        m = static_cast<std::int64_t>(samples);
        sweepTime = sampleTime * SA(3);
    }
    if (m < 1) throw EZeroDivide();
    const double span = static_cast<double>(m);
    // The phase u·(g + h·u/2) has a slope of g + h·u per sample, so it starts at SF(1)'s rate and
    // reaches SF(2)'s at u = m; the amplitude moves linearly from SA(1) to SA(2).
    const double g = sweepTime * 2 * kPi * SF(1) / span;
    const double h = sweepTime * (SF(2) - SF(1)) * 2 * kPi / (span * span);
    for (int j = 0; j < n; ++j) {
        // The modulo restarts the sweep every m samples, counting on from the real-time counter.
        const double u = static_cast<double>((std::int64_t{j} + sampleCounter_) % m);
        x[j] = std::sin(u * (g + h * u / 2)) * ((span - u) * SA(1) + u * SA(2)) / span + DC(1);
    }
}

void TSignal::Products(double* x, int n, double sampleTime) const {
    const SineComponent& first = components_[0];
    const SineComponent& second = components_[1];
    const bool secondPresent = second.amplitude != 0 && second.frequency != 0;
    const bool firstPresent = first.amplitude != 0 && first.frequency != 0;
    for (int j = 0; j < n; ++j) {
        const std::int64_t sample = std::int64_t{j} + sampleCounter_;
        const double s1 = first.amplitude * SineTerm(first, first.frequency, sample, n, sampleTime);
        const double s2 =
            second.amplitude * SineTerm(second, second.frequency, sample, n, sampleTime);
        // When both are present, s1·s2 + s1 + s2 equals (1 + s1)(1 + s2) - 1; a missing component
        // leaves the other one alone.
        if (!secondPresent)
            x[j] = s1;
        else if (firstPresent)
            x[j] = s1 * s2 + s1 + s2;
        else
            x[j] = s2;
    }
}

void TSignal::Noise(double* x, int n) {
    if (signalType_ == TSignalType::stRandomNoise) {
        // Invalid parameters return without writing, leaving x as it was.
        if (DC(1) == DC(2)) return;
        // Outside real-time mode each block re-seeds, so blocks are independent; in real time the
        // stream continues from the last block.
        if (!realTime_) nspdRandUniInit(RandomSeed() / 7, DC(1), DC(2), uniform_);
        nspdbRandUni(uniform_, x, n);
    } else {
        if (DC(2) <= 0) return;
        if (!realTime_) nspdRandGausInit(RandomSeed(), DC(1), DC(2), gauss_);
        nspdbRandGaus(gauss_, x, n);
    }
}

}  // namespace zelt
