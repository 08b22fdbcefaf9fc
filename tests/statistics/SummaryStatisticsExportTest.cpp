/*
 * Checks the summary statistics export: golden files for whole and zoomed ranges, slots and cells
 * left blank, how the first lines state the range, the locale's decimal separator, blank cells for
 * statistics that cannot be computed, and failed writes. Most tests load a fixture recording into
 * the shared Var model, recompute and collect the summary, and format it as text; one test also
 * builds the window's grid from the same collected data.
 */
#include "statistics/SummaryStatisticsExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "statistics/SummaryStatistics.h"
#include "statistics/SummaryStatisticsFixture.h"
#include "statistics/SummaryStatisticsGrid.h"

namespace zelt {
namespace {

using testing::FixturePath;
using testing::LoadSummaryFixture;
using testing::PublishRange;
using testing::TempDir;

// Recomputing before collecting makes the text follow whatever recording and settings Var holds at
// the time of the call.
std::string ExportOfModel() {
    RecomputeSummaryStatistics();
    return SummaryStatisticsExportText(CollectSummaryStatistics(Var));
}

struct GoldenCase {
    const char* recording;
    int format;
    int segmentLength;
    double rangeStart, rangeEnd;  // a negative end: the whole record
    const char* golden;
};

class SummaryExportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SummaryExportGolden, MatchesTheGoldenFileByteForByte) {
    const GoldenCase& c = GetParam();
    LoadSummaryFixture(c.recording, c.format, c.segmentLength);
    if (c.rangeEnd >= 0) PublishRange(c.rangeStart, c.rangeEnd);
    const std::string text = ExportOfModel();
    EXPECT_EQ(text, ReadWholeFile(FixturePath(c.golden)));

    TempDir dir;
    const std::string path = dir.File("export.txt");
    // The file on disk must equal the text built in memory.
    WriteSummaryStatisticsExport(path, CollectSummaryStatistics(Var));
    EXPECT_EQ(ReadWholeFile(path), text);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SummaryExportGolden,
    ::testing::Values(
        // Twelve columns, three whole segments of 10 s.
        GoldenCase{"summary_finometer.OUT", 1, 10, 0, -1, "summary_finometer_segmented.txt"},
        // Two lengths of 20 s do not fit: no "Segmented Data" block.
        GoldenCase{"summary_finometer.OUT", 1, 20, 0, -1, "summary_finometer_unsegmented.txt"},
        // Fourteen columns, eight of them slots the recording lacks; a zoomed range.
        GoldenCase{"summary_niccomo.TXT", 2, 5, 2.5, 20, "summary_niccomo_segmented.txt"}),
    [](const auto& info) {
        std::string name = info.param.golden;
        return name.substr(0, name.find('.'));
    });

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
    return lines;
}

// Stale maxima and SDANN values placed in slots the recording lacks must not appear, so the export
// still equals the golden file.
TEST(SummaryExport, ResultsLeftByAnEarlierRecordingNeverFillAnAbsentSlot) {
    LoadSummaryFixture("summary_niccomo.TXT", 2, 5);
    PublishRange(2.5, 20);
    for (int slot : {5, 8, 12, 13}) {
        Var.StatMax[slot] = 123.0;
        Var.StatSDANN[slot] = 4.5;
    }
    EXPECT_EQ(ExportOfModel(), ReadWholeFile(FixturePath("summary_niccomo_segmented.txt")));
}

TEST(SummaryExport, SamplesAndSegmentsDoNotDependOnTheHeartRateSlot) {
    LoadSummaryFixture("summary_finometer.OUT", 1, 10);
    const std::vector<std::string> full = LinesOf(ExportOfModel());

    // With column 2 set to 0 that slot is absent; the stale count and segment number placed in it
    // must not change the sample and segment lines.
    SlotIntVector columns = testing::DefaultFinometerColumns();
    columns[2] = 0;
    LoadSummaryFixture("summary_finometer.OUT", 1, 10, columns);
    Var.StatCount[2] = 999;
    Var.StatSegments[2] = 77;
    const std::vector<std::string> lines = LinesOf(ExportOfModel());
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[7], "No. of Samples   =        40");
    EXPECT_EQ(lines[29], "No. of Segments  =    3 x 10 s ");
    // The HR cells (characters 29..39) are blank and the other columns keep their places.
    for (size_t k : {11u, 25u, 30u}) {
        // Equal lengths show the HR cell is blanked in place rather than removed.
        ASSERT_EQ(lines[k].size(), full[k].size()) << k;
        EXPECT_EQ(lines[k].substr(29, 11), std::string(11, ' ')) << k;
        EXPECT_EQ(lines[k].substr(0, 29), full[k].substr(0, 29)) << k;
        EXPECT_EQ(lines[k].substr(40), full[k].substr(40)) << k;
    }
}

