/*
 * Tests the trend export. The text built from the Finometer fixture must match golden files for
 * the whole record, a zoomed range and 1 s segments. The file written from the same data must
 * equal that text. The header must follow the number locale, and a failed write must raise an
 * error and leave no file behind.
 */
#include "statistics/TrendExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "statistics/FailedWrites.h"
#include "statistics/SummaryStatisticsFixture.h"
#include "statistics/TrendFits.h"

namespace zelt {
namespace {

using testing::FixturePath;
using testing::LoadSummaryFixture;
using testing::PublishRange;
using testing::TempDir;

struct GoldenCase {
    const char* name;
    int segmentLength;
    // Rows of this case type drive the parameterised suite; name becomes the test suffix.
    double rangeStart, rangeEnd;  // a negative end: the whole record, not zoomed
    const char* golden;
};

TrendData TrendDataOf(const GoldenCase& c) {
    LoadSummaryFixture("summary_finometer.OUT", 1, c.segmentLength);
    Var.DataFileName = "/data/Rest-1.out";
    // A non-negative end publishes a zoom range and sets ZoomActive. RecomputeTrendFits runs after
    // that so the fits see the chosen range.
    if (c.rangeEnd >= 0) {
        PublishRange(c.rangeStart, c.rangeEnd);
        Var.ZoomActive = 1;
    }
    RecomputeTrendFits();
    return CollectTrendData(Var, TrendTables);
}

class TrendExportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(TrendExportGolden, MatchesTheGoldenFileByteForByte) {
    const GoldenCase& c = GetParam();
    const TrendData data = TrendDataOf(c);
    const std::string text = TrendExportText(data);
    EXPECT_EQ(text, ReadWholeFile(FixturePath(c.golden)));

    TempDir dir;
    const std::string path = dir.File("trend.txt");
    // The written file must equal the text byte for byte, so writing adds or changes nothing.
    WriteTrendExport(path, data);
    EXPECT_EQ(ReadWholeFile(path), text);
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, TrendExportGolden,
    ::testing::Values(
        // Six segments of 5 s over the whole 30.5 s; no range row.
        GoldenCase{"whole", 5, 0, -1, "trend_finometer_whole.txt"},
        // Zoomed to 2.5..20 s: the range row and segments 2 to 4 only.
        GoldenCase{"zoomed", 5, 2.5, 20, "trend_finometer_zoomed.txt"},
        // Segments of 1 s hold two or three beats: rows of two beats stay blank.
        GoldenCase{"short_segments", 1, 3, 9, "trend_finometer_short_segments.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    // Copies each view into a string, so the lines outlive the view SplitLines returns.
    for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
    return lines;
}

TEST(TrendExport, TheHeaderNamesTheRangeInTheLocaleForm) {
    TrendData data;
    data.fileName = "Rest-ä.out";
    data.rangeStart = 12.25;
    data.rangeEnd = 300.5;
    NumberLocale& locale = CurrentNumberLocale();
    const NumberLocale saved = locale;
    // Changes the process-wide number locale and restores it before any assertion, so an early
    // ASSERT return cannot leave other tests with a comma separator.
    locale.decimalSeparator = ',';
    const std::vector<std::string> lines = LinesOf(TrendExportText(data));
    locale = saved;
    ASSERT_GE(lines.size(), 5u);
    // The file name is upper-cased including ä, and 12.25 and 300.5 print as "12,25" and "300,5".
    EXPECT_EQ(lines[1], "of REST-Ä.OUT from 12,25 to 300,5 s");
    EXPECT_EQ(lines[4], "  Curvefit Equation : Linear  Y = A + B*X");
}

TEST(TrendExport, AFailedWriteRaisesAndLeavesNoFile) {
    // The golden name is empty here because this test only writes; it compares nothing.
    const TrendData data = TrendDataOf({"whole", 5, 0, -1, ""});
    testing::ExpectFailedWritesLeaveNothing(
        [&](const std::string& path) { WriteTrendExport(path, data); });
}

}  // namespace
}  // namespace zelt
