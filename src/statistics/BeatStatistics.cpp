/*
 * Computes one parameter slot's statistics over the selected beat range, reading the recording and
 * settings from the global Var and writing the results back into it. ParameterStatistics refreshes
 * the range, then writes the summary statistics, the segmented ones and the median, each reading
 * the slot's series through SlotValues. Each statistic runs inside Computed, which turns an
 * arithmetic error or a missing input into an empty result. Store then writes 0 for an empty
 * result and marks it through MarkStatComputed. Segment tables are filled in two passes, means
 * then spreads, because the spreads read the stored means.
 */
#include "statistics/BeatStatistics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Variable.h"
#include "statistics/BeatRange.h"
#include "statistics/CheckedArithmetic.h"
#include "statistics/Segmentation.h"
#include "statistics/SeriesStatistics.h"
#include "statistics/StudentT.h"

namespace zelt {

namespace {

// Successive differences at least this large (in the parameter's own unit) count for NN50.
constexpr double kNN50Threshold = 50;

// A LastBeatIndex of -1 or less gives no beats, and a count past the array's end is cut to its
// size.
std::span<const float> RecordedBeatTimes() {
    const std::size_t recorded = static_cast<std::size_t>(std::max(0, Var.LastBeatIndex + 1));
    return std::span<const float>(Var.BeatTime).first(std::min(recorded, Var.BeatTime.size()));
}

// A count of 0 or less returns an empty span before `first` is checked, so an empty range with
// first equal to the beat count does not throw.
std::span<const float> SlotValues(int slot, int32_t first, int32_t count) {
    if (slot < 1 || slot > ParamCount) throw std::out_of_range("parameter slot outside 1..14");
    if (count <= 0) return {};
    const BeatArray& row = Var.BeatSeries[static_cast<std::size_t>(slot)];
    if (first < 0 || static_cast<std::size_t>(first) + static_cast<std::size_t>(count) > row.size())
        throw std::out_of_range("beat range outside the recorded series");
    return std::span<const float>(row).subspan(static_cast<std::size_t>(first),
                                               static_cast<std::size_t>(count));
}

using ResultTable = ParamStatistics::ResultTable;
using Result = std::optional<double>;

// Thrown inside a computation whose input could not be computed.
struct MissingInput {};

// Used inside a Computed lambda, so a missing earlier result drops only the statistic being
// computed.
double Need(const Result& input) {
    if (!input) throw MissingInput{};
    return *input;
}

// The value of one statistic, or nothing when its arithmetic fails (a zero variance through
// the logarithm, a division by zero, too few values) or an input of it is missing. Each
// statistic stands on its own, so one that cannot be computed leaves every other one shown.
template <typename Compute>
Result Computed(Compute compute) {
    try {
        return RequireFinite(compute());
    } catch (const EMathError&) {
        return std::nullopt;
    } catch (const MissingInput&) {
        return std::nullopt;
    }
}

// `table` points to a ParamStatistics member and is applied to Var; an empty result is stored as
// 0.0 and flagged false, a value is flagged true.
void Store(ResultTable table, int slot, const Result& value) {
    (Var.*table)[static_cast<std::size_t>(slot)] = value.value_or(0.0);
    Var.MarkStatComputed(table, slot, value.has_value());
}

// The statistics of every range: extremes, mean, spread, confidence, successive differences.
void WriteSummaryStatistics(int slot, std::span<const float> x) {
    const auto n = static_cast<double>(x.size());
    Store(&ParamStatistics::StatCount, slot, n);
    // FileSizeText is set to the range's beat count.
    Var.FileSizeText = std::to_string(x.size());

    const SeriesExtremes extremes = FindExtremes(x);
    Store(&ParamStatistics::StatMax, slot, extremes.max);
    Store(&ParamStatistics::StatMin, slot, extremes.min);
    Store(&ParamStatistics::StatMaxMin, slot,
          Computed([&] { return MaxMinRatio(extremes.max, extremes.min); }));
    Store(&ParamStatistics::StatRange, slot, extremes.max - extremes.min);
    // When the mean is empty, Need makes the variance, SD, ln variance, SE, both confidence limits
    // and CoV empty as well.
    const Result mean = Computed([&] { return MeanOf(extremes.sum, x.size()); });
    Store(&ParamStatistics::StatMean, slot, mean);

    const Result variance = Computed([&] { return SampleVariance(x, Need(mean)); });
    Store(&ParamStatistics::StatVariance, slot, variance);
    const Result sd = Computed([&] { return std::sqrt(Need(variance)); });
    Store(&ParamStatistics::StatSD, slot, sd);
    Store(&ParamStatistics::StatLnVariance, slot,
          Computed([&] { return LnVariance(Need(variance)); }));

    // For example, an SD of 40 over 16 beats gives an SE of 10.
    const Result se = Computed([&] { return CheckedDivide(Need(sd), std::sqrt(n)); });
    Store(&ParamStatistics::StatSE, slot, se);
    // Selects t95 or t99 through a member pointer into the StudentT values for the range's beat
    // count. With an SE of 10, a t value of 2.0 would give a limit of 20.
    const auto confidence = [&](double StudentTValues::*level) {
        return Computed([&] { return Need(se) * (StudentT(static_cast<int>(x.size())).*level); });
    };
    Store(&ParamStatistics::StatCI95, slot, confidence(&StudentTValues::t95));
    Store(&ParamStatistics::StatCI99, slot, confidence(&StudentTValues::t99));
    Store(&ParamStatistics::StatCoV, slot,
          Computed([&] { return CoefficientOfVariation(Need(sd), Need(mean)); }));

    Store(&ParamStatistics::StatRMSSD, slot,
          Computed([&] { return RootMeanSquareOfDifferences(x); }));
    Store(&ParamStatistics::StatSDSD, slot,
          Computed([&] { return StandardDeviationOfDifferences(x); }));
    const auto nn50 = static_cast<double>(CountLargeDifferences(x, kNN50Threshold));
    Store(&ParamStatistics::StatNN50, slot, nn50);
    // Per beat of the range, not per difference.
    Store(&ParamStatistics::StatPNN50, slot,
          Computed([&] { return CheckedDivide(100.0 * nn50, n); }));
}

std::vector<double>& SegmentRow(SegmentTable& table, int slot) {
    return table[static_cast<std::size_t>(slot)];
}

// Rows keep at least their start-up size and grow to hold every segment.
void ReserveSegmentRows(int slot, int32_t segments) {
    // Rows only grow, so a longer row keeps trailing values from an earlier run; readers take just
    // the first `segments` entries.
    for (SegmentTable* table :
         {&Var.SegMean, &Var.SegSD, &Var.SegSE, &Var.SegCI95, &Var.SegCI99, &Var.SegCount}) {
        std::vector<double>& row = SegmentRow(*table, slot);
        if (row.size() < static_cast<std::size_t>(segments))
            row.resize(static_cast<std::size_t>(segments), 0.0);
    }
}

// Needs ReserveSegmentRows to have run for this slot, which makes every row at least `segments`
// long.
std::span<const double> FirstSegments(SegmentTable& table, int slot, int32_t segments) {
    return std::span<const double>(SegmentRow(table, slot))
        .first(static_cast<std::size_t>(segments));
}

// Spans index beats counted from the recording's first beat. The first segment that fails stops
// the pass with its exception and leaves later segments as they were.
void WriteSegmentMeans(int slot, std::span<const float> beats, const std::vector<BeatSpan>& spans) {
    std::vector<double>& counts = SegmentRow(Var.SegCount, slot);
    std::vector<double>& means = SegmentRow(Var.SegMean, slot);
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const auto taken = beats.subspan(static_cast<std::size_t>(spans[s].first),
                                         static_cast<std::size_t>(spans[s].count));
        counts[s] = static_cast<double>(taken.size());
        means[s] = RequireFinite(MeanOf(SumOf(taken), taken.size()));
    }
}

// Reads the means written by WriteSegmentMeans, so it must run after it.
void WriteSegmentSpreads(int slot, std::span<const float> beats,
                         const std::vector<BeatSpan>& spans) {
    const std::vector<double>& means = SegmentRow(Var.SegMean, slot);
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const auto taken = beats.subspan(static_cast<std::size_t>(spans[s].first),
                                         static_cast<std::size_t>(spans[s].count));
        const double sd = std::sqrt(SampleVariance(taken, means[s]));
        SegmentRow(Var.SegSD, slot)[s] = RequireFinite(sd);
        const double se = sd / std::sqrt(static_cast<double>(taken.size()));
        SegmentRow(Var.SegSE, slot)[s] = RequireFinite(se);
        const StudentTValues t = StudentT(static_cast<int>(taken.size()));
        SegmentRow(Var.SegCI95, slot)[s] = RequireFinite(se * t.t95);
        SegmentRow(Var.SegCI99, slot)[s] = RequireFinite(se * t.t99);
    }
}

