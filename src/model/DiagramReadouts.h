// The read-outs beside the time diagrams: the values under the cross cursor and under the two
// markers, their difference, and the time texts of the view and the segment length. Times on
// a time diagram are seconds from the start of the record; in h:m:s mode they read as the
// time of day they reach ("0:5:0"), otherwise with one decimal.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/SelectedRange.h"

namespace zelt {

// The value of a resampled series at a time of the diagram: sample trunc(t / SampleStep), or
// 0 at and past the end of the record.
double ValueAtTime(std::span<const float> series, double seconds, const RecordGrid& grid);

// A marker fixed at a time of the diagram.
struct MarkerFix {
    int32_t sample = 0;    // round(t / SampleStep)
    double seconds = 0;    // sample * SampleStep
    double graph1 = 0;     // value under the marker in the upper diagram
    double graph2 = 0;     // and in the lower one
    double axisTime = 0;   // the time its label reads back as, in seconds
    std::string timeText;  // that label
};

MarkerFix FixMarker(double seconds, bool hms, const RecordGrid& grid, std::span<const float> graph1,
                    std::span<const float> graph2);

// What the marker read-outs hold since the last redraw; a marker not fixed since then counts
// with zeros.
struct MarkerReadout {
    double marker1Sample = 0, marker1Graph1 = 0, marker1Graph2 = 0;
    double marker2Sample = 0, marker2Graph1 = 0, marker2Graph2 = 0;
    double marker1AxisTime = 0, marker2AxisTime = 0;
};

void StoreMarker(MarkerReadout& readout, int marker, const MarkerFix& fix);

struct DifferenceTexts {
    std::string graph1;  // |marker 2 - marker 1| in the upper diagram
    std::string graph2;
    std::string time;  // marker 2 - marker 1
};

DifferenceTexts DifferenceOf(const MarkerReadout& readout, bool hms);

// A parameter value with two decimals, whole however long it is.
std::string ReadoutValueText(double value);
// A time of the diagram: h:m:s, or seconds with one decimal.
std::string DiagramTimeText(double seconds, bool hms);
// The time-segment length: h:m:s, or whole seconds.
std::string SegmentLengthText(int32_t seconds, bool hms);

}  // namespace zelt
