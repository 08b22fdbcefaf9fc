/*
 * Tests TimedReportTexts, which builds the labels and memo lines of the time-diagram report from
 * Var, and SlidePreviewTitle. The fixture fills Var with a recording's file data, a zoomed time
 * range and a patient record; TearDown puts back the default number locale and resets Var so a
 * changed decimal separator does not reach other tests.
 */
#include "model/TimedReportTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/NumberText.h"

namespace zelt {
namespace {

using Lines = std::vector<std::string>;

// A recording of 3600.5 s zoomed to 1200.25 .. 1799.5 s, with a patient record whose note
// uses two of its four lines.
class TimedReportTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetVariable();
        Var.ShortName = "ZELT";
        Var.ProductTitle = "Zelt Beat Analysis";
        Var.VersionText = "Ver. 2.2.0.0";
        Var.DataFileName = "/home/user/recordings/Tilt_Test.out";
        Var.FileSizeText = "7204";
        Var.FileDateText = "03/05/2024";
        Var.FileTimeText = "14:07:55";
        Var.RecordDuration = 3600.5;
        Var.RangeStart = 1200.25;
        Var.RangeEndClamped = 1799.5;
        // The record is indexed from 1, so field 1 gets the first text and fields 11 and 12 stay
        // empty.
        const Lines fields = {
            "Jane Sample", "0042-17",   "1961-04-12",     "64 kg",      "171 cm", "F",
            "Dr. Example", "R. Helper", "Resting supine", "after tilt", "",       ""};
        for (size_t field = 1; field <= fields.size(); ++field)
            Var.PatientRecord[field] = fields[field - 1];
    }
    void TearDown() override {
        // Tests change the decimal separator in the shared locale, so it is restored here.
        CurrentNumberLocale() = NumberLocale{};
        ResetVariable();
    }
};

// Report format 0 gives A4 and the A4 layout; 1 and 2 give Letter and the Letter layout, with the
// same labels and memo lines on both papers.
TEST_F(TimedReportTextsTest, BothPapersCarryTheSameTexts) {
    struct Case {
        int32_t reportFormat;
        ReportPaper paper;
        const char* layout;
    };
    for (const Case& c :
         {Case{0, ReportPaper::A4, "TTimedQRForm"}, Case{1, ReportPaper::Letter, "TTimedQRLForm"},
          Case{2, ReportPaper::Letter, "TTimedQRLForm"}}) {
        SCOPED_TRACE(c.reportFormat);
        Var.ReportFormat = c.reportFormat;
        const AnalysisReportTexts report = TimedReportTexts(Var);
        EXPECT_EQ(report.paper, c.paper);
        EXPECT_EQ(report.layoutName, c.layout);
        // QRLabel2 is the data file name without its folder, in capitals; the times are
        // right-aligned in ten characters with three decimals.
        EXPECT_EQ(report.labels, (std::map<std::string, std::string>{
                                     {"QRLabel1", "Time Diagrams"},
                                     {"QRLabel2", "TILT_TEST.OUT"},
                                     {"QRLogo", "velmora"},
                                     {"QRUser", ""},
                                     {"QRprogram", "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0"},
                                     {"QRFileSize", "7204"},
                                     {"QRFileDate", "03/05/2024"},
                                     {"QRFileTime", "14:07:55"},
                                     {"QRDuration", "  3600.500"},
                                     {"QRtmin", "  1200.250"},
                                     {"QRtmax", "  1799.500"}}));
        EXPECT_EQ(report.memos,
                  (std::map<std::string, Lines>{
                      {"QRMemo2",
                       {"Jane Sample", "0042-17", "1961-04-12", "64 kg", "171 cm", "F",
                        "Dr. Example", "R. Helper", "Resting supine", "after tilt", "", ""}}}));
    }
}

// With every field empty the memo still has twelve lines, all empty.
TEST_F(TimedReportTextsTest, AnEmptyPatientRecordStillGivesTwelveLines) {
    Var.PatientRecord = {};
    EXPECT_EQ(TimedReportTexts(Var).memos.at("QRMemo2"), Lines(12));
}

TEST_F(TimedReportTextsTest, TimesAreRoundedAndUseTheLocaleSeparator) {
    struct Case {
        double duration, start, end;
        char separator;
        const char* durationText;
        const char* startText;
        const char* endText;
    };
    const std::vector<Case> cases = {
        // Unzoomed: the zoom ends at the record's end.
        {93599.5, 0.0, 93599.5, '.', " 93599.500", "     0.000", " 93599.500"},
        // Exact binary halves round away from zero.
        {12.0625, 0.0625, 10.1875, '.', "    12.063", "     0.063", "    10.188"},
        {1234567.25, 0.5, 1234567.25, ',', "1234567,250", "     0,500", "1234567,250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.durationText);
        CurrentNumberLocale().decimalSeparator = c.separator;
        Var.RecordDuration = c.duration;
        Var.RangeStart = c.start;
        Var.RangeEndClamped = c.end;
        const AnalysisReportTexts report = TimedReportTexts(Var);
        EXPECT_EQ(report.labels.at("QRDuration"), c.durationText);
        EXPECT_EQ(report.labels.at("QRtmin"), c.startText);
        EXPECT_EQ(report.labels.at("QRtmax"), c.endText);
    }
}

// The folder part is dropped; a name without folder is used whole, and an empty name leaves just
// the fixed prefix.
TEST(SlidePreviewTitle, NamesTheDataFileWithoutItsFolder) {
    EXPECT_EQ(SlidePreviewTitle("/data/ZELTsamples/Sample01.OUT"),
              "Print Preview / Data File = Sample01.OUT");
    EXPECT_EQ(SlidePreviewTitle("Sample01.OUT"), "Print Preview / Data File = Sample01.OUT");
    EXPECT_EQ(SlidePreviewTitle(""), "Print Preview / Data File = ");
}

}  // namespace
}  // namespace zelt
