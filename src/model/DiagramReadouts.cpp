/*
 * Turns diagram times into sample indices, values and texts for the cursor and marker read-outs.
 * FixMarker snaps a time to a sample and reads both series; StoreMarker copies the result into
 * marker 1 or 2. DifferenceOf subtracts whatever the two markers last held.
 */
#include "model/DiagramReadouts.h"

#include <cmath>

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "common/TimeText.h"

namespace zelt {
namespace {

// The bottom axis labels seconds with the picture "###0.###"; a label read back is the time
// rounded to three decimals.
double SecondsLabelValue(double seconds) {
    // For example, 12.34567 formats as "12.346" and reads back as 12.346. Text the parser rejects
    // gives 0.
    return ParseDouble(FixedText(seconds, 3)).value_or(0.0);
}

double WholeSecondsOfDay(double seconds) {
    const TimeOfDay time = TimeOfDayOf(seconds);
    // Built from TimeOfDayOf's parts, so the axis time matches the h:m:s label.
    return time.hours * 3600.0 + time.minutes * 60.0 + time.seconds;
}

}  // namespace

double ValueAtTime(std::span<const float> series, double seconds, const RecordGrid& grid) {
    // The negated comparisons also send a NaN time and a zero or NaN step to 0, which avoids
    // dividing by zero.
    if (!(seconds < grid.recordDuration) || !(grid.sampleStep > 0)) return 0;
    // Truncation, unlike FixMarker's rounding: with a step of 0.5, t = 0.8 reads sample 1 here,
    // while the marker's sample is 2.
    const double point = std::trunc(seconds / grid.sampleStep);
    if (point < 0 || point >= static_cast<double>(series.size())) return 0;
    return series[static_cast<std::size_t>(point)];
}

MarkerFix FixMarker(double seconds, bool hms, const RecordGrid& grid, std::span<const float> graph1,
                    std::span<const float> graph2) {
    MarkerFix fix;
    fix.sample = static_cast<int32_t>(std::nearbyint(seconds / grid.sampleStep));
    fix.seconds = fix.sample * grid.sampleStep;
    fix.graph1 = ValueAtTime(graph1, seconds, grid);
    fix.graph2 = ValueAtTime(graph2, seconds, grid);
    // In h:m:s mode the axis time is the time of day from the label's parts. Otherwise it is the
    // three-decimal label value, shown with one decimal.
    if (hms) {
        fix.timeText = TimeOfDayText(seconds);
        fix.axisTime = WholeSecondsOfDay(seconds);
    } else {
        fix.axisTime = SecondsLabelValue(seconds);
        fix.timeText = FixedText(fix.axisTime, 1);
    }
    return fix;
}

void StoreMarker(MarkerReadout& readout, int marker, const MarkerFix& fix) {
    // Any marker number other than 1 fills marker 2's fields.
    if (marker == 1) {
        readout.marker1Sample = fix.sample;
        readout.marker1Graph1 = fix.graph1;
        readout.marker1Graph2 = fix.graph2;
        readout.marker1AxisTime = fix.axisTime;
    } else {
        readout.marker2Sample = fix.sample;
        readout.marker2Graph1 = fix.graph1;
        readout.marker2Graph2 = fix.graph2;
        readout.marker2AxisTime = fix.axisTime;
    }
}

DifferenceTexts DifferenceOf(const MarkerReadout& readout, bool hms) {
    // In seconds mode the time keeps its sign; in h:m:s mode it shows the magnitude. For example,
    // marker 1 at 10.0 and marker 2 at 7.5 give "-2.5".
    const double time = readout.marker2AxisTime - readout.marker1AxisTime;
    return {ReadoutValueText(std::fabs(readout.marker2Graph1 - readout.marker1Graph1)),
            ReadoutValueText(std::fabs(readout.marker2Graph2 - readout.marker1Graph2)),
            hms ? TimeOfDayText(std::fabs(time)) : FixedText(time, 1)};
}

std::string ReadoutValueText(double value) {
    return FixedText(value, 2);
}

std::string DiagramTimeText(double seconds, bool hms) {
    return hms ? TimeOfDayText(seconds) : FixedText(seconds, 1);
}

std::string SegmentLengthText(int32_t seconds, bool hms) {
    return hms ? TimeOfDayText(seconds) : std::to_string(seconds);
}

}  // namespace zelt
