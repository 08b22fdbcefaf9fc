/*
 * Checks the Niccomo text reader. NiccomoHeaderValid accepts a file by its first line alone.
 * ReadNICData maps named columns onto slots, reads each beat's values and builds beat times from
 * the heart period. Inline texts pin single rules, while the fixture combines duplicate names, an
 * unknown name and missing values.
 */
#include "import/NiccomoFile.h"

#include <gtest/gtest.h>

#include <string>

#include "import/ImportError.h"
#include "import/ImportTestSupport.h"

namespace zelt {
namespace {

using testing::Fixture;

TEST(NiccomoHeader, StartsWithTimeAndACI) {
    // The line must open with the fields "time" and "ACI", exact in case, separated by one tab.
    // Blanks around a name, a CRLF ending or no ending at all are allowed.
    const std::pair<const char*, bool> cases[] = {
        {"time\tACI\tHPD\n1\t2\t3\n", true},
        {"time\tACI\r\n", true},
        {"time\tACI", true},
        {" time \t ACI \tHPD\n", true},
        {"Time\tACI\tHPD\n", false},
        {"time\tHR\tACI\n", false},
        {"time ACI HPD\n", false},
        {"time\t\tACI\n", false},
        {"\ntime\tACI\n", false},
        {"", false},
    };
    for (const auto& [bytes, valid] : cases)
        EXPECT_EQ(NiccomoHeaderValid(bytes), valid) << "header \"" << bytes << "\"";
}

TEST(NiccomoParser, ReadsColumnsByNameWithDecimalCommasMissingValuesAndDuplicates) {
    // Columns: time ACI HPD HR SV CO TFC HR; the later "HR" wins, "TFC" is unknown.
    Recording rec = ReadNICData(Fixture("niccomo_small.TXT"));
    EXPECT_EQ(rec.InputFormat, 2);
    EXPECT_EQ(rec.NiccomoInput, 1);
    // The column names and the units line below them.
    EXPECT_EQ(rec.HeaderLineCount, 2);
    // Index 11 means twelve beats.
    EXPECT_EQ(rec.LastBeatIndex, 11);
    // Each slot holds the 1-based column it is read from, 0 when absent. Slot 1 is HPD in column
    // 3, slot 2 the later HR in column 8, slots 3 and 4 SV and CO, and slot 11 ACI in column 2.
    const SlotIntVector expectedColumns{0, 3, 8, 5, 6, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(rec.SlotColumns, expectedColumns);

    // Beat 0: 0,000 90,0 800 75 70,5 5,10 30,2 100
    EXPECT_FLOAT_EQ(rec.BeatSeries[1][0], 800);
    EXPECT_FLOAT_EQ(rec.BeatSeries[2][0], 100);
    EXPECT_FLOAT_EQ(rec.BeatSeries[3][0], 70.5f);
    EXPECT_FLOAT_EQ(rec.BeatSeries[4][0], 5.1f);
    EXPECT_FLOAT_EQ(rec.BeatSeries[11][0], 90.0f);
    EXPECT_FLOAT_EQ(rec.BeatSeries[11][1], 90.5f);
    // A missing value, "---" or an empty field, is stored as 0.001.
    EXPECT_FLOAT_EQ(rec.BeatSeries[3][4], 0.001f) << "\"---\"";
    EXPECT_FLOAT_EQ(rec.BeatSeries[4][5], 0.001f) << "an empty field";

    // The heart period in ms of each beat after the first moves the time on.
    EXPECT_EQ(rec.BeatTime[0], 0.0f);
    // The step to beat 1 is 0.81 s, so it does not come from beat 0's 800 ms.
    EXPECT_FLOAT_EQ(rec.BeatTime[1], 0.81f);
    EXPECT_FLOAT_EQ(rec.BeatTime[2], 1.63f);
    EXPECT_FLOAT_EQ(rec.BeatTime[3], 2.43f);
}

TEST(NiccomoParser, WithoutHeartPeriodEveryBeatIsAtTimeZero) {
    // The time column counts 0, 1, 2, yet every beat time stays 0: times come from HPD alone.
    Recording rec = ReadNICData("time\tACI\tHR\nunits\n0\t1,5\t70\n1\t1,6\t71\n2\t1,7\t72\n");
    EXPECT_EQ(rec.LastBeatIndex, 2);
    EXPECT_FALSE(rec.SlotPresent(1));
    EXPECT_EQ(rec.BeatTime, (BeatArray{0, 0, 0}));
    EXPECT_FLOAT_EQ(rec.BeatSeries[11][2], 1.7f);
}

TEST(NiccomoParser, ColumnsAfterTheThirtySecondAreIgnored) {
    std::string names = "time\tACI\tHPD";
    std::string values = "0\t1,5\t800";
    // X4 to X32 fill the line up to 32 columns, so HR becomes column 33 and PWV column 34.
    for (int column = 4; column <= 32; ++column) {
        names += "\tX" + std::to_string(column);
        values += "\t" + std::to_string(column);
    }
    names += "\tHR\tPWV";
    values += "\t70\t9,5";
    std::string text = names + "\nunits\n" + values + "\n" + values + "\n";
    Recording rec = ReadNICData(text);
    EXPECT_FALSE(rec.SlotPresent(2)) << "HR is column 33";
    EXPECT_FALSE(rec.SlotPresent(14)) << "PWV is column 34";
    EXPECT_EQ(rec.SlotColumns[11], 2);
    EXPECT_FLOAT_EQ(rec.BeatTime[1], 0.8f);

    // Column 32 ends at its TAB even though the line goes on.
    names = "time";
    values = "0";
    for (int column = 2; column <= 31; ++column) {
        names += "\tX";
        values += "\t0";
    }
    // HPD lands exactly on column 32, with HR after it.
    names += "\tHPD\tHR";
    values += "\t750\t70";
    rec = ReadNICData(names + "\nunits\n" + values + "\n" + values + "\n");
    EXPECT_EQ(rec.SlotColumns[1], 32);
    EXPECT_FLOAT_EQ(rec.BeatSeries[1][1], 750);
}

TEST(NiccomoParser, TheLastColumnTakesTheRestOfTheLine) {
    // The header names two columns, so the first data line's last column holds "800\t900", which
    // reads as missing.
    Recording rec = ReadNICData("time\tHPD\nunits\n0\t800\t900\n0\t800\n");
    EXPECT_FLOAT_EQ(rec.BeatSeries[1][0], 0.001f) << "\"800\\t900\" is not a number";
    EXPECT_FLOAT_EQ(rec.BeatSeries[1][1], 800);
}

TEST(NiccomoParser, ShortFilesAndCapacity) {
    EXPECT_EQ(ReadNICData("").BeatCount(), 0);
    EXPECT_EQ(ReadNICData("time\tACI\nunits\n").BeatCount(), 0);
    std::string text = "time\tHPD\nunits\n";
    // MaxBeats + 1 data lines, one more than the limit.
    for (int i = 0; i <= MaxBeats; ++i) text += "0\t500\n";
    try {
        ReadNICData(std::move(text));
        FAIL() << "more than MaxBeats beats accepted";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.kind(), ImportError::Kind::Capacity);
    }
}

}  // namespace
}  // namespace zelt
