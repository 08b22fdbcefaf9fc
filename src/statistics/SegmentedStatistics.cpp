/*
 * Refreshes the per-slot statistics on the global Var and then copies what the window needs from a
 * Variable into plain data. RecomputeSegmentedStatistics must run first: its SlotOutcomes tell
 * CollectSegmentedStatistics which slots may be read. A slot counts as computed only when
 * segmentation is valid and all three indices were written, and a channel also needs a grid of at
 * least two segments; otherwise it keeps its texts but no values.
 */
#include "statistics/SegmentedStatistics.h"

#include <algorithm>
#include <filesystem>

#include "model/ParameterCatalogue.h"
#include "statistics/BeatStatistics.h"

namespace zelt {

namespace {

// The first `count` values of a segment row; the rows may hold more from a longer range.
std::vector<double> FirstOf(const SegmentTable& table, int slot, int32_t count) {
    const std::vector<double>& row = table[static_cast<std::size_t>(slot)];
    // A negative count takes nothing.
    const auto n = std::min(row.size(), static_cast<std::size_t>(std::max(0, count)));
    return {row.begin(), row.begin() + static_cast<std::ptrdiff_t>(n)};
}

SegmentedChannel CollectChannel(const Variable& var, const SlotOutcomes& outcomes, int slot,
                                int32_t segments) {
    SegmentedChannel channel;
    channel.slot = slot;
    channel.name = CatalogueText(ParamNames, var.InputFormat, slot);
    channel.unit = CatalogueText(ParamUnits, var.InputFormat, slot);
    channel.caption = CatalogueText(ParamCaptions, var.InputFormat, slot);
    // A channel without segments is treated as uncomputed even when its slot succeeded.
    channel.computed = outcomes.Computed(slot) && segments > 0;
    if (!channel.computed) return channel;
    const auto s = static_cast<std::size_t>(slot);
    channel.sdann = var.StatSDANN[s];
    channel.sdnnIndex = var.StatSDNNIndex[s];
    channel.sdasd = var.StatSDASD[s];
    channel.mean = FirstOf(var.SegMean, slot, segments);
    channel.sd = FirstOf(var.SegSD, slot, segments);
    channel.se = FirstOf(var.SegSE, slot, segments);
    channel.ci95 = FirstOf(var.SegCI95, slot, segments);
    channel.ci99 = FirstOf(var.SegCI99, slot, segments);
    channel.count = FirstOf(var.SegCount, slot, segments);
    return channel;
}

}  // namespace

SlotOutcomes RecomputeSegmentedStatistics() {
    SlotOutcomes outcomes;
    AnalysisBeatRange();
    for (int slot = 1; slot <= ParamCount; ++slot) {
        // Slots the recording lacks stay not computed.
        if (!Var.SlotPresent(slot)) continue;
        ParameterStatistics(slot);
        // A range of one segment leaves the tables of an earlier call, and a segment of one beat
        // leaves its spreads unwritten: nothing of the slot to show then.
        const auto indexComputed = [&](ParamStatistics::ResultTable table) {
            return Var.StatComputed(table, slot);
        };
        // A slot is shown only when all four conditions hold; one failing index hides every value
        // of the slot.
        outcomes.computed[static_cast<std::size_t>(slot)] =
            Var.SegmentationValid != 0 && indexComputed(&ParamStatistics::StatSDANN) &&
            indexComputed(&ParamStatistics::StatSDNNIndex) &&
            indexComputed(&ParamStatistics::StatSDASD);
    }
    return outcomes;
}

SegmentedStatisticsData CollectSegmentedStatistics(const Variable& var,
                                                   const SlotOutcomes& outcomes) {
    SegmentedStatisticsData data;
    data.inputFormat = var.InputFormat;
    data.fileName = std::filesystem::path(var.DataFileName).filename().string();
    data.rangeStart = var.RangeStart;
    data.rangeEnd = var.RangeEnd;
    data.rangeEndClamped = var.RangeEndClamped;
    data.recordDuration = var.RecordDuration;
    data.segmentLength = var.SegmentLength;
    const auto grid =
        SegmentGridFor(var.RangeStart, var.RangeEnd, var.SegmentLength, var.SegmentStepDivisor);
    // A grid of fewer than two segments is dropped and the default count of 0 stays, which marks
    // both channels as not computed. Range 0..600 with length 300 and divisor 1 just gives 600 div
    // 300 - 1 + 1 = 2.
    if (grid && grid->count >= 2) data.grid = *grid;
    data.decimals2 = var.Decimals2;
    data.indexDecimals = var.CommonSet[6];
    const std::array<int, 2> slots = {var.Channel1, var.Channel2};
    for (std::size_t k = 0; k < slots.size(); ++k)
        data.channels[k] = CollectChannel(var, outcomes, slots[k], data.grid.count);
    return data;
}

}  // namespace zelt