// √(Σ(v - mean v)² / (m - 1)) over the first m values of a segment row.
double SpreadOfSegments(std::span<const double> values) {
    const double mean = MeanOf(SumOf(values), values.size());
    return std::sqrt(SampleVariance(values, mean));
}

// The indices built on the segment tables; nothing when a segment has too few beats.
struct SegmentIndices {
    Result sdann, sdnnIndex, sdasd;
};

// Takes the slot's series over every recorded beat, not just the range, because the spans index
// the whole recording. A failure in the means pass leaves all three indices empty; a failure in
// the spreads pass keeps SDANN.
SegmentIndices SegmentIndicesOf(int slot, const SegmentGrid& grid) {
    const std::span<const float> times = RecordedBeatTimes();
    const std::vector<BeatSpan> spans = SegmentBeatSpans(times, grid);
    const std::span<const float> beats = SlotValues(slot, 0, static_cast<int32_t>(times.size()));
    ReserveSegmentRows(slot, grid.count);

    SegmentIndices indices;
    try {
        WriteSegmentMeans(slot, beats, spans);
    } catch (const EMathError&) {
        return indices;
    }
    // SDANN is the spread of the segment means. For example, means 800, 820 and 840 have a mean of
    // 820 and give √((400 + 0 + 400) / 2) = 20.
    indices.sdann =
        Computed([&] { return SpreadOfSegments(FirstSegments(Var.SegMean, slot, grid.count)); });
    try {
        WriteSegmentSpreads(slot, beats, spans);
    } catch (const EMathError&) {
        return indices;
    }
    const auto sds = FirstSegments(Var.SegSD, slot, grid.count);
    // The SDNN index is the mean of the segment SDs, and SDASD is their spread.
    indices.sdnnIndex = Computed([&] { return MeanOf(SumOf(sds), sds.size()); });
    indices.sdasd = Computed([&] { return SpreadOfSegments(sds); });
    return indices;
}

