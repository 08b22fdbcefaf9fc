/*
 * Turns the per-parameter results held in the model into plain SummaryStatisticsData for the
 * table, export and report. RecomputeSummaryStatistics works on the global Var: it refreshes the
 * beat range first, then runs ParameterStatistics for each present slot. CollectSummaryStatistics
 * must come after it. It copies the range, the segmentation, the decimal settings and the
 * channels, and builds one SummaryColumn per slot. Each column reads its values through
 * kResultTables, a table of member pointers listed in SummaryStatistic order.
 */
#include "statistics/SummaryStatistics.h"

#include <algorithm>
#include <filesystem>

#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"
#include "statistics/BeatStatistics.h"
#include "statistics/Segmentation.h"

namespace zelt {

namespace {

// The result table of each statistic, by SummaryStatistic.
constexpr std::array<ParamVector ParamStatistics::*, kSummaryStatisticCount> kResultTables = {
    &ParamStatistics::StatMax,   &ParamStatistics::StatMin,       &ParamStatistics::StatMaxMin,
    &ParamStatistics::StatRange, &ParamStatistics::StatMean,      &ParamStatistics::StatMedian,
    &ParamStatistics::StatCI95,  &ParamStatistics::StatCI99,      &ParamStatistics::StatLnVariance,
    &ParamStatistics::StatCoV,   &ParamStatistics::StatVariance,  &ParamStatistics::StatSD,
    &ParamStatistics::StatSE,    &ParamStatistics::StatSDSD,      &ParamStatistics::StatRMSSD,
    &ParamStatistics::StatSDANN, &ParamStatistics::StatSDNNIndex, &ParamStatistics::StatSDASD,
};

// slot counts from 1. The abbreviation, caption and unit come from the catalogue for the
// recording's InputFormat, even when the slot is absent.
SummaryColumn CollectColumn(const Variable& var, int slot) {
    SummaryColumn column;
    column.slot = slot;
    column.present = var.SlotPresent(slot);
    column.abbreviation = CatalogueText(ParamAbbrevs, var.InputFormat, slot);
    column.caption = CatalogueText(ParamCaptions, var.InputFormat, slot);
    column.unit = CatalogueText(ParamUnits, var.InputFormat, slot);
    // An absent slot keeps its texts but leaves every value empty.
    if (!column.present) return column;
    const ParamStatistics& results = var;
    for (std::size_t k = 0; k < kResultTables.size(); ++k)
        if (results.StatComputed(kResultTables[k], slot))
            column.values[k] = (results.*kResultTables[k])[static_cast<std::size_t>(slot)];
    return column;
}

}  // namespace

std::string PlacesText(double x, int width, int places) {
    // A width of 10 with 3 places builds "%10.3f"; -2 places becomes "%10.0f".
    const std::string pattern =
        "%" + std::to_string(width) + "." + std::to_string(std::max(places, 0)) + "f";
    return FormatPattern(pattern, x);
}

int StatColumnCount(const Variable& var) {
    // An input flag of 0 gives 12 columns; any other value gives ParamCount.
    return var.NiccomoInput == 0 ? 12 : ParamCount;
}

void RecomputeSummaryStatistics() {
    // The beat range is the same for every slot; refreshing it first keeps the beat count right
    // even when no slot is present.
    AnalysisBeatRange();
    // The slots are 1..ParamCount; only present slots are recomputed, each one independently.
    for (int slot = 1; slot <= ParamCount; ++slot)
        if (Var.SlotPresent(slot)) ParameterStatistics(slot);
}

SummaryStatisticsData CollectSummaryStatistics(const Variable& var) {
    SummaryStatisticsData data;
    data.inputFormat = var.InputFormat;
    data.fileName = std::filesystem::path(var.DataFileName).filename().string();
    data.rangeStart = var.RangeStart;
    data.rangeEnd = var.RangeEnd;
    data.rangeEndClamped = var.RangeEndClamped;
    data.beatCount = var.RangeBeatCount;
    data.segmentationValid = var.SegmentationValid != 0;
    // The segment count is derived from the range, the segment length and the step divisor.
    data.segmentCount =
        SegmentsInRange(var.RangeStart, var.RangeEnd, var.SegmentLength, var.SegmentStepDivisor);
    data.segmentLength = var.SegmentLength;
    data.decimals1 = var.Decimals1;
    data.decimals2 = var.Decimals2;
    data.channel1 = var.Channel1;
    data.channel2 = var.Channel2;
    const int columns = StatColumnCount(var);
    // Slots beyond StatColumnCount get no column, so the column at index c shows slot c + 1.
    for (int slot = 1; slot <= columns; ++slot) data.columns.push_back(CollectColumn(var, slot));
    return data;
}

}  // namespace zelt
