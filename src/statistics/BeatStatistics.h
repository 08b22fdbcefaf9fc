// Statistics of the raw beat series over the selected time range. The routines read the
// recording, the selected range and the segment settings from `Var` and write its beat range
// and result tables. A statistic whose arithmetic fails for a slot (too few beats, the
// logarithm of a zero variance, a zero divisor) is stored as 0 and named in StatNotComputed;
// every other statistic of the slot is still computed.
#pragma once

#include <cstdint>

namespace zelt {

// Var.RangeFirstBeat, RangeLastBeat and RangeBeatCount from RangeStart and the end of the
// range: the last beat when the range reaches RecordDuration, else the time of the last drawn
// sample, (DrawnLastSample + 1) × SampleStep; a beat exactly on that bound belongs to it.
void AnalysisBeatRange();

// Every summary statistic of one slot (1..14) into the ParamStatistics entries, the segment
// tables of SegStatistics with StatSegments, StatSDANN, StatSDNNIndex and StatSDASD when the
// range holds at least two whole segments of SegmentLength, and the median. Also rewrites
// SegmentationValid and FileSizeText (the beat count of the range). Segment rows grow to the
// number of segments when that exceeds their size.
void ParameterStatistics(int slot);

// StatMedian[slot] over the beat range left by the last AnalysisBeatRange.
void ParameterMedian(int slot);

// The number of whole segments of `length` seconds in the selected range, 0 when fewer than
// two lengths fit or the length is below 1 s. Refreshes the beat range first.
int32_t SegmentCount(int32_t length);

}  // namespace zelt
