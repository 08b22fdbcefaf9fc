/*
 * Implements TSpectrum's bookkeeping and per-bin conversions. SetLength reallocates Re and Im, and
 * SetSampleTime derives span, sample rate and bin width from the sample time and length. The
 * conversion methods rewrite Re and Im in place between complex parts and magnitude with phase in
 * degrees. No field records which representation is current, so callers must apply each conversion
 * to the form it expects.
 */
#include "signal/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <string>

#include "common/Errors.h"
#include "signal/SpectrumMath.h"

namespace zelt {
namespace {

double Amplitude(double value) {
    return value;
}
double AmplitudeOfPower(double power) {
    return std::sqrt(power);
}
double AmplitudeOfRMS(double rms) {
    // Peak amplitude of a sine from its RMS: 1 RMS gives 1.4142136, the inverse of the 0.70710678
    // that ComplexToRMS applies.
    return rms * 1.4142136;
}

void CheckNotNegative(const double* values, int length) {
    // Throws before any bin changes, so a rejected SquareRoot or PowerToComplex leaves the data as
    // it was.
    if (std::any_of(values, values + length, [](double v) { return v < 0; })) throw EInvalidOp();
}

}  // namespace

TSpectrum::TSpectrum() = default;

void TSpectrum::SetLength(int n) {
    if (n == length_) return;
    if (n < 0) throw Error("Invalid memory size: " + std::to_string(n));
    // Frees the old arrays before allocating. If either allocation fails, the notifier runs and
    // the program ends, so a spectrum with only one array never remains.
    re_.reset();
    im_.reset();
    try {
        re_ = AllocateSamples(n);
        im_ = AllocateSamples(n);
    } catch (const std::bad_alloc&) {
        NotifyOutOfMemory(OutOfMemoryText(n, kSpectrumMemoryConsequence));
        EndProgramOutOfMemory();
    }
    // Scales the sample time by n over the old length so that Span (length / sample time) stays
    // the same. For example, 1024 bins at 1 s give span 1024; SetLength(2048) makes it 2 s, with
    // span still 1024 and bin width 0.5.
    if (length_ > 0) sampleTime_ = sampleTime_ / length_ * n;
    length_ = n;
    SetSampleTime(sampleTime_);
}

void TSpectrum::SetSampleTime(double t) {
    sampleTime_ = t;
    startFrequency_ = 0;
    if (t > 0 && length_ > 0) {
        span_ = length_ / t;
        // The sample rate is twice the span, and the bin width reduces to 1 / t whatever the
        // length.
        sampleRate_ = 2 * length_ / t;
        binWidth_ = span_ / length_;
    } else {
        span_ = sampleRate_ = binWidth_ = 0;
    }
}

void TSpectrum::SetPeakWidth(int width) {
    peakWidth_ = std::clamp(width, 2, 100);
}

void TSpectrum::Assign(const TSpectrum& source) {
    SetLength(source.length_);
    SetSampleTime(source.sampleTime_);
    // The start frequency and span are copied after SetSampleTime, so the source's values override
    // the ones just derived.
    startFrequency_ = source.startFrequency_;
    span_ = source.span_;
    maxValue_ = source.maxValue_;
    minValue_ = source.minValue_;
    AssignMarks(source);
}

void TSpectrum::CopyData(const TSpectrum& source) {
    const int count = std::min(length_, source.length_);
    // Self-copy and empty spectra do nothing. Only the first min(length) bins are copied, and the
    // rest of a longer target stays.
    if (count <= 0 || &source == this) return;
    std::copy_n(source.Re(), count, Re());
    std::copy_n(source.Im(), count, Im());
}

void TSpectrum::CalcMinMax() {
    if (length_ <= 0) {
        maxValue_ = minValue_ = 0;
        return;
    }
    // Only Re is scanned, so the extremes are those of whatever representation Re holds at the
    // time.
    const auto [low, high] = std::minmax_element(Re(), Re() + length_);
    minValue_ = *low;
    maxValue_ = *high;
}

void TSpectrum::SquareRoot() {
    CheckNotNegative(Re(), length_);
    for (int i = 0; i < length_; ++i) re_[i] = std::sqrt(re_[i]);
}

void TSpectrum::ScaleValues(double factor) {
    if (factor == 1) return;
    for (int i = 0; i < length_; ++i) re_[i] *= factor;
}

void TSpectrum::ScaleAll(double factor) {
    if (factor == 1) return;
    for (int i = 0; i < length_; ++i) {
        re_[i] *= factor;
        im_[i] *= factor;
    }
}

void TSpectrum::PolarToComplex(double (*magnitude)(double)) {
    for (int i = 0; i < length_; ++i) {
        const double a = magnitude(re_[i]);
        // Im holds the phase in degrees, and magnitude maps the stored Re value (amplitude, RMS or
        // power) to an amplitude before it is split.
        const double angle = im_[i] * kRadiansPerDegree;
        re_[i] = a * std::cos(angle);
        im_[i] = a * std::sin(angle);
    }
}

void TSpectrum::PowerToComplex() {
    CheckNotNegative(Re(), length_);
    PolarToComplex(AmplitudeOfPower);
}

void TSpectrum::AmplitudeToComplex() {
    PolarToComplex(Amplitude);
}

void TSpectrum::RMSToComplex() {
    PolarToComplex(AmplitudeOfRMS);
}

void TSpectrum::ComplexToPolar(bool squared) {
    for (int i = 0; i < length_; ++i) {
        const double re = re_[i];
        const double im = im_[i];
        // The analysis transforms the record in reverse order; for a real record this phase is
        // that of a sine at the first sample.
        const double phase = 450 - AngleDegrees(re, im) + 360.0 * i / (2.0 * length_);
        const double power = re * re + im * im;
        re_[i] = squared ? power : std::sqrt(power);
        im_[i] = ReducePhase(phase);
    }
}

void TSpectrum::ComplexToPower() {
    ComplexToPolar(true);
}

void TSpectrum::ComplexToAmplitude() {
    ComplexToPolar(false);
}

void TSpectrum::ComplexToRMS() {
    ComplexToAmplitude();
    ScaleValues(0.70710678);
}

void TSpectrum::ScaleByAngularFrequency(bool divide) {
    if (length_ <= 0) return;
    // With start 0 and span 1000 over 1000 bins, the step is 1 and bin 5 is scaled by 2 pi 5,
    // about 31.4. Only Re is scaled.
    const double step = (span_ - startFrequency_) / length_;
    for (int i = 0; i < length_; ++i) {
        const double omega = 2 * std::numbers::pi * step * i;
        // Bin 0 has omega 0 and is skipped, which avoids dividing by zero.
        if (omega == 0) continue;
        re_[i] = divide ? re_[i] / omega : re_[i] * omega;
    }
}

void TSpectrum::Integrate() {
    ScaleByAngularFrequency(true);
}

void TSpectrum::Differentiate() {
    ScaleByAngularFrequency(false);
}

void TSpectrum::ToDecibel(bool absolute, double base, double range) {
    // The scale takes maxValue_ as it stands, so CalcMinMax must run on the current values first
    // or the reference is stale.
    const DecibelScale decibel(absolute, maxValue_, range, base);
    for (int i = 0; i < length_; ++i) re_[i] = decibel(re_[i]);
}

}  // namespace zelt