// Segment tables and the indices built on them, when the range holds two whole segments.
void WriteSegmentedStatistics(int slot) {
    const auto grid =
        SegmentGridFor(Var.RangeStart, Var.RangeEnd, Var.SegmentLength, Var.SegmentStepDivisor);
    // With no grid, StatSegments and the three indices keep their previous values.
    if (!grid) {
        Var.SegmentationValid = 0;
        return;
    }
    // Stored before the count check, so a range with 0 or 1 segments still shows its segment
    // count.
    Store(&ParamStatistics::StatSegments, slot, grid->count);
    if (grid->count < 2) {
        Var.SegmentationValid = 0;
        return;
    }
    Var.SegmentationValid = 1;
    const SegmentIndices indices = SegmentIndicesOf(slot, *grid);
    Store(&ParamStatistics::StatSDANN, slot, indices.sdann);
    Store(&ParamStatistics::StatSDNNIndex, slot, indices.sdnnIndex);
    Store(&ParamStatistics::StatSDASD, slot, indices.sdasd);
}

}  // namespace

// By default the bound is the end of the last drawn sample: DrawnLastSample 999 with SampleStep
// 0.004 gives 4.0 s. When the range reaches RecordDuration, the bound becomes the last beat's
// time, or 0 when there are no beats.
void AnalysisBeatRange() {
    const std::span<const float> times = RecordedBeatTimes();
    const bool toRecordEnd = Var.RangeEnd >= Var.RecordDuration;
    double endBound = (Var.DrawnLastSample + 1.0) * Var.SampleStep;
    if (toRecordEnd) endBound = times.empty() ? 0.0 : static_cast<double>(times.back());
    const BeatRange range = FindBeatRange(times, Var.RangeStart, endBound, toRecordEnd);
    Var.RangeFirstBeat = range.first;
    Var.RangeLastBeat = range.last;
    Var.RangeBeatCount = range.count;
}

void ParameterStatistics(int slot) {
    // Must run first, because SlotValues and the median read the range fields it writes.
    AnalysisBeatRange();
    WriteSummaryStatistics(slot, SlotValues(slot, Var.RangeFirstBeat, Var.RangeBeatCount));
    WriteSegmentedStatistics(slot);
    ParameterMedian(slot);
}

// Uses the range fields left by the last AnalysisBeatRange, without refreshing them.
void ParameterMedian(int slot) {
    const auto x = SlotValues(slot, Var.RangeFirstBeat, Var.RangeBeatCount);
    Store(&ParamStatistics::StatMedian, slot, Computed([&] { return MedianAtHalfCount(x); }));
}

int32_t SegmentCount(int32_t length) {
    // Updates Var's beat-range fields as a side effect, although the count itself uses only
    // RangeStart, RangeEnd, the length and SegmentStepDivisor.
    AnalysisBeatRange();
    return SegmentsInRange(Var.RangeStart, Var.RangeEnd, length, Var.SegmentStepDivisor);
}

}  // namespace zelt