TEST(SummaryExport, TheFirstLineNamesTheRangeEndTheOthersTheClampedEnd) {
    SummaryStatisticsData data;
    data.inputFormat = 1;
    data.fileName = "Rest-ä.out";
    data.rangeStart = 12.25;
    data.rangeEnd = 300.5;
    data.rangeEndClamped = 250.0625;
    data.beatCount = 301;
    const std::vector<std::string> lines = LinesOf(SummaryStatisticsExportText(data));
    // Here every letter of the file name is upper-cased, ä included.
    EXPECT_EQ(lines[1], "of REST-Ä.OUT from 12.25 to 300.5 s");
    // The duration uses the clamped end: 250.0625 - 12.25 = 237.8125, printed with three decimals
    // as 237.813.
    EXPECT_EQ(lines[4], "Duration         =   237.813 s");
    EXPECT_EQ(lines[5], "Time range: from =    12.250 s");
    EXPECT_EQ(lines[6], "            to   =   250.063 s");
    EXPECT_EQ(lines[7], "No. of Samples   =       301");
}

TEST(SummaryExport, NumbersTakeTheLocaleDecimalSeparator) {
    SummaryStatisticsData data;
    data.inputFormat = 1;
    data.rangeStart = 1.5;
    data.rangeEnd = data.rangeEndClamped = 60.25;
    // The number locale is shared, so it is put back right after the text is built and later tests
    // see the saved separator.
    NumberLocale& locale = CurrentNumberLocale();
    const NumberLocale saved = locale;
    locale.decimalSeparator = ',';
    const std::vector<std::string> lines = LinesOf(SummaryStatisticsExportText(data));
    locale = saved;
    // No file name is set, so nothing stands between "of" and "from"; 60.25 - 1.5 = 58.75 gives
    // the duration.
    EXPECT_EQ(lines[1], "of  from 1,5 to 60,25 s");
    EXPECT_EQ(lines[4], "Duration         =    58,750 s");
}

TEST(SummaryExport, AFailedWriteRaisesAndLeavesNoFile) {
    LoadSummaryFixture("summary_finometer.OUT", 1, 10);
    RecomputeSummaryStatistics();
    const SummaryStatisticsData data = CollectSummaryStatistics(Var);
    TempDir dir;

    // A missing parent folder makes the write throw, and the folder is not created.
    EXPECT_THROW(WriteSummaryStatisticsExport(dir.File("missing/export.txt"), data), EInOutError);
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));

    // A folder in the file's place cannot be replaced; nothing is left beside it.
    std::filesystem::create_directory(dir.File("taken.txt"));
    EXPECT_THROW(WriteSummaryStatisticsExport(dir.File("taken.txt"), data), EInOutError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("taken.txt")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")),
                            std::filesystem::directory_iterator()),
              1);
}

// Returns the first line starting with the label; when none does it throws, so a test never reads
// an unrelated line.
const std::string& LineStartingWith(const std::vector<std::string>& lines, const char* label) {
    for (const std::string& line : lines)
        if (line.starts_with(label)) return line;
    throw std::logic_error(std::string("no line ") + label);
}

// A constant parameter has no logarithm of its variance: that cell is blank, of the width of
// the others, in the export and in the window's grid; every other value is still given.
TEST(SummaryExport, AStatisticThatCannotBeComputedLeavesABlankCellOfTheSameWidth) {
    LoadSummaryFixture("summary_finometer.OUT", 1, 20);
    // Every beat up to LastBeatIndex in series 3 becomes 118, so that column is constant and its
    // variance is 0.
    std::fill_n(Var.BeatSeries[3].begin(), Var.LastBeatIndex + 1, 118.0f);  // SP, column 3
    const auto lines = LinesOf(ExportOfModel());
    constexpr size_t kLabel = 18, kCell = 11;  // "lnVariance       =", then 10 + 1 per column
    const std::string& ln = LineStartingWith(lines, "lnVariance");
    EXPECT_EQ(ln.size(), LineStartingWith(lines, "Maximum").size());
    // The third column's cell starts at 18 + 2·11 = 40 and holds 11 spaces.
    EXPECT_EQ(ln.substr(kLabel + 2 * kCell, kCell), std::string(kCell, ' '));
    EXPECT_EQ(ln.substr(kLabel, kCell), "     8.361 ");
    EXPECT_EQ(ln.substr(kLabel + 3 * kCell, kCell), "     1.632 ");
    EXPECT_EQ(LineStartingWith(lines, "Mean").substr(kLabel + 2 * kCell, kCell), "   118.000 ");
    EXPECT_EQ(LineStartingWith(lines, "Variance").substr(kLabel + 2 * kCell, kCell), "     0.000 ");

    // The window's grid leaves the same cell empty while the variance two rows below still reads
    // 0.000.
    const SummaryStatisticsGrid grid = BuildSummaryGrid(CollectSummaryStatistics(Var));
    constexpr int kLnVarianceRow = 10;
    EXPECT_EQ(grid.columns[2][kLnVarianceRow], "");
    EXPECT_EQ(grid.columns[1][kLnVarianceRow], "  3.636");
    EXPECT_EQ(grid.columns[2][kLnVarianceRow + 2], "  0.000");  // its variance
}

}  // namespace
}  // namespace zelt
