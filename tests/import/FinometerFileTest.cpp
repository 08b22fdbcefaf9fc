#include "import/FinometerFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "import/ImportError.h"
#include "import/ImportTestSupport.h"

namespace zelt {
namespace {

using testing::DefaultFinometerColumns;
using testing::Fixture;

// A line end follows every line, the last one included; an empty list gives an empty text.
std::string Join(const std::vector<std::string>& lines, const std::string& lineEnd = "\n") {
    std::string text;
    for (const auto& line : lines) text += line + lineEnd;
    return text;
}

// A data line of 14 TAB-separated fields; `interval` is field 6 in seconds.
std::string Beat(const std::string& interval, const std::string& systolic = "120",
                 const std::string& diastolic = "80") {
    // Field 2 is systolic and field 3 diastolic. Every other field is fixed, written with decimal
    // commas.
    return "0\t" + systolic + "\t" + diastolic + "\t93\t75\t" + interval +
           "\t70,5\t5,3\t0,300\t1,1\t0,06\t1,9\t0\t0";
}

// The header lines are numbered text whose second field is never an integer. They are followed by
// identical beats, which makes headerLines + beats lines in all.
std::string FileWith(int headerLines, int beats, const std::string& interval = "0,8") {
    std::vector<std::string> lines;
    for (int k = 1; k <= headerLines; ++k) lines.push_back("Header line " + std::to_string(k));
    for (int i = 0; i < beats; ++i) lines.push_back(Beat(interval));
    return Join(lines);
}

TEST(FinometerPreview, CountsHeaderLinesUntilAnIntegerSecondField) {
    EXPECT_EQ(PreviewFinometer(FileWith(1, 40)).headerCount, 1);
    EXPECT_EQ(PreviewFinometer(Fixture("finometer_small.OUT")).headerCount, 4);
    // A second field that is never an integer on lines 2..30 gives the most header lines.
    std::vector<std::string> lines{"Title"};
    for (int i = 0; i < 40; ++i) lines.push_back(Beat("0,8", "120,5"));
    // The title plus 28 beat lines, none with an integer second field, gives 29 header lines.
    EXPECT_EQ(PreviewFinometer(Join(lines)).headerCount, 29);
    // Runs of the separator count as one, also at the start of a line.
    lines = {"Title", "Subject 12", "\t\tx\t\t17\t"};
    for (int i = 0; i < 40; ++i) lines.push_back(Beat("0,8"));
    // With runs collapsed, the third line's fields are "x" and "17". Its integer second field ends
    // the header after two lines.
    EXPECT_EQ(PreviewFinometer(Join(lines)).headerCount, 2);
}

TEST(FinometerPreview, ShowsThirtyOneLinesWithoutLineEnds) {
    // Both CRLF and LF end a line, an empty line stays as "", and missing lines are padded with
    // empty ones up to 31. No line qualifies, so the header count is the maximum of 29.
    FinometerPreview preview = PreviewFinometer("first\r\nsecond\n\nfourth");
    ASSERT_EQ(preview.lines.size(), 31u);
    EXPECT_EQ(preview.lines[0], "first");
    EXPECT_EQ(preview.lines[1], "second");
    EXPECT_EQ(preview.lines[2], "");
    EXPECT_EQ(preview.lines[3], "fourth");
    EXPECT_EQ(preview.lines[30], "");
    EXPECT_EQ(preview.headerCount, 29);
    EXPECT_EQ(PreviewFinometer("").lines.size(), 31u);
}

// A preview line shows the start of its file line, cut before a character that does not fit
// whole; the header count still reads the whole line.
TEST(FinometerPreview, ShowsTheStartOfALongLine) {
    const std::string accented = "\xC3\xA9";  // U+00E9 in UTF-8
    const struct {
        std::string line, shown;
    } cases[] = {
        {std::string(300, 'a'), std::string(300, 'a')},
        {std::string(5000, 'a'), std::string(300, 'a')},
        {std::string(299, 'a') + accented, std::string(299, 'a')},
        {std::string(298, 'a') + accented + "b", std::string(298, 'a') + accented},
    };
    // The cut is at 300 bytes and never splits a UTF-8 character. 299 'a' plus the two-byte é make
    // 301 bytes, so é is dropped. 298 'a' plus é make exactly 300 bytes, so é stays and only "b"
    // goes.
    for (const auto& c : cases)
        EXPECT_EQ(PreviewFinometer(c.line + "\n").lines[0], c.shown) << c.line.size();
    std::string file = "header\n" + std::string(400, 'y') + " 12 rest\n";
    for (int line = 3; line <= 30; ++line) file += "h\n";
    file += "1 2 3 4 5 6 7 8 9 10 11 12 13 14\n";
    EXPECT_EQ(PreviewFinometer(file).headerCount, 1);
}

TEST(FinometerPreview, LineThirtyOneMustHoldFourteenFields) {
    EXPECT_TRUE(FinometerLine31Valid(Fixture("finometer_small.OUT")));
    EXPECT_TRUE(FinometerLine31Valid(FileWith(1, 30)));
    EXPECT_FALSE(FinometerLine31Valid(FileWith(1, 29))) << "only 30 lines";
    EXPECT_FALSE(FinometerLine31Valid(""));

    // 30 header lines put the line under test at number 31, followed by one beat.
    auto withLine31 = [](const std::string& line) {
        return FinometerLine31Valid(FileWith(30, 0) + line + "\n" + Beat("0,8") + "\n");
    };
    EXPECT_TRUE(withLine31("1 2 3 4 5 6 7 8 9 10 11 12 13 14"));
    EXPECT_TRUE(withLine31("  1  2 3 4 5 6 7 8 9 10 11 12 13   14  "));
    // In a line with tabs the blanks only pad fields and do not split them: " 2 " is one field and
    // "1 4" is the fourteenth.
    EXPECT_TRUE(withLine31("1\t 2 \t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t1 4"));
    EXPECT_TRUE(withLine31("\t1\t\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t"));
    EXPECT_TRUE(withLine31("1,2,3,4,5,6,7,8,9,10,11,12,13,14"));
    EXPECT_FALSE(withLine31("1 2 3 4 5 6 7 8 9 10 11 12 13"));
    EXPECT_FALSE(withLine31("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"));
    // A line without any separator is a single field.
    EXPECT_FALSE(withLine31("1234"));
}

TEST(FinometerParser, ReadsTheSlotsOfAFileWithDecimalCommasAndMissingValues) {
    const std::string bytes = Fixture("finometer_small.OUT");
    // The offset of 4 skips the fixture's four header lines.
    Recording rec = ReadOUTData(bytes, DefaultFinometerColumns(), 4);
    EXPECT_EQ(rec.InputFormat, 1);
    EXPECT_EQ(rec.HeaderLineCount, 4);
    EXPECT_EQ(rec.LastBeatIndex, 29);
    EXPECT_EQ(rec.RawText, bytes);
    // 4 header lines plus 30 beats give 34 line starts.
    EXPECT_EQ(rec.LineStarts.size(), 34u);
    const SlotIntVector expectedColumns{0, 6, 5, 2, 4, 3, 111, 7, 8, 9, 10, 11, 12, 0, 0};
    EXPECT_EQ(rec.SlotColumns, expectedColumns);

    // Beat 0: 0,000 118 78 91 86 0,700 70,0 6,02 0,300 1,100 0,060 1,900 0 0
    const std::vector<float> beat0{0,     700, 86,   118,   91,   78,  40,          70.0f,
                                   6.02f, 300, 1.1f, 0.06f, 1.9f, 400, 70.0f / 1.9f};
    for (int slot = 1; slot <= ParamCount; ++slot)
        EXPECT_FLOAT_EQ(rec.BeatSeries[slot][0], beat0[slot]) << "slot " << slot;
    EXPECT_EQ(rec.BeatSeries[7][6], 0.0f) << "\"---\" reads 0";
    EXPECT_EQ(rec.BeatSeries[8][7], 0.0f) << "an empty field reads 0";

    // Each beat adds its own interval, rounded to single precision at every step.
    float time = 0;
    for (int i = 0; i <= rec.LastBeatIndex; ++i) {
        // Beat 0 sits at time 0, and each later beat adds its own interval, not its predecessor's:
        // beat 1's 750 ms gives 0.75 s.
        if (i > 0) time += rec.BeatSeries[1][i] / 1000.0f;
        EXPECT_NEAR(rec.BeatTime[i], time, 1e-4) << "beat " << i;
    }
    EXPECT_EQ(rec.BeatTime[0], 0.0f);
    EXPECT_FLOAT_EQ(rec.BeatTime[1], 0.75f);
}

TEST(FinometerParser, LineEndsDoNotChangeTheValues) {
    const std::string crlf = Fixture("finometer_small.OUT");
    std::string lf;
    // Only the CRs are removed, so the two texts differ only in their line ends.
    for (char c : crlf)
        if (c != '\r') lf += c;
    Recording a = ReadOUTData(crlf, DefaultFinometerColumns(), 4);
    Recording b = ReadOUTData(lf, DefaultFinometerColumns(), 4);
    EXPECT_EQ(a.BeatTime, b.BeatTime);
    EXPECT_EQ(a.BeatSeries, b.BeatSeries);
}

TEST(FinometerParser, BlankSeparatedLinesWithBlankRuns) {
    std::string text = "Title\n";
    for (int i = 0; i < 5; ++i)
        text += "  0,0   121  79 93   75  0,5   70,5 5,3 0,3 1,1 0,06   1,9 0   0  \n";
    Recording rec = ReadOUTData(text, DefaultFinometerColumns(), 1);
    EXPECT_EQ(rec.LastBeatIndex, 4);
    EXPECT_FLOAT_EQ(rec.BeatSeries[3][4], 121);
    // Slot 6 is 121 − 79 = 42. Beat 4 lies at 4 × 0,5 = 2.0 s.
    EXPECT_FLOAT_EQ(rec.BeatSeries[6][4], 42);
    EXPECT_FLOAT_EQ(rec.BeatSeries[12][4], 1.9f);
    EXPECT_FLOAT_EQ(rec.BeatTime[4], 2.0f);
}

TEST(FinometerParser, NegativeIntervalOrEjectionTimeStoresOneButTheTimeTakesTheRawInterval) {
    // The third beat has a negative interval (-0,5) and ejection time (-0,3), "nan" as systolic,
    // and 0 in field 12. Slots 1 and 9 store 1, but the time still takes −0.5: 1 + (−0.5) = 0.5.
    std::string text = Join({"Title", Beat("1"), Beat("1"),
                             "0\tnan\t80\t93\t75\t-0,5\t70\t5\t-0,3\t1\t1\t0\t0\t0", Beat("1")});
    Recording rec = ReadOUTData(text, DefaultFinometerColumns(), 1);
    EXPECT_EQ(rec.BeatSeries[1][2], 1.0f);
    EXPECT_EQ(rec.BeatSeries[9][2], 1.0f);
    EXPECT_EQ(rec.BeatSeries[3][2], 0.0f) << "\"nan\" is not a number";
    // Slot 14 divides by field 12, which is 0 here, so it reads 0.
    EXPECT_EQ(rec.BeatSeries[14][2], 0.0f) << "PI with AC 0";
    const std::vector<float> times{0, 1, 0.5f, 1.5f};
    EXPECT_EQ(rec.BeatTime, times);
}

TEST(FinometerParser, ColumnsOutsideTheFieldsAreAbsentAndPulsePressureNeedsBoth) {
    // Column 0, a column past the 14 fields and a negative column all map to 0, while column 14 is
    // kept. Pulse pressure (slot 6) uses slots 3 and 5, so it goes too.
    SlotIntVector columns = DefaultFinometerColumns();
    columns[2] = 0;   // HR
    columns[4] = 15;  // MP
    columns[5] = -3;  // DP
    columns[7] = 14;  // SV from the last field
    Recording rec = ReadOUTData(FileWith(1, 3), columns, 1);
    const SlotIntVector expected{0, 6, 0, 2, 0, 0, 0, 14, 8, 9, 10, 11, 12, 0, 0};
    EXPECT_EQ(rec.SlotColumns, expected);
    EXPECT_FALSE(rec.SlotPresent(6));
    EXPECT_FALSE(rec.SlotPresent(13));
    EXPECT_FALSE(rec.SlotPresent(14));
}

TEST(FinometerParser, HugeValuesNeverGiveInfinity) {
    // Field 3 minus field 2 is 6e38 and overflows a float. Field 9's 1e36 s becomes 1e39 ms. Field
    // 7 divided by field 12 is 1e60. Each of these stores 0.
    const std::string huge = "0 3e38 -3e38 0 0 1 1e30 0 1e36 0 0 1e-30 0 0";
    std::string text = Join({"Title", huge, huge, huge, huge});
    Recording rec = ReadOUTData(text, DefaultFinometerColumns(), 1);
    for (int slot = 1; slot <= ParamCount; ++slot)
        for (float value : rec.BeatSeries[slot])
            EXPECT_TRUE(std::isfinite(value)) << "slot " << slot;
    EXPECT_EQ(rec.BeatSeries[6][0], 0.0f) << "PP overflows";
    EXPECT_EQ(rec.BeatSeries[9][0], 0.0f) << "ET in ms overflows";
    EXPECT_EQ(rec.BeatSeries[14][0], 0.0f) << "PI overflows";

    std::string runaway = Join({"Title", Beat("3e38"), Beat("3e38"), Beat("3e38")});
    try {
        ReadOUTData(runaway, DefaultFinometerColumns(), 1);
        FAIL() << "a time out of range was accepted";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.line(), 4);
    }
}

TEST(FinometerParser, RefusesALineFourWithoutSeparator) {
    std::string text = Join({"a", "b", "c", "d", Beat("1"), Beat("1"), Beat("1")});
    try {
        ReadOUTData(text, DefaultFinometerColumns(), 4);
        FAIL() << "accepted";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.kind(), ImportError::Kind::NotThisFormat);
        EXPECT_EQ(error.line(), 4);
    }
}

