// The beat generator. Heart period and blood pressure carry a slow drift (minutes), a
// low-frequency (Mayer) wave near 0.1 Hz, a respiratory wave near 0.25 Hz and beat noise, and
// they are coupled beat by beat: a higher pressure lengthens the next interval (baroreflex), a
// longer interval fills the heart more (larger stroke volume) and lets the diastolic pressure
// fall further.
#include "samplegen/SyntheticRecording.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "samplegen/Random.h"

namespace zelt::samplegen {

namespace {

// A slowly wandering quantity: an Ornstein-Uhlenbeck process around 0 with the given standard
// deviation and time constant, stepped by the time between beats.
class SlowWander {
  public:
    SlowWander(double sd, double tau, Random& random)
        : sd_(sd), tau_(tau), value_(sd * random.Normal()) {}
    void Advance(double dt, Random& random) {
        double keep = std::exp(-dt / tau_);
        value_ = keep * value_ + sd_ * std::sqrt(1.0 - keep * keep) * random.Normal();
    }
    double value() const { return value_; }

  private:
    double sd_, tau_, value_;
};

// An oscillation whose frequency and amplitude wander slowly, as physiological rhythms do.
class Rhythm {
  public:
    Rhythm(double frequency, double frequencySd, double amplitudeSd, Random& random)
        : frequency_(frequency),
          phase_(2.0 * std::numbers::pi * random.Uniform()),
          frequencyWander_(frequencySd, 60.0, random),
          amplitudeWander_(amplitudeSd, 90.0, random) {}
    void Advance(double dt, Random& random) {
        phase_ += 2.0 * std::numbers::pi * (frequency_ + frequencyWander_.value()) * dt;
        phase_ = std::fmod(phase_, 2.0 * std::numbers::pi);
        frequencyWander_.Advance(dt, random);
        amplitudeWander_.Advance(dt, random);
    }
    // Unit-scale value; the amplitude never falls below a fifth of its mean.
    double value() const {
        return std::max(0.2, 1.0 + amplitudeWander_.value()) * std::sin(phase_);
    }

  private:
    double frequency_, phase_;
    SlowWander frequencyWander_, amplitudeWander_;
};

// Everything that evolves with time between beats.
struct Background {
    explicit Background(Random& r)
        : pressure(5.0, 400.0, r),
          interval(0.035, 300.0, r),
          strokeVolume(3.0, 500.0, r),
          compliance(0.06, 600.0, r),
          impedance(3.0, 600.0, r),
          contractility(1.0, 500.0, r),
          fluid(0.8, 900.0, r),
          mayer(0.1, 0.006, 0.3, r),
          breathing(0.25, 0.015, 0.2, r) {}

    void Advance(double dt, Random& r) {
        for (SlowWander* w :
             {&pressure, &interval, &strokeVolume, &compliance, &impedance, &contractility, &fluid})
            w->Advance(dt, r);
        mayer.Advance(dt, r);
        breathing.Advance(dt, r);
    }

    SlowWander pressure, interval, strokeVolume, compliance, impedance, contractility, fluid;
    Rhythm mayer, breathing;
};

// Decides which beats come early (premature beats) and makes the next interval a full
// compensatory pause, so the beat after it falls where the regular rhythm would have put it.
class EctopicRhythm {
  public:
    explicit EctopicRhythm(double probabilityPerBeat) : probability_(probabilityPerBeat) {}
    // Returns the interval to use and whether this beat is premature.
    std::pair<double, bool> Interval(double regular, Random& random) {
        if (pendingPause_ > 0) {
            double pause = pendingPause_;
            pendingPause_ = 0;
            return {pause, false};
        }
        if (random.Uniform() < probability_) {
            double early = 0.62 * regular;
            pendingPause_ = 2.0 * regular - early;
            return {early, true};
        }
        return {regular, false};
    }

