// How the time window of the time diagrams moves (whole record, zoom to the markers, a typed
// or kept zoom, unzoom) and the values of the selected range derived from it, which every
// analysis window reads at creation. Sample i of the resampled series lies at (i + 1) *
// SampleStep seconds, so the sample of a time t is round(t / SampleStep) - 1.
#pragma once

#include <cstdint>

#include "model/Variable.h"

namespace zelt {

// The resampled grid of the loaded recording.
struct RecordGrid {
    double sampleStep = 0.5;
    double recordDuration = 0;  // resampledCount * sampleStep
    int32_t resampledCount = 0;
};

RecordGrid GridOf(const Variable& v);

// The two markers as the mouse fixed them: sample number r = round(t / SampleStep) and its
// time r * SampleStep.
struct MarkerPair {
    double marker1Seconds = 0;
    int32_t marker1Index = 0;
    double marker2Seconds = 0;
    int32_t marker2Index = 0;
};

MarkerPair MarkersOf(const Variable& v);

// The sample index of a time on the grid: round(t / step) - 1, halves to even.
int32_t SampleIndexAt(double seconds, double sampleStep);

// The whole record in view: after drawing a recording and after Unzoom. ZoomActive stays as
// it is, so a redraw of the diagrams can restore the zoom afterwards.
void ShowWholeRecord(SelectedRangeState& range, const RecordGrid& grid);

enum class ZoomRefusal { None, MaxBelowMin };

// Zooms to the interval between the markers, in either order: times and sample indices are
// exchanged together, and the first sample is then kept at 0 or above. Two markers on the
// same sample would give an empty window, so that zoom is refused and nothing changes.
ZoomRefusal ZoomToMarkers(SelectedRangeState& range, const MarkerPair& markers);

// Zooms to from .. to seconds (the zoom dialog, and restoring a kept zoom).
void ZoomToWindow(SelectedRangeState& range, double from, double to, double sampleStep);

// The derived values of the range after every command that changes the view: the range
// times while zoomed, whether two whole time segments fit, the drawn samples, the sample
// counts and the end clamped to the record.
void PublishSelectedRange(SelectedRangeState& range, const RecordGrid& grid);

// The spectra need at least 65 samples in the range: last - first of 64 or more.
bool SpectrumRangeLongEnough(const SelectedRangeState& range);

}  // namespace zelt
