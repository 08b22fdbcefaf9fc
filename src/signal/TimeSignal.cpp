/*
 * Holds a real or complex sample buffer with its sample time and the rate and step derived from
 * it, and copies, interleaves, averages, scales, differentiates and integrates those samples.
 * SetLength is the one place that allocates; SetComplex and Assign go through it. It rescales the
 * sample time by the length ratio, so the step is kept and callers set any new sample time after
 * the length. Differentiate and Integrate run per block and take the samples around the block
 * edges from their arguments, Differentiate also handing its last two raw samples back for the
 * next block.
 */
#include "signal/TimeSignal.h"

#include <algorithm>
#include <new>
#include <string>

#include "common/Errors.h"
#include "signal/Spectrum.h"

namespace zelt {
namespace {

constexpr std::uint8_t kTimeSignalSortKey = 3;

// y[j] = (x[j] - x[j-2]) / (2 dt), continuing the previous block through last and prev.
void DifferentiatePart(double* x, int length, double dt, double& last, double& prev) {
    // A one-sample block only shifts the history and gives 0.
    if (length == 1) {
        prev = last;
        last = x[0];
        x[0] = 0;
        return;
    }
    // Checked after the one-sample case, which never divides.
    if (dt == 0) throw EZeroDivide();
    // The last two raw samples are kept for the next block. The loop runs from the end, so x[j-2]
    // is still raw when x[j] is computed. Example: x = [1, 2, 4, 7], dt = 0.5, last = prev = 0
    // gives [1, 2, 3, 5], with last = 7 and prev = 4.
    const double oldLast = x[length - 1];
    const double oldPrev = x[length - 2];
    for (int j = length - 1; j >= 2; --j) x[j] = (x[j] - x[j - 2]) / (2 * dt);
    x[1] = (x[1] - last) / (2 * dt);
    x[0] = (x[0] - prev) / (2 * dt);
    last = oldLast;
    prev = oldPrev;
}

// Running sum of the cells dt (x[i-1] + 4 x[i] + x[i+1]) / 6, with prev before the block and
// next after it.
void IntegratePart(double* x, int length, double dt, double prev, double next) {
    // A one-sample block gives 0 and ignores prev and next.
    if (length == 1) {
        x[0] = 0;
        return;
    }
    double before = prev;
    double sum = 0;
    // `before` keeps the raw sample, because x[i] is overwritten. Example: x = [6, 6, 6], dt = 1,
    // prev = next = 0: cells 5, 6, 5 give [5, 11, 16].
    for (int i = 0; i < length; ++i) {
        const double current = x[i];
        const double after = i == length - 1 ? next : x[i + 1];
        sum += dt * (before + 4 * current + after) / 6;
        x[i] = sum;
        before = current;
    }
}

}  // namespace

TTimeSignal::TTimeSignal() {
    SetMarkSortKeys(kTimeSignalSortKey);
}

void TTimeSignal::SetLength(int n) {
    // Negative lengths throw before anything is allocated or changed.
    if (n < 0) throw Error("Invalid memory size: " + std::to_string(n));
    // Allocate first, so that a failure leaves the signal as it was.
    SampleArray newRe;
    SampleArray newIm;
    try {
        // A buffer is replaced only when it is missing or the length changes, so SetLength with
        // the same length keeps the samples.
        if (!re_ || n != length_) newRe = AllocateSamples(n);
        if (complex_ && (!im_ || n != length_)) newIm = AllocateSamples(n);
    } catch (const std::bad_alloc&) {
        NotifyOutOfMemory(OutOfMemoryText(n, kTimeSignalMemoryConsequence));
        throw EOutOfMemory("Out of memory");
    }
    if (newRe) re_ = std::move(newRe);
    if (newIm) im_ = std::move(newIm);
    // Switching to real frees the imaginary buffer.
    if (!complex_) im_.reset();
    // Example: 1000 samples over 2 s set to 500 give 1 s, and the step stays 2 ms. From length 0
    // the sample time is kept as it is.
    if (length_ != 0) sampleTime_ = sampleTime_ / length_ * n;
    length_ = n;
    // Recomputes the rate and step for the new length.
    SetSampleTime(sampleTime_);
}

void TTimeSignal::SetSampleTime(double t) {
    // Values at or below 0 change nothing, including the derived rate and step.
    if (t <= 0) return;
    sampleTime_ = t;
    // The time span is reset to the sample time, so a different span must be set after this call.
    timeSpan_ = t;
    sampleRate_ = length_ > 0 ? length_ / t : 0;
    sampleStep_ = length_ > 0 ? t / length_ : 0;
}

void TTimeSignal::SetComplex(bool complex) {
    complex_ = complex;
    // Rerunning SetLength at the same length allocates or frees only the imaginary part.
    SetLength(length_);
}

void TTimeSignal::Assign(const TTimeSignal& source) {
    // complex_ comes first, so SetLength allocates the imaginary buffer. The time span and rate
    // are copied after SetSampleTime overwrites them, so the source's own values, such as a
    // millisecond span, are kept. No samples are copied.
    complex_ = source.complex_;
    SetLength(source.length_);
    SetSampleTime(source.sampleTime_);
    maxValue_ = source.maxValue_;
    minValue_ = source.minValue_;
    timeSpan_ = source.timeSpan_;
    meanRe_ = source.meanRe_;
    meanIm_ = source.meanIm_;
    sampleRate_ = source.sampleRate_;
    AssignMarks(source);
}

void TTimeSignal::CopyData(const TTimeSignal& source) {
    // Copies only the overlap; a longer target keeps its other samples, and Im is copied only when
    // both signals are complex.
    const int count = std::min(length_, source.length_);
    if (count <= 0) return;
    std::copy_n(source.Re(), count, Re());
    if (complex_ && source.complex_) std::copy_n(source.Im(), count, Im());
}

void TTimeSignal::CopyToTail(const TTimeSignal& source) {
    const int count = std::min(length_, source.length_);
    // Copied in reverse order: with length 4 and a 2-sample source, re[3] = s[0] and re[2] = s[1].
    for (int k = 0; k < count; ++k) re_[length_ - 1 - k] = source.re_[k];
    if (complex_ && source.complex_)
        for (int k = 0; k < count; ++k) im_[length_ - 1 - k] = source.im_[k];
}

void TTimeSignal::InterleaveFrom(const TTimeSignal& source) {
    if (!source.complex_ || complex_) return;
    // Limited by the target: a target of length 5 and a 4-sample source give 2 pairs, and the odd
    // last slot stays untouched.
    const int pairs = length_ < 2 * source.length_ ? length_ / 2 : source.length_;
    for (int i = 0; i < pairs; ++i) {
        re_[2 * i] = source.re_[i];
        re_[2 * i + 1] = source.im_[i];
    }
}

void TTimeSignal::InterleaveFromSpectrum(const TSpectrum& source) {
    if (complex_) return;
    const int pairs = length_ < 2 * source.Length() ? length_ / 2 : source.Length();
    for (int i = 0; i < pairs; ++i) {
        re_[2 * i] = source.Re()[i];
        re_[2 * i + 1] = source.Im()[i];
    }
}

void TTimeSignal::DeinterleaveFrom(const TTimeSignal& source) {
    if (source.complex_ || !complex_) return;
    // The reverse of InterleaveFrom: a source of 10 real values fills at most 5 complex samples.
    const int pairs = 2 * length_ < source.length_ ? length_ : source.length_ / 2;
    for (int i = 0; i < pairs; ++i) {
        re_[i] = source.re_[2 * i];
        im_[i] = source.re_[2 * i + 1];
    }
}

void TTimeSignal::Zero() {
    if (length_ <= 0) return;
    std::fill_n(Re(), length_, 0.0);
    if (complex_) std::fill_n(Im(), length_, 0.0);
}

void TTimeSignal::CalcMean() {
    meanRe_ = 0;
    meanIm_ = 0;
    if (length_ <= 0) return;
    double sum = 0;
    for (int i = 0; i < length_; ++i) sum += re_[i];
    meanRe_ = sum / length_;
    if (!complex_) return;
    sum = 0;
    for (int i = 0; i < length_; ++i) sum += im_[i];
    meanIm_ = sum / length_;
}

void TTimeSignal::RemoveMean() {
    for (int i = 0; i < length_; ++i) re_[i] -= meanRe_;
    if (complex_)
        for (int i = 0; i < length_; ++i) im_[i] -= meanIm_;
}

void TTimeSignal::CalcMinMax() {
    if (length_ <= 0) {
        minValue_ = maxValue_ = 0;
        return;
    }
    // Only the real part is considered.
    const auto [low, high] = std::minmax_element(Re(), Re() + length_);
    minValue_ = *low;
    maxValue_ = *high;
}

void TTimeSignal::Scale(double factor) {
    // A factor of 1 skips both passes.
    if (factor == 1) return;
    for (int i = 0; i < length_; ++i) re_[i] *= factor;
    if (complex_)
        for (int i = 0; i < length_; ++i) im_[i] *= factor;
}

void TTimeSignal::Differentiate(double& lastRe, double& lastIm, double& prevRe, double& prevIm) {
    if (length_ == 0) return;
    // dt is the sample step; with length 0 the call has already returned, so this never divides by
    // 0.
    const double dt = sampleTime_ / length_;
    DifferentiatePart(Re(), length_, dt, lastRe, prevRe);
    if (complex_) DifferentiatePart(Im(), length_, dt, lastIm, prevIm);
}

void TTimeSignal::Integrate(double prev, double nextRe, double nextIm) {
    if (length_ == 0) return;
    const double dt = sampleTime_ / length_;
    IntegratePart(Re(), length_, dt, prev, nextRe);
    // The imaginary part receives the same `prev` as the real part and its own `next`.
    if (complex_) IntegratePart(Im(), length_, dt, prev, nextIm);
}

}  // namespace zelt
