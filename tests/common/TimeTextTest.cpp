/*
 * Checks the clock texts made from a count of seconds: TimeOfDayText gives h:m:s without leading
 * zeros, wraps hours at a day, rounds to milliseconds before cutting to whole seconds, and reads
 * negatives by their magnitude. TimeOfDayAxisText pads only the seconds, TimeOfDayOf splits a time
 * into parts, and ElapsedTimeOf lets hours run past 24.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/TimeText.h"

namespace zelt {
namespace {

// One row of the table: the input in seconds and the exact text expected for it.
struct TimeCase {
    double seconds;
    const char* text;
};

class TimeOfDayTextTable : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeOfDayTextTable, ReadsHoursMinutesSecondsWithoutLeadingZeros) {
    EXPECT_EQ(TimeOfDayText(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

// Rounding decides the borders. 299.9996 rounds to 300.000 and reads 0:5:0, while 299.9994 rounds
// to 299.999 and is cut to 0:4:59. 86399.9996 rounds up to a whole day and wraps to 0:0:0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeOfDayTextTable,
    ::testing::Values(TimeCase{0, "0:0:0"}, TimeCase{300, "0:5:0"}, TimeCase{59, "0:0:59"},
                      TimeCase{3661, "1:1:1"}, TimeCase{86399, "23:59:59"},
                      // Hours wrap at a day.
                      TimeCase{86400, "0:0:0"}, TimeCase{86400 + 61, "0:1:1"},
                      TimeCase{90000, "1:0:0"}, TimeCase{3 * 86400 + 7322, "2:2:2"},
                      // Fractions: rounded to milliseconds, then cut to whole seconds.
                      TimeCase{1.9, "0:0:1"}, TimeCase{0.5, "0:0:0"}, TimeCase{299.9996, "0:5:0"},
                      TimeCase{299.9994, "0:4:59"}, TimeCase{86399.9996, "0:0:0"},
                      // A recording time in days, as an axis holds it, times a day.
                      TimeCase{300.0 / 86400.0 * 86400.0, "0:5:0"},
                      // The magnitude of a negative time.
                      TimeCase{-300, "0:5:0"}));

TEST(TimeOfDayText, NonFiniteReadsAsMidnight) {
    EXPECT_EQ(TimeOfDayText(std::numeric_limits<double>::quiet_NaN()), "0:0:0");
    EXPECT_EQ(TimeOfDayText(std::numeric_limits<double>::infinity()), "0:0:0");
}

TEST(TimeOfDayAxisText, GivesSecondsTwoDigitsAndNothingElse) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0:0:00"},      {9, "0:0:09"},        {59, "0:0:59"},    {60, "0:1:00"},
        {3600, "1:0:00"},   {7200, "2:0:00"},     {90000, "1:0:00"}, {86399, "23:59:59"},
        {36005, "10:0:05"}, {299.9996, "0:5:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeOfDayAxisText(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(TimeOfDayAxisText(std::numeric_limits<double>::quiet_NaN()), "0:0:00");
}

// 45296 is 12 × 3600 + 34 × 60 + 56, so each part comes out exactly.
TEST(TimeOfDayOf, SplitsIntoParts) {
    const TimeOfDay time = TimeOfDayOf(45296.0);
    EXPECT_EQ(time.hours, 12);
    EXPECT_EQ(time.minutes, 34);
    EXPECT_EQ(time.seconds, 56);
}

// 94166.5 is 26 × 3600 + 9 × 60 + 26.5, and the half second is cut off. -90000 reads as its
// magnitude, 25 hours.
TEST(ElapsedTimeOf, HoursRunOnPastADay) {
    const struct {
        double seconds;
        TimeOfDay clock;
    } cases[] = {
        {0, {0, 0, 0}},
        {86399, {23, 59, 59}},
        {86400, {24, 0, 0}},
        {94166.5, {26, 9, 26}},
        {299.9996, {0, 5, 0}},
        {-90000, {25, 0, 0}},
        {std::numeric_limits<double>::infinity(), {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(ElapsedTimeOf(c.seconds), c.clock) << c.seconds;
}

}  // namespace
}  // namespace zelt