  private:
    double probability_;
    double pendingPause_ = 0;
};

double Clamp(double value, double low, double high) {
    return std::clamp(value, low, high);
}

// Fills the haemodynamic values of a beat from its interval and the background.
void FillBeat(Beat& beat, const Background& bg, double meanInterval, Random& r) {
    double breath = bg.breathing.value();
    double relativeFill = beat.rri / meanInterval - 1.0;
    beat.hr = 60.0 / beat.rri;
    beat.dp = Clamp(75.0 + 0.6 * bg.pressure.value() + 2.5 * bg.mayer.value() + 0.6 * breath -
                        8.0 * relativeFill + 0.8 * r.Normal(),
                    35.0, 130.0);
    double sv =
        70.0 + bg.strokeVolume.value() + 35.0 * relativeFill - 2.0 * breath + 1.2 * r.Normal();
    if (beat.ectopic) sv *= 0.55;
    beat.sv = Clamp(sv, 15.0, 150.0);
    beat.ac = Clamp(1.55 + bg.compliance.value() - 0.004 * bg.pressure.value() + 0.015 * r.Normal(),
                    0.6, 3.0);
    double pulsePressure = beat.sv / beat.ac;
    beat.sp = beat.dp + pulsePressure;
    beat.mp = beat.dp + pulsePressure / 3.0 + 0.4 * r.Normal();
    beat.co = beat.hr * beat.sv / 1000.0;
    // Ejection time shortens with heart rate (about 1.7 ms per bpm) and lengthens with volume.
    beat.et =
        Clamp(0.413 - 0.0017 * beat.hr + 0.0008 * (beat.sv - 70.0) + 0.004 * r.Normal(), 0.12, 0.5);
    beat.pep =
        Clamp(0.100 + 0.0006 * (beat.dp - 75.0) - 0.0002 * (beat.hr - 70.0) + 0.003 * r.Normal(),
              0.05, 0.2);
    beat.pr = beat.mp / (beat.co * 1000.0 / 60.0);  // mmHg / (ml/s)
    beat.ai = Clamp(48.0 + bg.impedance.value() + 0.15 * (beat.mp - 90.0) + 1.2 * r.Normal(), 10.0,
                    150.0);
    beat.heather = Clamp(
        12.5 + bg.contractility.value() + 0.05 * (beat.sv - 70.0) + 0.5 * r.Normal(), 2.0, 40.0);
    beat.aci = Clamp(6.8 * beat.heather + 2.0 * r.Normal(), 10.0, 300.0);
    beat.vi = Clamp(45.0 + 0.5 * (beat.sv - 70.0) + 1.5 * r.Normal(), 5.0, 150.0);
    // A higher pressure stiffens the arteries: the pulse travels faster.
    beat.pt = Clamp(0.190 - 0.0012 * (beat.sp - 120.0) + 0.003 * r.Normal(), 0.08, 0.4);
    beat.tfc = Clamp(32.0 + bg.fluid.value() + 0.2 * r.Normal(), 10.0, 80.0);
}

}  // namespace

std::vector<Beat> GenerateBeats(const GeneratorOptions& options) {
    Random random(options.seed);
    Background background(random);
    const double mean = options.meanBeatInterval;
    const double scale = mean / 0.85;  // interval variability relative to a resting rhythm
    EctopicRhythm ectopics(options.ectopicsPerHour * mean / 3600.0);

    std::vector<Beat> beats;
    if (options.beatCount > 0) beats.reserve(static_cast<size_t>(options.beatCount));
    double time = 0;
    double previousSp = 120.0, pressureLevel = 120.0;
    double nextMarkerTime = options.markerEverySeconds;
    int markerCount = 0;
    for (long i = 0;; ++i) {
        if (options.beatCount > 0 && i >= options.beatCount) break;
        const double baroreflexGain = 0.008;  // s per mmHg
        double regular =
            mean +
            scale * (background.interval.value() + baroreflexGain * (previousSp - pressureLevel) +
                     0.030 * background.breathing.value() + 0.008 * random.Normal());
        Beat beat;
        auto [interval, premature] = ectopics.Interval(regular, random);
        beat.rri = std::round(Clamp(interval, 0.25, 2.5) * 1000.0) / 1000.0;
        beat.ectopic = premature;
        if (i > 0) {
            time += beat.rri;
            background.Advance(beat.rri, random);
        }
        if (options.beatCount <= 0 && time > options.durationSeconds) break;
        beat.time = time;
        FillBeat(beat, background, mean, random);
        if (options.markerEverySeconds > 0 && time >= nextMarkerTime) {
            beat.marker = ++markerCount;
            nextMarkerTime += options.markerEverySeconds;
        }
        // The reflex answers changes of pressure against its level over the last ~20 s.
        pressureLevel += (beat.sp - pressureLevel) * std::min(1.0, beat.rri / 20.0);
        previousSp = beat.sp;
        beats.push_back(beat);
    }
    return beats;
}

}  // namespace zelt::samplegen
