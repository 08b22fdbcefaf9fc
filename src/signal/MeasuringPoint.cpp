/*
 * Implements the measuring point. The base class keeps the settings and the analyses bound to it,
 * and TSpectrumPoint creates the time signal and the spectrum and sizes them together. Setters
 * that change the shape go through the virtual SetLength and SetSampleTime. This lets the derived
 * class keep the signal and the spectrum in step when Assign or SetComplex runs.
 */
#include "signal/MeasuringPoint.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "common/Errors.h"
#include "signal/Analysis.h"

namespace zelt {
namespace {

constexpr int kLargestRequestedLength = 200000000;

}  // namespace

TMeasuringPoint::TMeasuringPoint() = default;

TMeasuringPoint::~TMeasuringPoint() {
    // Notification unregisters the analysis, so work on a copy of the list.
    const auto bound = boundAnalyses_;
    for (TAnalysis* analysis : bound) analysis->Notification(*this);
}

void TMeasuringPoint::SetComplex(bool complex) {
    complex_ = complex;
    timeSignal_->SetComplex(complex);
    // Re-applying the length recomputes the spectrum's bin count for the new kind; at length 0
    // SetLength returns early and nothing is resized.
    SetLength(length_);
}

void TMeasuringPoint::Assign(const TMeasuringPoint& source) {
    SetLength(source.length_);
    SetSampleTime(source.sampleTime_);
    sensorUnits_ = source.sensorUnits_;
    active_ = source.active_;
    dirty_ = source.dirty_;
    complex_ = source.complex_;
    spectrum_->Assign(*source.spectrum_);
    timeSignal_->Assign(*source.timeSignal_);
}

void TMeasuringPoint::CopyData(const TMeasuringPoint& source) {
    timeSignal_->CopyData(*source.timeSignal_);
    spectrum_->CopyData(*source.spectrum_);
}

void TMeasuringPoint::AddFreeNotification(TAnalysis& analysis) {
    // A second registration of the same analysis is ignored, so the destructor notifies each
    // analysis once.
    if (std::find(boundAnalyses_.begin(), boundAnalyses_.end(), &analysis) == boundAnalyses_.end())
        boundAnalyses_.push_back(&analysis);
}

void TMeasuringPoint::RemoveFreeNotification(TAnalysis& analysis) {
    std::erase(boundAnalyses_, &analysis);
}

TSpectrumPoint::TSpectrumPoint() {
    spectrum_ = std::make_unique<TSpectrum>();
    timeSignal_ = std::make_unique<TTimeSignal>();
}

TSpectrumPoint::~TSpectrumPoint() = default;

void TSpectrumPoint::SetLength(int value) {
    // The length follows from log2 of the value, which has no value below 0.
    if (value < 0) throw EInvalidOp();
    if (value == 0) return;
    value = std::min(value, kLargestRequestedLength);
    // A value of 1000 becomes 1024, giving a real point 512 bins and a complex one 1024; anything
    // above the clamp ends at 2^28.
    const int length = static_cast<int>(std::bit_ceil(static_cast<std::uint32_t>(value)));
    timeSignal_->SetLength(length);
    spectrum_->SetLength(complex_ ? length : std::max(length / 2, 1));
    length_ = length;
}

void TSpectrumPoint::SetSampleTime(double t) {
    sampleTime_ = t;
    spectrum_->SetSampleTime(t);
    timeSignal_->SetSampleTime(t);
}

}  // namespace zelt
