#include "statistics/BeatStatistics.h"

#include <algorithm>
#include <cmath>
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

std::span<const float> RecordedBeatTimes() {
    const std::size_t recorded = static_cast<std::size_t>(std::max(0, Var.LastBeatIndex + 1));
    return std::span<const float>(Var.BeatTime).first(std::min(recorded, Var.BeatTime.size()));
}

std::span<const float> SlotValues(int slot, int32_t first, int32_t count) {
    if (slot < 1 || slot > ParamCount) throw std::out_of_range("parameter slot outside 1..14");
    if (count <= 0) return {};
    const BeatArray& row = Var.BeatSeries[static_cast<std::size_t>(slot)];
    if (first < 0 || static_cast<std::size_t>(first) + static_cast<std::size_t>(count) > row.size())
        throw std::out_of_range("beat range outside the recorded series");
    return std::span<const float>(row).subspan(static_cast<std::size_t>(first),
                                               static_cast<std::size_t>(count));
}

void Store(ParamVector& results, int slot, double value) {
    results[static_cast<std::size_t>(slot)] = RequireFinite(value);
}

// The statistics of every range: extremes, mean, spread, confidence, successive differences.
void WriteSummaryStatistics(int slot, std::span<const float> x) {
    const auto n = static_cast<double>(x.size());
    Store(Var.StatCount, slot, n);
    Var.FileSizeText = std::to_string(x.size());

    const SeriesExtremes extremes = FindExtremes(x);
    Store(Var.StatMax, slot, extremes.max);
    Store(Var.StatMin, slot, extremes.min);
    Store(Var.StatMaxMin, slot, MaxMinRatio(extremes.max, extremes.min));
    Store(Var.StatRange, slot, extremes.max - extremes.min);
    const double mean = MeanOf(extremes.sum, x.size());
    Store(Var.StatMean, slot, mean);

    const double variance = SampleVariance(x, mean);
    Store(Var.StatVariance, slot, variance);
    const double sd = std::sqrt(variance);
    Store(Var.StatSD, slot, sd);
    Store(Var.StatLnVariance, slot, LnVariance(variance));

    const double se = sd / std::sqrt(n);
    Store(Var.StatSE, slot, se);
    const StudentTValues t = StudentT(static_cast<int>(x.size()));
    Store(Var.StatCI95, slot, se * t.t95);
    Store(Var.StatCI99, slot, se * t.t99);
    Store(Var.StatCoV, slot, CoefficientOfVariation(sd, mean));

    Store(Var.StatRMSSD, slot, RootMeanSquareOfDifferences(x));
    Store(Var.StatSDSD, slot, StandardDeviationOfDifferences(x));
    const auto nn50 = static_cast<double>(CountLargeDifferences(x, kNN50Threshold));
    Store(Var.StatNN50, slot, nn50);
    // Per beat of the range, not per difference.
    Store(Var.StatPNN50, slot, 100.0 * nn50 / n);
}

std::vector<double>& SegmentRow(SegmentTable& table, int slot) {
    return table[static_cast<std::size_t>(slot)];
}

// Rows keep at least their start-up size and grow to hold every segment.
void ReserveSegmentRows(int slot, int32_t segments) {
    for (SegmentTable* table :
         {&Var.SegMean, &Var.SegSD, &Var.SegSE, &Var.SegCI95, &Var.SegCI99, &Var.SegCount}) {
        std::vector<double>& row = SegmentRow(*table, slot);
        if (row.size() < static_cast<std::size_t>(segments))
            row.resize(static_cast<std::size_t>(segments), 0.0);
    }
}

std::span<const double> FirstSegments(SegmentTable& table, int slot, int32_t segments) {
    return std::span<const double>(SegmentRow(table, slot))
        .first(static_cast<std::size_t>(segments));
}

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

// Segment tables and the indices built on them, when the range holds two whole segments.
void WriteSegmentedStatistics(int slot) {
    const auto grid =
        SegmentGridFor(Var.RangeStart, Var.RangeEnd, Var.SegmentLength, Var.SegmentStepDivisor);
    if (!grid) {
        Var.SegmentationValid = 0;
        return;
    }
    Store(Var.StatSegments, slot, grid->count);
    if (grid->count < 2) {
        Var.SegmentationValid = 0;
        return;
    }
    Var.SegmentationValid = 1;

    const std::span<const float> times = RecordedBeatTimes();
    const std::vector<BeatSpan> spans = SegmentBeatSpans(times, *grid);
    const std::span<const float> beats = SlotValues(slot, 0, static_cast<int32_t>(times.size()));
    ReserveSegmentRows(slot, grid->count);

    WriteSegmentMeans(slot, beats, spans);
    Store(Var.StatSDANN, slot, SpreadOfSegments(FirstSegments(Var.SegMean, slot, grid->count)));
    WriteSegmentSpreads(slot, beats, spans);
    const auto sds = FirstSegments(Var.SegSD, slot, grid->count);
    Store(Var.StatSDNNIndex, slot, MeanOf(SumOf(sds), sds.size()));
    Store(Var.StatSDASD, slot, SpreadOfSegments(sds));
}

}  // namespace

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
    AnalysisBeatRange();
    WriteSummaryStatistics(slot, SlotValues(slot, Var.RangeFirstBeat, Var.RangeBeatCount));
    WriteSegmentedStatistics(slot);
    ParameterMedian(slot);
}

void ParameterMedian(int slot) {
    const auto x = SlotValues(slot, Var.RangeFirstBeat, Var.RangeBeatCount);
    Store(Var.StatMedian, slot, MedianAtHalfCount(x));
}

int32_t SegmentCount(int32_t length) {
    AnalysisBeatRange();
    return SegmentsInRange(Var.RangeStart, Var.RangeEnd, length, Var.SegmentStepDivisor);
}

}  // namespace zelt
