/*
 * Moves the view window of a SelectedRangeState and derives the range values from it. The zoom
 * commands set the view, the range times and the first and last samples, and PublishSelectedRange
 * must follow each of them to fill in the drawn samples, the counts and the segmentation flag.
 * Marker numbers are 1-based, so ZoomToMarkers subtracts 1 from them to get 0-based indices, as
 * SampleIndexAt does for times.
 */
#include "model/SelectedRange.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zelt {

RecordGrid GridOf(const Variable& v) {
    return {v.SampleStep, v.RecordDuration, v.ResampledCount};
}

MarkerPair MarkersOf(const Variable& v) {
    return {v.Marker1Seconds, v.Marker1Index, v.Marker2Seconds, v.Marker2Index};
}

// Example: 10 s at a step of 0.5 gives round(20) - 1 = 19.
int32_t SampleIndexAt(double seconds, double sampleStep) {
    return static_cast<int32_t>(std::nearbyint(seconds / sampleStep)) - 1;
}

void ShowWholeRecord(SelectedRangeState& range, const RecordGrid& grid) {
    range.ViewStart = 0;
    range.ViewEnd = grid.recordDuration;
    range.RangeFirstSample = 0;
    range.RangeLastSample = grid.resampledCount - 1;
    range.RangeStart = range.ViewStart;
    range.RangeEnd = range.ViewEnd;
}

ZoomRefusal ZoomToMarkers(SelectedRangeState& range, const MarkerPair& markers) {
    double from = markers.marker1Seconds;
    double to = markers.marker2Seconds;
    // Marker numbers count from 1; subtracting 1 gives the 0-based sample index.
    int32_t first = markers.marker1Index - 1;
    int32_t last = markers.marker2Index - 1;
    if (from > to) {
        std::swap(from, to);
        std::swap(first, last);
    }
    // Equal times would give an empty window; nothing in `range` has been written yet, so the
    // state stays as it was.
    if (!(from < to)) return ZoomRefusal::MaxBelowMin;
    range.ViewStart = from;
    range.ViewEnd = to;
    // A marker at sample number 0 would give index -1, so the index is held at 0.
    range.RangeFirstSample = std::max(first, 0);
    range.RangeLastSample = last;
    range.ZoomActive = 1;
    range.RangeStart = range.ViewStart;
    range.RangeEnd = range.ViewEnd;
    return ZoomRefusal::None;
}

void ZoomToWindow(SelectedRangeState& range, double from, double to, double sampleStep) {
    range.ZoomActive = 1;
    range.ViewStart = from;
    range.ViewEnd = to;
    range.RangeStart = range.ViewStart;
    range.RangeEnd = range.ViewEnd;
    // Example: a start of 0 s gives index -1, which is held at 0; a start of 10 s at a step of 0.5
    // gives 19.
    range.RangeFirstSample = std::max(0, SampleIndexAt(range.ViewStart, sampleStep));
    range.RangeLastSample = SampleIndexAt(range.ViewEnd, sampleStep);
}

namespace {

// Two segments must fit into the view; and a range that holds exactly one whole segment
// (counted from the first segment start inside the view) does not count as segmented.
bool TwoSegmentsFit(const SelectedRangeState& range) {
    const int32_t length = std::max(range.SegmentLength, 1);
    if (2.0 * length > range.ViewEnd - range.ViewStart) return false;
    const int32_t divisor = std::max(range.SegmentStepDivisor, 1);
    const int32_t step = std::max(length / divisor, 1);
    // The first multiple of step at or after the view start; a negative start counts from 0.
    const double firstStart = std::ceil(std::max(range.ViewStart, 0.0) / step) * step;
    const auto wholeSteps =
        static_cast<int64_t>(std::nearbyint(range.RangeEnd - firstStart)) / step;
    // Example: length 60 and divisor 2 give a step of 30; a view of 0..120 gives firstStart 0 and
    // 4 whole steps, so 4 - 2 + 1 = 3 and the range counts as segmented.
    return wholeSteps - divisor + 1 != 1;
}

}  // namespace

void PublishSelectedRange(SelectedRangeState& range, const RecordGrid& grid) {
    // While zoomed, the range times follow the view; unzoomed, the range times set earlier stay as
    // they are.
    if (range.ZoomActive == 1) {
        range.RangeStart = range.ViewStart;
        range.RangeEnd = range.ViewEnd;
    }
    range.SegmentationValid = TwoSegmentsFit(range) ? 1 : 0;
    range.DrawnFirstSample = range.RangeFirstSample;
    // A range ending inside the record keeps its own last sample. A range reaching the record end
    // is drawn to the last resampled sample, and its end is held at the duration.
    if (range.RangeEnd < grid.recordDuration) {
        range.DrawnLastSample = range.RangeLastSample;
        // Example: first sample 10 and last sample 19 give 10 samples.
        range.RangeSampleCount = range.RangeLastSample - range.RangeFirstSample + 1;
        range.RangeEndClamped = range.RangeEnd;
    } else {
        range.DrawnLastSample = grid.resampledCount - 1;
        range.RangeSampleCount = grid.resampledCount - range.RangeFirstSample;
        range.RangeEndClamped = grid.recordDuration;
    }
    range.HistSampleCount = range.RangeSampleCount;
}

bool SpectrumRangeLongEnough(const SelectedRangeState& range) {
    return range.RangeLastSample - range.RangeFirstSample > 63;
}

}  // namespace zelt
