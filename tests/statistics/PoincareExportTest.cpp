/*
 * Checks the Poincaré export text and file against golden fixtures. Each case loads a summary
 * recording into the global Var, may publish a zoomed range, picks two channels and recomputes the
 * analysis, then renders the export in one of its three layouts. Further tests cover captions
 * captured at computation time, empty captions, the locale's decimal separator and a write that
 * fails.
 */
#include "statistics/PoincareExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "statistics/PoincareAnalysis.h"
#include "statistics/SummaryStatisticsFixture.h"

namespace zelt {
namespace {

using testing::FixturePath;
using testing::LoadSummaryFixture;
using testing::PublishRange;
using testing::TempDir;

// One golden case: the recording and its format, the range to publish, the two channels, the
// layout, and the file the output must equal.
struct GoldenCase {
    const char* recording;
    int format;
    double rangeStart, rangeEnd;  // a negative end: the whole record
    int channel1, channel2;
    PoincareExportLayout layout;
    const char* golden;
};

// Channels are set on Var after the fixture is loaded and before RecomputePoincare, which reads
// them from Var. The range is published only when rangeEnd is not negative.
PoincareAnalysis LoadAndCompute(const GoldenCase& c) {
    LoadSummaryFixture(c.recording, c.format, 10);
    if (c.rangeEnd >= 0) PublishRange(c.rangeStart, c.rangeEnd);
    Var.Channel1 = c.channel1;
    Var.Channel2 = c.channel2;
    return RecomputePoincare(Var);
}

class PoincareExportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PoincareExportGolden, MatchesTheGoldenFileByteForByte) {
    const GoldenCase& c = GetParam();
    const PoincareAnalysis analysis = LoadAndCompute(c);
    const std::string expected = ReadWholeFile(FixturePath(c.golden));
    EXPECT_EQ(PoincareExportText(PoincareExportDataOf(Var, analysis), c.layout), expected);

    TempDir dir;
    // The target file already holds other text, so matching the golden file shows that the write
    // replaces the content instead of appending to it.
    const std::string path = dir.Write("export.txt", "an older export");
    WritePoincareExport(path, PoincareExportDataOf(Var, analysis), c.layout);
    EXPECT_EQ(ReadWholeFile(path), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PoincareExportGolden,
    ::testing::Values(
        // The indices of RR and SP over the whole record.
        GoldenCase{"summary_finometer.OUT", 1, 0, -1, 1, 3, PoincareExportLayout::Indices,
                   "poincare_finometer_indices.txt"},
        // A zoomed range exports its own pairs only; the header and name lines as above.
        GoldenCase{"summary_finometer.OUT", 1, 5, 20, 1, 3, PoincareExportLayout::Pairs,
                   "poincare_finometer_pairs.txt"},
        // Neither header nor name lines, every blank line between the blocks kept.
        GoldenCase{"summary_finometer.OUT", 1, 5, 20, 1, 3, PoincareExportLayout::PairsNoHeader,
                   "poincare_finometer_noheader.txt"},
        // A three-letter abbreviation pushes the range lines one character further.
        GoldenCase{"summary_niccomo.TXT", 2, 2.5, 20, 1, 4, PoincareExportLayout::Indices,
                   "poincare_niccomo_indices.txt"}),
    [](const auto& info) {
        // The test is named after the golden file's stem, for example poincare_finometer_indices.
        std::string name = info.param.golden;
        return name.substr(0, name.find('.'));
    });

TEST(PoincareExport, TakesTheCaptionsAsShownNotTheCurrentDecimals) {
    const GoldenCase c{"summary_finometer.OUT", 1, 0, -1, 1, 3, PoincareExportLayout::Indices, ""};
    const PoincareAnalysis analysis = LoadAndCompute(c);
    // Decimals2 changes only after the analysis has been computed, yet the text still matches the
    // golden file, so the export prints the captions stored by the computation.
    Var.Decimals2 = 1;
    EXPECT_EQ(PoincareExportText(PoincareExportDataOf(Var, analysis), c.layout),
              ReadWholeFile(FixturePath("poincare_finometer_indices.txt")));
}

TEST(PoincareExport, EmptyCaptionsLeaveTheirLinesWithLabelAndUnitOnly) {
    PoincareExportData data;
    data.fileName = "one.out";
    for (PoincareExportGraph& graph : data.graphs)
        graph.texts.parameter = PoincareParameterOf(1, 1);
    const std::string text = PoincareExportText(data, PoincareExportLayout::Indices);
    // With no values, a line keeps its label, equals sign and unit. SEE has no unit, so its line
    // ends after the padding.
    EXPECT_NE(text.find("\n  SD1 abs.     =     ms\n"), std::string::npos);
    EXPECT_NE(text.find("\n  SEE          =   \n"), std::string::npos);
}

// With ',' as the separator, the header prints the range as 2,5 and 290,25 and upper-cases the
// file name, while beat pairs keep the point and three decimals. The locale is restored right
// after rendering so that later tests run with the saved separator.
TEST(PoincareExport, PairsKeepThePointWhileTheRangeTakesTheLocaleSeparator) {
    const float beats[] = {812.25f, 799.5f};
    PoincareExportData data;
    data.fileName = "rest.out";
    data.rangeStart = 2.5;
    data.rangeEndClamped = 290.25;
    for (PoincareExportGraph& graph : data.graphs) graph.beats = beats;
    const NumberLocale saved = CurrentNumberLocale();
    CurrentNumberLocale().decimalSeparator = ',';
    const std::string text = PoincareExportText(data, PoincareExportLayout::Pairs);
    CurrentNumberLocale() = saved;
    // The header's first line is 18 characters long, so searching from 20 finds the end of the
    // second line.
    EXPECT_EQ(text.substr(0, text.find('\n', 20)),
              "POINCARE ANALYSIS\nof REST.OUT from 2,5 to 290,25 s");
    EXPECT_NE(text.find("\n812.250 799.500\n"), std::string::npos);
}

// The folder does not exist, so the write throws EInOutError, and the temporary directory stays
// empty.
TEST(PoincareExport, AFailedWriteThrowsAndLeavesNoFile) {
    TempDir dir;
    const std::string path = dir.File("missing-folder/export.txt");
    EXPECT_THROW(WritePoincareExport(path, PoincareExportData{}, PoincareExportLayout::Pairs),
                 EInOutError);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("")));
}

}  // namespace
}  // namespace zelt
