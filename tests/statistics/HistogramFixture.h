// The Finometer fixture as the histogram window sees it: RR (class width 20 ms, fixed scale
// 600..1000) in Graph1 over SP (2 mmHg, 100..140) in Graph2, on the whole record or a range.
#pragma once

#include "statistics/SummaryStatisticsFixture.h"

namespace zelt::testing {

// `end` < 0: the whole record.
inline void LoadHistogramFixture(double start, double end, int32_t autoScale) {
    LoadSummaryFixture("summary_finometer.OUT", 1, 10);
    if (end >= 0) PublishRange(start, end);
    Var.RangeFirstSample = static_cast<int32_t>(start / Var.SampleStep);
    Var.HistSampleCount = Var.DrawnLastSample - Var.RangeFirstSample + 1;
    Var.DataFileName = "/data/rest/Summary_Finometer.out";
    Var.Channel1 = 1;
    Var.Channel2 = 3;
    Var.HistClassWidth[FormatIndex(1, 1)] = 20;
    Var.HistClassWidth[FormatIndex(1, 3)] = 2;
    Var.ScaleMin[FormatIndex(1, 1)] = 600;
    Var.ScaleMax[FormatIndex(1, 1)] = 1000;
    Var.ScaleMin[FormatIndex(1, 3)] = 100;
    Var.ScaleMax[FormatIndex(1, 3)] = 140;
    Var.YAutoScale = autoScale;
    Var.CommonSet[59] = 100;
}

}  // namespace zelt::testing
