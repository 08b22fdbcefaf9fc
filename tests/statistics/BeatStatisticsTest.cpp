/*
 * Checks the range and segment statistics that ParameterStatistics writes into the global Var for
 * one slot. It also checks AnalysisBeatRange, which picks the beats of the selected range, and
 * SegmentCount, which counts its whole segments. Each case loads its beats through LoadBeats,
 * which resets Var first, so no case sees another's results. Some cases then fill every result
 * with kOld, so they can tell what a call wrote and what it left alone. Results are read at index
 * kSlot.
 */
#include "statistics/BeatStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "model/Variable.h"
#include "statistics/BeatRecordingFixture.h"

namespace zelt {
namespace {

using testing_support::LoadBeats;
using testing_support::SelectRange;

// A slot other than LoadBeats' default 1, so a result written to the wrong slot shows up.
constexpr int kSlot = 3;
// Marker put into every result before a call; a result still equal to it afterwards was not
// written by that call.
constexpr double kOld = -123.0;  // a result of an earlier computation

// Five beats, 0.75 s apart, and 1-second segments over the whole 3-second record:
// (0, 1] takes beats 1 and 2, (1, 2] beats 2 and 3, (2, 3] beats 3 and 4.
void LoadFiveValues() {
    // Values 800, 850, 820, 900, 830 give the segment means 835 = (850 + 820) / 2, 860 = (820 +
    // 900) / 2 and 865 = (900 + 830) / 2.
    LoadBeats({0, 0.75f, 1.5f, 2.25f, 3}, {800, 850, 820, 900, 830}, 3.0, 1, kSlot);
}

TEST(ParameterStatistics, FiveValueSeries) {
    LoadFiveValues();
    // Set to something else first, so the expected "5" shows that the call writes the range's beat
    // count into this text.
    Var.FileSizeText = "17";
    ParameterStatistics(kSlot);

    EXPECT_EQ(Var.RangeFirstBeat, 0);
    EXPECT_EQ(Var.RangeLastBeat, 4);
    EXPECT_EQ(Var.RangeBeatCount, 5);
    EXPECT_EQ(Var.FileSizeText, "5");
    EXPECT_EQ(Var.SegmentationValid, 1);

    // Deviations from the mean 840: -40, 10, -20, 60, -10. Differences: 50, -30, 80, -70.
    struct Result {
        const char* name;
        const ParamVector& vector;
        double expected;
    };
    // Squared deviations sum to 1600 + 100 + 400 + 3600 + 100 = 5800, and divided by n - 1 = 4
    // this gives the variance 1450. SE is sqrt(1450 / 5) = sqrt(290).
    const double sd = std::sqrt(1450.0);
    const double se = std::sqrt(290.0);
    // CI95 and CI99 scale SE by 2.776 and 4.604, the two-sided t quantiles for 4 degrees of
    // freedom. RMSSD is the sum of squared differences 2500 + 900 + 6400 + 4900 = 14700 over 4.
    // SDNN index is the mean of the segment SDs, (15 + 40 + 35)·√2 / 3. SDASD is their SD:
    // deviations -15, 10 and 5 times √2 give (225 + 100 + 25)·2 / 2 = 350.
    const std::vector<Result> results = {
        {"count", Var.StatCount, 5},
        {"max", Var.StatMax, 900},
        {"min", Var.StatMin, 800},
        {"max/min", Var.StatMaxMin, 1.125},
        {"range", Var.StatRange, 100},
        {"mean", Var.StatMean, 840},
        {"variance", Var.StatVariance, 1450},
        {"SD", Var.StatSD, sd},
        {"ln variance", Var.StatLnVariance, std::log(1450.0)},
        {"SE", Var.StatSE, se},
        {"CI95", Var.StatCI95, se * 2.776},
        {"CI99", Var.StatCI99, se * 4.604},
        {"CoV", Var.StatCoV, 100 * sd / 840},
        {"RMSSD", Var.StatRMSSD, std::sqrt(14700.0 / 4)},
        {"SDSD", Var.StatSDSD, std::sqrt(14475.0 / 3)},  // mean difference 7.5
        {"NN50", Var.StatNN50, 3},                       // 50 counts
        {"pNN50", Var.StatPNN50, 60},                    // per beat: 3 of 5
        {"segments", Var.StatSegments, 3},
        {"SDANN", Var.StatSDANN, std::sqrt(775.0 / 3)},  // of the means 835, 860, 865
        {"SDNN index", Var.StatSDNNIndex, 30 * std::sqrt(2.0)},
        {"SDASD", Var.StatSDASD, std::sqrt(350.0)},
        {"median", Var.StatMedian, 820},  // position 5 div 2 of 800 820 830 850 900
    };
    for (const Result& r : results) {
        SCOPED_TRACE(r.name);
        // Tolerance relative to the expected value, so large and small results are held to the
        // same number of digits.
        EXPECT_NEAR(r.vector[kSlot], r.expected, 1e-12 * std::fabs(r.expected));
    }

    struct Segments {
        const char* name;
        const SegmentTable& table;
        std::vector<double> expected;
    };
    // Each segment holds two values 30, 80 or 70 apart. Its SD is half that difference times √2,
    // and its SE, SD / √2, is the half difference itself. The intervals scale SE by 12.706 and
    // 63.657, the t quantiles for one degree of freedom.
    const std::vector<Segments> segments = {
        {"count", Var.SegCount, {2, 2, 2}},
        {"mean", Var.SegMean, {835, 860, 865}},
        {"SD", Var.SegSD, {15 * std::sqrt(2.0), 40 * std::sqrt(2.0), 35 * std::sqrt(2.0)}},
        {"SE", Var.SegSE, {15, 40, 35}},
        {"CI95", Var.SegCI95, {15 * 12.706, 40 * 12.706, 35 * 12.706}},
        {"CI99", Var.SegCI99, {15 * 63.657, 40 * 63.657, 35 * 63.657}},
    };
    for (const Segments& s : segments) {
        SCOPED_TRACE(s.name);
        for (size_t i = 0; i < s.expected.size(); ++i)
            EXPECT_NEAR(s.table[kSlot][i], s.expected[i], 1e-12 * s.expected[i]) << i;
        // The entry after the third segment keeps the 0 left by the reset, so nothing is written
        // past the segment count.
        EXPECT_EQ(s.table[kSlot][3], 0.0);
    }
}

// Beats at 0..5 s and at 5.9 s in a 6-second record. A beat on either bound is inside the range. A
// range holding no beat gives a first beat one past the last and a count of 0.
TEST(AnalysisBeatRange, BeatsOfTheSelectedRange) {
    struct Case {
        const char* name;
        double start, end;  // end below the record's 6 s: a zoomed range
        int32_t first, last, count;
    };
    const std::vector<Case> cases = {
        {"a beat on the end bound belongs to the range", 1, 3, 1, 3, 3},
        {"a beat on the start belongs to the range", 2, 4.5, 2, 4, 3},
        {"between beats", 0.5, 2.5, 1, 2, 2},
        {"to the end of the record: the last beat", 4.5, 6, 5, 6, 2},
        {"past the end of the record", 0, 7, 0, 6, 7},
        {"no beat in the range", 6.1, 6.4, 7, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBeats({0, 1, 2, 3, 4, 5, 5.9f}, std::vector<float>(7, 1), 6.0, 1);
        SelectRange(c.start, c.end);
        AnalysisBeatRange();
        EXPECT_EQ(Var.RangeFirstBeat, c.first);
        EXPECT_EQ(Var.RangeLastBeat, c.last);
        EXPECT_EQ(Var.RangeBeatCount, c.count);
    }
}

// Every result an earlier computation left, so a test can tell what a failure kept.
void FillWithOldResults() {
    // Fills all slots of every result vector and every row of every segment table, so any slot or
    // segment entry can be checked against kOld.
    for (ParamVector* vector :
         {&Var.StatCount,  &Var.StatMax,       &Var.StatMin,   &Var.StatMean,      &Var.StatMaxMin,
          &Var.StatRange,  &Var.StatVariance,  &Var.StatSD,    &Var.StatSE,        &Var.StatCI95,
          &Var.StatCI99,   &Var.StatCoV,       &Var.StatRMSSD, &Var.StatNN50,      &Var.StatPNN50,
          &Var.StatSDSD,   &Var.StatSegments,  &Var.StatSDANN, &Var.StatSDNNIndex, &Var.StatSDASD,
          &Var.StatMedian, &Var.StatLnVariance})
        vector->fill(kOld);
    for (SegmentTable* table :
         {&Var.SegMean, &Var.SegSD, &Var.SegSE, &Var.SegCI95, &Var.SegCI99, &Var.SegCount})
        for (auto& row : *table) std::fill(row.begin(), row.end(), kOld);
}

using ResultTable = ParamStatistics::ResultTable;

// The result tables of one range's statistics, with their names for the messages.
const std::vector<std::pair<const char*, ResultTable>> kRangeResults = {
    {"count", &ParamStatistics::StatCount},
    {"max", &ParamStatistics::StatMax},
    {"min", &ParamStatistics::StatMin},
    {"max/min", &ParamStatistics::StatMaxMin},
    {"range", &ParamStatistics::StatRange},
    {"mean", &ParamStatistics::StatMean},
    {"variance", &ParamStatistics::StatVariance},
    {"SD", &ParamStatistics::StatSD},
    {"ln variance", &ParamStatistics::StatLnVariance},
    {"SE", &ParamStatistics::StatSE},
    {"CI95", &ParamStatistics::StatCI95},
    {"CI99", &ParamStatistics::StatCI99},
    {"CoV", &ParamStatistics::StatCoV},
    {"RMSSD", &ParamStatistics::StatRMSSD},
    {"SDSD", &ParamStatistics::StatSDSD},
    {"NN50", &ParamStatistics::StatNN50},
    {"pNN50", &ParamStatistics::StatPNN50},
    {"median", &ParamStatistics::StatMedian},
};

// Names of the range statistics whose computed mark is off for the slot, in the order of
// kRangeResults. The tests compare whole lists, so that order matters.
std::vector<std::string> NotComputed(int slot) {
    std::vector<std::string> names;
    for (const auto& [name, table] : kRangeResults)
        if (!Var.StatComputed(table, slot)) names.emplace_back(name);
    return names;
}

// A statistic that cannot be computed is left empty (0 and marked); every other one of the
// slot is computed, also those after it.
TEST(ParameterStatistics, AStatisticThatCannotBeComputedLeavesTheOthers) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<float> values;  // one beat a second from 0
        Names empty;
    };
    // No beat leaves the mean and everything built on it empty. One beat has no spread and no
    // difference. Two beats give one difference, too few for SDSD. Count, max, min, max/min,
    // range, NN50 and median are computed even with no beat, and pNN50 is computed with one beat.
    const std::vector<Case> cases = {
        {"no beat",
         {},
         {"mean", "variance", "SD", "ln variance", "SE", "CI95", "CI99", "CoV", "RMSSD", "SDSD",
          "pNN50"}},
        {"one beat",
         {700},
         {"variance", "SD", "ln variance", "SE", "CI95", "CI99", "CoV", "RMSSD", "SDSD"}},
        {"two beats", {700, 760}, {"SDSD"}},
        {"equal values", {5, 5, 5}, {"ln variance"}},
        {"zero mean", {-1, 1, -2, 2, 0}, {"CoV"}},
        {"a usual series", {800, 850, 820}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> times;
        for (size_t i = 0; i < c.values.size(); ++i) times.push_back(static_cast<float>(i));
        // The record lasts one second per beat, and a 1000-second segment is longer than any of
        // these records.
        LoadBeats(times, c.values, static_cast<double>(c.values.size()), 1000, kSlot);
        FillWithOldResults();
        // The usual series must list nothing afterwards, which shows that a new computation marks
        // the mean as computed again.
        Var.MarkStatComputed(&ParamStatistics::StatMean, kSlot, false);  // an earlier failure
        ParameterStatistics(kSlot);
        EXPECT_EQ(NotComputed(kSlot), c.empty);
        for (const auto& [name, table] : kRangeResults)
            if (!Var.StatComputed(table, kSlot)) EXPECT_EQ((Var.*table)[kSlot], 0) << name;
        EXPECT_EQ(Var.StatCount[kSlot], static_cast<double>(c.values.size()));
        EXPECT_NE(Var.StatMedian[kSlot], kOld);
    }
    // The equal values keep every statistic but the logarithm of their zero variance.
    LoadBeats({0, 1, 2}, {5, 5, 5}, 3, 1000, kSlot);
    ParameterStatistics(kSlot);
    // Exact zeros: the three equal values must leave no rounding residue in the mean or in the
    // differences.
    EXPECT_EQ(Var.StatSD[kSlot], 0);
    EXPECT_EQ(Var.StatCoV[kSlot], 0);
    EXPECT_EQ(Var.StatRMSSD[kSlot], 0);
}

// The beats come every 0.5 s with the values 100, 110, 120 repeating. The first two 1-second
// segments take beats 1–2 and 3–4. The third segment takes beat 5 in the first case and no beat in
// the second.
TEST(ParameterStatistics, ASegmentWithTooFewBeatsLeavesItsIndicesEmpty) {
    struct Case {
        const char* name;
        std::vector<float> times;
        double recordDuration;
        int32_t segments;
        bool sdannComputed;
    };
    // 1-second segments; the last one runs past the last beat and ends with it.
    const std::vector<Case> cases = {
        {"one beat", {0, 0.5, 1, 1.5, 2, 2.5}, 3, 3, true},
        {"no beat", {0, 0.5, 1, 1.5, 2}, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> values;
        for (size_t i = 0; i < c.times.size(); ++i) values.push_back(100.0f + 10 * (i % 3));
        LoadBeats(c.times, values, c.recordDuration, 1, kSlot);
        FillWithOldResults();
        ParameterStatistics(kSlot);
        EXPECT_EQ(Var.StatSegments[kSlot], c.segments);
        EXPECT_EQ(Var.SegCount[kSlot][c.segments - 1], c.times.size() == 6 ? 1 : 0);
        EXPECT_EQ(Var.SegMean[kSlot][0], 115);  // beats 1 (110) and 2 (120)
        EXPECT_EQ(Var.SegMean[kSlot][1], 105);  // beats 3 (100) and 4 (110)
        // SDANN needs a mean in every segment, so one beat is enough but an empty segment is not.
        EXPECT_EQ(Var.StatComputed(&ParamStatistics::StatSDANN, kSlot), c.sdannComputed);
        // The values 100 and 110 deviate by 5 each from their mean, so the SD is sqrt((25 + 25) /
        // 1).
        if (c.sdannComputed) EXPECT_NEAR(Var.SegSD[kSlot][1], std::sqrt(50.0), 1e-12);
        // A segment of one beat or none has no SD, so SDNN index and SDASD stay empty in both
        // cases.
        EXPECT_FALSE(Var.StatComputed(&ParamStatistics::StatSDNNIndex, kSlot));
        EXPECT_FALSE(Var.StatComputed(&ParamStatistics::StatSDASD, kSlot));
        // The statistics of the whole range do not depend on the segments.
        EXPECT_EQ(NotComputed(kSlot), std::vector<std::string>{});
    }
}

// Segments of 7 s do not fit twice into 12 s, and a length of 0 gives none. From a start of 1, the
// only whole 5-second segment is 5..10. Each case marks segmentation invalid and leaves SDANN and
// the segment tables as they were, while the range statistics are still computed.
TEST(ParameterStatistics, SegmentationThatDoesNotApply) {
    struct Case {
        const char* name;
        int32_t segmentLength;
        double rangeStart;
        double segments;  // StatSegments afterwards
    };
    // Beats every 0.25 s over 12 s.
    const std::vector<Case> cases = {
        {"two lengths do not fit", 7, 0, kOld},
        {"no length", 0, 0, kOld},
        {"one whole segment", 5, 1, 1},  // 2 x 5 <= 11, but only 5..10 is whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> times, values;
        for (int i = 0; i <= 48; ++i) {
            times.push_back(0.25f * i);
            values.push_back(static_cast<float>(800 + (i * 37) % 50));
        }
        LoadBeats(times, values, 12, c.segmentLength, kSlot);
        Var.RangeStart = c.rangeStart;
        FillWithOldResults();
        // Set to valid first, so the 0 afterwards comes from this call.
        Var.SegmentationValid = 1;
        ParameterStatistics(kSlot);
        EXPECT_EQ(Var.SegmentationValid, 0);
        // Stays kOld in the first two cases but becomes 1 in the third.
        EXPECT_EQ(Var.StatSegments[kSlot], c.segments);
        EXPECT_EQ(Var.StatSDANN[kSlot], kOld);
        EXPECT_EQ(Var.SegMean[kSlot][0], kOld);
        EXPECT_NE(Var.StatMedian[kSlot], kOld);
    }
}

// The rows of kSlot must grow to hold all 9500 segments. Slot 1's row keeps its size.
TEST(ParameterStatistics, SegmentRowsGrowBeyondTheirCapacity) {
    // 9500 one-second segments, four beats each.
    std::vector<float> times, values;
    for (int i = 0; i <= 9500 * 4; ++i) {
        times.push_back(0.25f * i);
        values.push_back(static_cast<float>(800 + i % 7));
    }
    LoadBeats(times, values, 9500, 1, kSlot);
    ParameterStatistics(kSlot);
    EXPECT_EQ(Var.SegmentationValid, 1);
    EXPECT_EQ(Var.StatSegments[kSlot], 9500);
    for (const SegmentTable* table :
         {&Var.SegMean, &Var.SegSD, &Var.SegSE, &Var.SegCI95, &Var.SegCI99, &Var.SegCount})
        EXPECT_GE((*table)[kSlot].size(), 9500u);
    EXPECT_EQ(Var.SegCount[kSlot][9499], 4);
    // The last segment, 9499..9500 s, takes beats 37997 to 38000.
    EXPECT_EQ(Var.SegMean[kSlot][9499],
              (values[37997] + values[37998] + values[37999] + values[38000]) / 4.0);
    EXPECT_EQ(Var.SegMean[1].size(), static_cast<size_t>(MaxSegments));
}

// The beats come every second over 600 s. SegmentCount refreshes the range's first and last beat
// before counting, as the zeroed fields show. For the range 30..600, 60-second segments give 9
// whole ones, 60..600, because 30..60 is partial. For 0..119, the one whole segment gives 0.
TEST(SegmentCount, RefreshesTheBeatRangeAndCountsWholeSegments) {
    std::vector<float> times;
    for (int i = 0; i <= 600; ++i) times.push_back(static_cast<float>(i));
    LoadBeats(times, std::vector<float>(times.size(), 1), 600, 60);
    SelectRange(30, 600);
    Var.RangeFirstBeat = Var.RangeLastBeat = Var.RangeBeatCount = 0;
    EXPECT_EQ(SegmentCount(60), 9);
    EXPECT_EQ(Var.RangeFirstBeat, 30);
    EXPECT_EQ(Var.RangeLastBeat, 600);
    EXPECT_EQ(SegmentCount(0), 0);
    SelectRange(0, 119);
    EXPECT_EQ(SegmentCount(60), 0);
}

}  // namespace
}  // namespace zelt
