/*
 * Checks segmented statistics end to end: synthetic or fixture recordings are loaded into the
 * shared Var model, the per-slot statistics are recomputed, collected per segment and turned into
 * tables, readout texts and an export file. The order matters: a recording is loaded first, the
 * recompute works on Var, and the collection reads both Var and the per-slot outcomes the
 * recompute returns. Export tests compare the text byte for byte with golden files, check that
 * writing to disk gives the same text, and check that a failed write leaves nothing behind.
 */
#include "statistics/SegmentedStatistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "statistics/BeatRecordingFixture.h"
#include "statistics/SegmentTTest.h"
#include "statistics/SegmentedStatisticsExport.h"
#include "statistics/SegmentedStatisticsTexts.h"
#include "statistics/SummaryStatisticsFixture.h"

namespace zelt {
namespace {

using testing::FixturePath;
using testing::LoadSummaryFixture;
using testing::PublishRange;
using testing::TempDir;
using testing_support::LoadBeats;

// Copies each line view into an owned string, so the result stays valid apart from the text it was
// split from.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
    return lines;
}

// Beats every 0.5 s over 20 s: slot 1 varies, slot 2 is flat, slot 3 varies.
void LoadThreeSlots() {
    // 41 beats from 0 to 20 s; the varying values are 800 + (37·i mod 50), so i = 1 gives 837 and
    // i = 2 gives 824.
    std::vector<float> times, varying;
    for (int i = 0; i <= 40; ++i) {
        times.push_back(0.5f * i);
        varying.push_back(static_cast<float>(800 + (i * 37) % 50));
    }
    LoadBeats(times, varying, 20, 5, 1);
    // Slot 2 gets 72 for every beat, and slot 3 reuses slot 1's values, each slot with its own
    // column number.
    Var.BeatSeries[2] = std::vector<float>(times.size(), 72);
    Var.SlotColumns[2] = 2;
    Var.BeatSeries[3] = varying;
    Var.SlotColumns[3] = 3;
    Var.InputFormat = 1;
    Var.RangeEndClamped = 20;
    Var.Channel1 = 1;
    Var.Channel2 = 2;
}

TEST(SegmentedStatistics, AFlatSlotShowsItsMeansWithZeroSpread) {
    LoadThreeSlots();
    const SlotOutcomes outcomes = RecomputeSegmentedStatistics();
    EXPECT_TRUE(outcomes.Computed(1));
    EXPECT_TRUE(outcomes.Computed(2));  // a constant series has means and an SD of 0
    EXPECT_TRUE(outcomes.Computed(3));
    EXPECT_FALSE(outcomes.Computed(4));  // not in the recording

    const SegmentedStatisticsData data = CollectSegmentedStatistics(Var, outcomes);
    // 20 s in 5 s segments gives four segments.
    EXPECT_EQ(data.SegmentCount(), 4);
    EXPECT_TRUE(data.channels[0].computed);
    EXPECT_EQ(data.channels[0].mean.size(), 4u);
    ASSERT_TRUE(data.channels[1].computed);
    ASSERT_EQ(data.channels[1].mean.size(), 4u);
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_DOUBLE_EQ(data.channels[1].mean[s], 72.0);
        EXPECT_DOUBLE_EQ(data.channels[1].sd[s], 0.0);
    }
    EXPECT_EQ(IndexTexts(data, 1).sdann, "0");  // Decimals2 is 0 here
}

TEST(SegmentedStatistics, ASegmentOfOneBeatLeavesEverySlotEmpty) {
    // No beat between 5.5 and 10.5 s: the segment 5..10 s takes only the beat at 10.5 s.
    std::vector<float> times, values;
    for (int i = 0; i <= 40; ++i) {
        const float t = 0.5f * i;
        if (t > 5.0f && t < 10.5f) continue;
        times.push_back(t);
        values.push_back(static_cast<float>(800 + (i * 37) % 50));
    }
    LoadBeats(times, values, 20, 5, 1);
    Var.Channel1 = Var.Channel2 = 1;
    const SlotOutcomes outcomes = RecomputeSegmentedStatistics();
    // The single beat left in 5..10 s fails slot 1 as a whole, yet the segment count stays 4 and
    // the channel is only marked as not computed.
    EXPECT_FALSE(outcomes.Computed(1));
    const SegmentedStatisticsData data = CollectSegmentedStatistics(Var, outcomes);
    EXPECT_EQ(data.SegmentCount(), 4);
    EXPECT_FALSE(data.channels[0].computed);
}

