// Time segments of the selected range and the beats each one takes. Segments are fixed by
// time alone, counted from beat 0: segment j covers j × step .. j × step + length seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zelt {

struct SegmentGrid {
    int64_t firstIndex = 0;  // the first segment j whose start is not before the range start
    int32_t count = 0;       // segments of the range
    int32_t step = 0;        // seconds from one segment start to the next
    int32_t length = 0;      // seconds

    double Start(int32_t segment) const { return static_cast<double>(firstIndex + segment) * step; }
    double End(int32_t segment) const { return Start(segment) + length; }
};

// The segments of `length` seconds, starting every length div divisor seconds, in
// rangeStart..rangeEnd: count = nint(rangeEnd - firstIndex × step) div step - divisor + 1,
// nint rounding halves to even. Nothing when the range cannot be segmented: a length or step
// below 1 second, or a range shorter than two lengths. The count may still be 1.
std::optional<SegmentGrid> SegmentGridFor(double rangeStart, double rangeEnd, int32_t length,
                                          int32_t divisor);

// The whole segments of `length` seconds that follow each other from the first segment start
// at or after rangeStart: count = nint(rangeEnd - firstIndex × length) div length, never below
// 0, and 0 for a length below 1 second. Unlike SegmentGridFor it asks for no minimum range.
SegmentGrid WholeSegmentsOf(double rangeStart, double rangeEnd, int32_t length);

// The count of SegmentGridFor, 0 when the range cannot be segmented.
int32_t SegmentsInRange(double rangeStart, double rangeEnd, int32_t length, int32_t divisor);

// The beats first .. first + count - 1; first is 0 when there are none.
struct BeatSpan {
    int32_t first = 0;
    int32_t count = 0;

    bool operator==(const BeatSpan&) const = default;
};

// The beats each segment takes, times ascending: every beat after the segment's start up to
// and including the first beat at or after its end, so a beat exactly on a boundary belongs
// only to the segment before and the first beat after a boundary to both neighbours. A
// segment running past the last beat ends with it. Each segment's search continues where the
// previous one's stopped, so all segments together cost one pass over the beats.
std::vector<BeatSpan> SegmentBeatSpans(std::span<const float> beatTime, const SegmentGrid& grid);

}  // namespace zelt