TEST(FinometerParser, AnOffsetBeyondTheFileLeavesNoBeats) {
    // The file has only three lines, so the header count is the three there are, not the offset of
    // 10.
    Recording rec = ReadOUTData(FileWith(3, 0), DefaultFinometerColumns(), 10);
    EXPECT_EQ(rec.BeatCount(), 0);
    EXPECT_EQ(rec.HeaderLineCount, 3);
    EXPECT_TRUE(rec.BeatTime.empty());
}

TEST(FinometerParser, HoldsExactlyMaxBeatsAndRefusesOneMore) {
    std::string text;
    // Each line is 14 characters, so 15 per line reserves enough for one more beat.
    text.reserve(static_cast<size_t>(MaxBeats + 1) * 15);
    for (int i = 0; i < MaxBeats; ++i) text += "0 0 0 0 0 0,5\n";
    Recording full = ReadOUTData(text, DefaultFinometerColumns(), 0);
    EXPECT_EQ(full.BeatCount(), MaxBeats);
    // Beat 0 sits at time 0, so the last of MaxBeats beats lies at (MaxBeats − 1) × 0.5 s.
    EXPECT_FLOAT_EQ(full.BeatTime.back(), (MaxBeats - 1) * 0.5f);

    text += "0 0 0 0 0 0,5\n";
    try {
        // The text is moved because the test no longer needs it.
        ReadOUTData(std::move(text), DefaultFinometerColumns(), 0);
        FAIL() << "more than MaxBeats beats accepted";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.kind(), ImportError::Kind::Capacity);
        // The message must contain the figure checked here.
        EXPECT_NE(std::string(error.what()).find("187,201"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace zelt