TEST(SegmentedStatistics, TablesHoldTheSegmentsOfTheRangeAndTheirMiddles) {
    // A zoomed range 2.5..20 s in 5 s segments: the first whole one starts at 5 s.
    LoadSummaryFixture("summary_niccomo.TXT", 2, 5);
    PublishRange(2.5, 20);
    Var.StatSegments[1] = 999;  // never read: the count comes from the range
    const SegmentedStatisticsData data =
        CollectSegmentedStatistics(Var, RecomputeSegmentedStatistics());
    // Whole 5 s segments inside 2.5..20 start at 5, 10 and 15; the last one ends exactly at 20,
    // which gives three.
    ASSERT_EQ(data.SegmentCount(), 3);
    for (const SegmentedChannel& channel : data.channels)
        for (const auto* row : {&channel.mean, &channel.sd, &channel.se, &channel.ci95,
                                &channel.ci99, &channel.count})
            EXPECT_EQ(row->size(), 3u);
    // A middle is the segment's start plus half its length: 5 + 2.5 = 7.5 and 15 + 2.5 = 17.5.
    EXPECT_EQ(data.Middle(0), 7.5);
    EXPECT_EQ(data.Middle(2), 17.5);
}

TEST(SegmentedStatisticsTexts, MiddleTimes) {
    struct Case {
        double seconds;
        bool hms;
        const char* text;
    };
    // Plain seconds keep one decimal; the h:m:s form drops the fraction (2.5 gives 0:0:2), splits
    // 3723 into 1 h 2 min 3 s, and wraps hours past 24, so 90000 s, which is 25 h, reads 1:0:0.
    for (const Case& c :
         {Case{30, false, "30.0"}, Case{2.5, false, "2.5"}, Case{3723, true, "1:2:3"},
          Case{90000, true, "1:0:0"}, Case{2.5, true, "0:0:2"}})
        EXPECT_EQ(SegmentTimeText(c.seconds, c.hms), c.text) << c.seconds;
}

TEST(SegmentedStatisticsTexts, ReadoutOfASegment) {
    SegmentedStatisticsData data;
    // The grid starts at segment 1 in 60 s steps, so local segment 1 spans 120..180 s, its middle
    // is 150 s and its number is 2.
    data.grid = {1, 2, 60, 60};
    data.decimals2 = 2;
    SegmentedChannel channel;
    channel.computed = true;
    channel.mean = {800.125, 790};
    channel.sd = {40, 41};
    channel.se = {4, 4.1};
    channel.ci95 = {8.0625, 8.2};
    channel.ci99 = {10.5, 10.75};
    data.channels[0] = channel;  // the lower chart's statistics failed

    const SegmentReadout readout = ReadoutOf(data, 1, false);
    EXPECT_EQ(readout.number, "2");
    EXPECT_EQ(readout.time, "150.0");
    EXPECT_EQ(readout.values[0],
              (std::array<std::string, 5>{"790.00", "41.00", "4.10", "8.20", "10.75"}));
    // A channel that was not computed gives five empty strings rather than zeros.
    EXPECT_EQ(readout.values[1], (std::array<std::string, 5>{}));
    // The exact half 800.125 is rounded up to 800.13 rather than to the even 800.12.
    EXPECT_EQ(ReadoutOf(data, 0, false).values[0][0], "800.13");
    // A negative segment index gives an empty number.
    EXPECT_EQ(ReadoutOf(data, -1, false).number, "");
}

// One export scenario: the recording, its input format, the segment length, an optional zoomed
// range, whether a t-test is run, and the golden file the text must match.
struct GoldenCase {
    const char* recording;
    int format;
    int segmentLength;
    double rangeStart, rangeEnd;  // a negative end: the whole record
    bool withTest;
    const char* golden;
};

class SegmentedExportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SegmentedExportGolden, MatchesTheGoldenFileByteForByte) {
    const GoldenCase& c = GetParam();
    LoadSummaryFixture(c.recording, c.format, c.segmentLength);
    if (c.rangeEnd >= 0) PublishRange(c.rangeStart, c.rangeEnd);
    Var.CommonSet[6] = 2;
    const SegmentedStatisticsData data =
        CollectSegmentedStatistics(Var, RecomputeSegmentedStatistics());
    // The reset comes after the collection and before any pick, so each scenario starts with no
    // segments picked.
    ResetSegmentTTest();
    if (c.withTest) {
        EnterTTestMode(SegTTest);
        // The left pick takes segment index 2 and the right pick index 0; the right pick must
        // report success before the export is built.
        PickSegment(SegTTest, PickButton::Left, 2, data, CurrentTTestContext(Var));
        ASSERT_TRUE(PickSegment(SegTTest, PickButton::Right, 0, data, CurrentTTestContext(Var)));
    }
    const std::string text = SegmentedStatisticsExportText(data, SegTTest);
    EXPECT_EQ(text, ReadWholeFile(FixturePath(c.golden)));

    TempDir dir;
    const std::string path = dir.File("export.txt");
    // Writing to disk must give exactly the text built in memory.
    WriteSegmentedStatisticsExport(path, data, SegTTest);
    EXPECT_EQ(ReadWholeFile(path), text);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SegmentedExportGolden,
    ::testing::Values(
        // Three 10 s segments of the whole record; no test.
        GoldenCase{"summary_finometer.OUT", 1, 10, 0, -1, false, "segmented_finometer.txt"},
        // A zoomed range whose first whole segment starts at 5 s; segments 3 and 1 tested.
        GoldenCase{"summary_niccomo.TXT", 2, 5, 2.5, 20, true, "segmented_niccomo_ttest.txt"}),
    [](const auto& info) {
        // Each test is named after its golden file up to the first dot, for example
        // segmented_finometer.
        std::string name = info.param.golden;
        return name.substr(0, name.find('.'));
    });

TEST(SegmentedExport, AChartWithoutStatisticsHasNoValuesOrRows) {
    LoadThreeSlots();
    Var.DataFileName = "/data/flat.out";
    ResetSegmentTTest();
    // Channel2 is slot 2 here, so marking that slot as not computed empties the lower chart while
    // the upper chart keeps its values.
    SlotOutcomes outcomes = RecomputeSegmentedStatistics();
    outcomes.computed[2] = false;  // as after a segment of one beat
    const std::vector<std::string> lines =
        LinesOf(SegmentedStatisticsExportText(CollectSegmentedStatistics(Var, outcomes), SegTTest));
    // The export has 8 + 2·12 + 4 = 36 lines.
    ASSERT_EQ(lines.size(), 8u + 2 * 12 + 4);
    EXPECT_EQ(lines[2], "of FLAT.OUT from 0 to 20 s");
    // The upper block has its four rows; the lower block ends at its heading.
    EXPECT_EQ(lines[8 + 12 + 4 + 2], "HEART RATE (bpm)");
    // The lower block keeps its index labels but leaves their values empty.
    EXPECT_EQ(lines[8 + 12 + 4 + 4], "  SDANN           = ");
    EXPECT_EQ(lines[8 + 12 + 4 + 7], "  t-test was not performed");
    EXPECT_EQ(lines.back(), "  ");
}

TEST(SegmentedExport, AFailedWriteRaisesAndLeavesNoFile) {
    LoadSummaryFixture("summary_finometer.OUT", 1, 10);
    const SegmentedStatisticsData data =
        CollectSegmentedStatistics(Var, RecomputeSegmentedStatistics());
    TempDir dir;
    std::filesystem::create_directory(dir.File("taken.txt"));
    EXPECT_THROW(WriteSegmentedStatisticsExport(dir.File("taken.txt"), data, SegTTest),
                 EInOutError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("taken.txt")));
    // Only the blocking directory is left: the write leaves no partial or temporary file beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace zelt
