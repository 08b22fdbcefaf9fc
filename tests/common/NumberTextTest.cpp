#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zelt {
namespace {

// Restores the '.' and ',' separators after each test.
class NumberTextTest : public ::testing::Test {
  protected:
    void TearDown() override { CurrentNumberLocale() = NumberLocale{}; }
    // NumberLocale{',', '.'} gives the decimal separator first and the thousands separator second,
    // as "1,50" and "2.097.152" in the tests below show.
    static void UseDecimalComma() { CurrentNumberLocale() = NumberLocale{',', '.'}; }
};

// A width of 0 selects the two-argument FixedText overload; any other width selects the padded
// one.
struct FixedCase {
    double x;
    int width;
    int decimals;
    const char* expected;
};

TEST_F(NumberTextTest, FixedTextRoundsExactHalvesAwayFromZero) {
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    // 6.25, 2.5, 0.125 and 0.015625 are exact binary fractions, so each is a true tie and rounds
    // away from zero. Sign loss comes before padding, so -0.001 at width 6 gives "  0.00". NaN and
    // infinity both print as 0.
    const std::vector<FixedCase> cases = {
        {6.25, 0, 1, "6.3"},
        {-6.25, 0, 1, "-6.3"},
        {0.015625, 0, 5, "0.01563"},
        {2.5, 0, 0, "3"},
        {-2.5, 0, 0, "-3"},
        {0.5, 0, 0, "1"},
        {0.125, 0, 2, "0.13"},
        // Binary values just below a half round down.
        {1.005, 0, 2, "1.00"},
        {9.995, 0, 2, "9.99"},
        {0.49999999999999994, 0, 0, "0"},
        // Carry through every digit.
        {999.96, 0, 1, "1000.0"},
        {0.96, 0, 0, "1"},
        // Negative values that round to zero lose their sign.
        {-0.04, 0, 1, "0.0"},
        {-0.4, 0, 0, "0"},
        {-0.0, 0, 2, "0.00"},
        {0, 0, 0, "0"},
        {7, 0, 3, "7.000"},
        {123.456, 0, 0, "123"},
        {1e-320, 0, 3, "0.000"},
        {0.0004, 0, 3, "0.000"},
        {0.0005, 0, 3, "0.001"},
        // Field widths: right-aligned, never cut.
        {3.14159, 8, 2, "    3.14"},
        {2.5, 5, 0, "    3"},
        {-1234.5, 4, 1, "-1234.5"},
        {0, 0, 4, "0.0000"},
        {-0.001, 6, 2, "  0.00"},
        {kNaN, 0, 0, "0"},
        {kInf, 3, 0, "  0"},
    };
    for (const FixedCase& c : cases) {
        // The expected text doubles as the trace label, so a failing case is named by what it
        // should have printed.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.width == 0 ? FixedText(c.x, c.decimals) : FixedText(c.x, c.width, c.decimals),
                  c.expected);
    }
}

// A double holds 15 significant digits: every text rounds there (an exact half away from zero)
// when its decimals reach further, and shows zeros in the places after it, never the residue
// digits of the binary value (1E30 is stored as 1000000000000000019884624838656).
TEST_F(NumberTextTest, TextsShowNoDigitPastThe15thSignificantOne) {
    const std::string thirtyZeros(30, '0');
    const std::string threeHundredZeros(300, '0');
    // 2^53 is where doubles stop holding every integer. 2^53 + 1 is stored as 2^53 itself, and at
    // 15 digits both read 9007199254740990.
    const double twoTo53 = 9007199254740992.0;
    const std::vector<FixedCase> cases = {
        {1e30, 0, 0, "1000000000000000000000000000000"},
        {1e30, 0, 3, "1000000000000000000000000000000.000"},
        {-1e30, 0, 0, "-1000000000000000000000000000000"},
        // The float a recording holds for 1E30, and a tick label of its axis.
        {static_cast<double>(1e30f), 0, 2, "1000000015047470000000000000000.00"},
        {8e29, 0, 0, "800000000000000000000000000000"},
        {0.1 + 0.2, 0, 17, "0.30000000000000000"},
        {-(0.1 + 0.2), 0, 20, "-0.30000000000000000000"},
        {1.0 / 3, 0, 20, "0.33333333333333300000"},
        {twoTo53 + 1, 0, 0, "9007199254740990"},
        {twoTo53, 0, 1, "9007199254740990.0"},
        {1e15 + 0.3, 0, 2, "1000000000000000.00"},
        // The 16th digit decides: a tie goes away from zero, a carry runs through.
        {1234567890123455.0, 0, 0, "1234567890123460"},
        {-1234567890123455.0, 0, 0, "-1234567890123460"},
        {999999999999999.9, 0, 1, "1000000000000000.0"},
        {123456.789, 0, 12, "123456.789000000000"},
        // Fifteen digits and fewer stay as they were.
        {123456789.012345, 0, 6, "123456789.012345"},
        {999999999999999.0, 0, 0, "999999999999999"},
        {6.25, 0, 1, "6.3"},
        {0.015625, 0, 5, "0.01563"},
        {-6.25, 8, 1, "    -6.3"},
        {1e20, 0, 2, "100000000000000000000.00"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.width == 0 ? FixedText(c.x, c.decimals) : FixedText(c.x, c.width, c.decimals),
                  c.expected);
    }
    // Of 1e300 only the leading 1 is significant, so all 300 places after it are zeros.
    EXPECT_EQ(FixedText(1e300, 3), "1" + threeHundredZeros + ".000");
    EXPECT_EQ(FixedText(-1e300, 0), "-1" + threeHundredZeros);
    // The largest double starts 17976931348623157; cut at 15 digits, the 16th digit 5 rounds
    // ...231 up to ...232, and 294 zeros follow, 309 digits in all.
    EXPECT_EQ(FixedText(std::numeric_limits<double>::max(), 0),
              "179769313486232" + std::string(294, '0'));

    // The format patterns and the pictures of axis labels and memory sizes follow the same rule.
    const std::pair<std::string, std::string> texts[] = {
        {FormatPattern("%0.0f", 1e30), "1" + thirtyZeros},
        {FormatPattern("%10.3f", -8e29), "-800000000000000000000000000000.000"},
        {FormatPattern("%0.17f", 0.1 + 0.2), "0.30000000000000000"},
        {FormatFloat("###0", 8e29), "800000000000000000000000000000"},
        {FormatFloat("###0.###", 1e30), "1" + thirtyZeros},
        {FormatFloat("#.##", 1e15 + 0.3), "1000000000000000"},
        {FormatFloat("#,###", 1e30), "1,000,000,000,000,000,000,000,000,000,000"},
    };
    // FormatPattern and FormatFloat must make the same 15-digit cut as FixedText, and with a ','
    // picture the grouping runs through the zeros.
    for (const auto& [text, expected] : texts) EXPECT_EQ(text, expected);
}

// FixedText always writes '.', while FormatPattern, FloatToStr, ExponentText and FormatFloat
// follow the locale.
TEST_F(NumberTextTest, FixedTextKeepsThePointInAnyLocale) {
    UseDecimalComma();
    EXPECT_EQ(FixedText(1.5, 2), "1.50");
    EXPECT_EQ(FixedText(1.5, 6, 1), "   1.5");
}

struct PatternCase {
    const char* pattern;
    double x;
    const char* expected;
};

TEST_F(NumberTextTest, FormatPatternConvertsOneNumberAmongLiteralText) {
    // Only the first supported conversion takes the number: an unsupported %s stays literal and
    // the number goes to the %0.1f after it, a second conversion is copied as it stands, "%%"
    // gives one '%' and a lone '%' is kept. "%f" without a precision gives two decimals, '-' pads
    // on the right, and a width never cuts a longer result.
    const std::vector<PatternCase> cases = {
        {"%10.3f", 3.14159, "     3.142"},
        {"%10.3f", 187.0625, "   187.063"},
        {"%0.2f", 0.125, "0.13"},
        {"%0.2f", -0.001, "0.00"},
        {"%5.0f", 2.5, "    3"},
        {"%10.0f", 187201, "    187201"},
        {"%0.0f", 0.5, "1"},
        {"%0d", 60, "60"},
        {"%d %%", 37, "37 %"},
        {"%5d", 42, "   42"},
        {"%f", 1, "1.00"},
        {"%.1f", 6.25, "6.3"},
        {"[%-6.1f]", 1.25, "[1.3   ]"},
        {"  from %0.2f s", 30, "  from 30.00 s"},
        {"100%%", 5, "100%"},
        {"%s %0.1f", 1, "%s 1.0"},
        {"%0.1f %0.1f", 1, "1.0 %0.1f"},
        {"%", 1, "%"},
        {"%10.2f", 1e20, "100000000000000000000.00"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatPattern(c.pattern, c.x), c.expected);
    }
}

TEST_F(NumberTextTest, FormatPatternUsesTheLocaleDecimalSeparator) {
    UseDecimalComma();
    // The minus sign counts toward the width of 10, and "%%" is unaffected by the locale.
    EXPECT_EQ(FormatPattern("%10.3f", -3.14159), "    -3,142");
    EXPECT_EQ(FormatPattern("%0.2f s", 1.5), "1,50 s");
    EXPECT_EQ(FormatPattern("%d %%", 37), "37 %");
}

struct FloatCase {
    double x;
    const char* expected;
};

TEST_F(NumberTextTest, FloatToStrGivesTheShortestFormUpTo15Digits) {
    // FloatToStr rounds to 15 significant digits, drops trailing zeros and switches to an E form
    // without a plus sign once the exponent reaches 15 or falls below -4: 999999999999999 stays
    // plain, 1e15 is "1E15", 0.0001 stays plain and 0.00001 is "1E-5". 9999999999999999.0 rounds
    // up to 1E16, and -0.0 and NaN give "0".
    const std::vector<FloatCase> cases = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {10, "10"},
        {300.5, "300.5"},
        {-2.75, "-2.75"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {999999999999999, "999999999999999"},
        // An exact tie in the 16th digit rounds away from zero.
        {1234567890123455, "1.23456789012346E15"},
        {9999999999999999.0, "1E16"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1.5e300, "-1.5E300"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {-2.5e-5, "-2.5E-5"},
        {1.5e-7, "1.5E-7"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatToStr(c.x), c.expected);
    }
}

TEST_F(NumberTextTest, FloatToStrUsesTheLocaleDecimalSeparator) {
    UseDecimalComma();
    EXPECT_EQ(FloatToStr(300.5), "300,5");
    EXPECT_EQ(FloatToStr(1.5e-7), "1,5E-7");
    // FloatToStr writes no thousands separator; only the decimal separator changes.
    EXPECT_EQ(FloatToStr(1234567), "1234567");
}

struct ExponentCase {
    double x;
    int decimals;
    const char* expected;
};

TEST_F(NumberTextTest, ExponentTextRoundsTheExactValueOnce) {
    // The mantissa is rounded to the given decimals, then trailing zeros and a bare point are
    // dropped, and the exponent always carries its sign. 1105500000000 is exact, so 1.1055 is a
    // true tie and becomes 1.106. 9.9996e12 carries to 1E+13, and 0 or negative decimals keep only
    // the leading digit. Twenty decimals are capped at 15 significant digits.
    const std::vector<ExponentCase> cases = {
        {1105500000000, 3, "1.106E+12"},
        {-1105500000000, 3, "-1.106E+12"},
        // 1.005 is stored just below the half.
        {1.005, 2, "1E+0"},
        {1.015625, 5, "1.01563E+0"},
        {9.9996e12, 3, "1E+13"},
        {1e30, 5, "1E+30"},
        {1.00001e30, 5, "1.00001E+30"},
        {1.5e-7, 3, "1.5E-7"},
        {-0.000123456, 2, "-1.23E-4"},
        {0, 3, "0E+0"},
        {1234.5, 0, "1E+3"},
        {1234.5, -2, "1E+3"},
        // 15 significant digits at most.
        {1234567890123456789.0, 20, "1.23456789012346E+18"},
    };
    for (const ExponentCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ExponentText(c.x, c.decimals), c.expected);
    }
    UseDecimalComma();
    EXPECT_EQ(ExponentText(1105500000000, 3), "1,106E+12");
}

TEST_F(NumberTextTest, DecimalExponentReadsTheRoundedValue) {
    // The exponent is read after rounding to 15 digits: 1e23 is stored just below 10^23, so it is
    // the rounded value that gives 23 rather than 22. Zero gives 0.
    const std::vector<std::pair<double, int>> cases = {
        {123.4, 2},
        {-1e30, 30},
        {1.5e-7, -7},
        {0.001, -3},
        {0, 0},
        {1e23, 23},
        {9.9999999999999999e12, 13},
    };
    for (const auto& [x, exponent] : cases) EXPECT_EQ(DecimalExponent(x), exponent) << x;
}

TEST_F(NumberTextTest, FormatFloatFollowsThePicture) {
    // '0' forces a digit and '#' shows one only when it is needed, so "#.#" gives "" for zero and
    // no leading zero below 1. A point with no decimals left is dropped (0.996 gives "1"), a ','
    // groups thousands by three, a carry runs through the groups (999999.5 gives "1,000,000"), and
    // a quoted part is copied as it stands. An empty picture gives the same "0.1" as FloatToStr.
    const std::vector<PatternCase> cases = {
        {"###0", 2.5, "3"},
        {"###0", 1234.5, "1235"},
        {"###0", 0, "0"},
        {"###0", 0.4, "0"},
        {"###0", -0.4, "0"},
        {"###0", -12.5, "-13"},
        {"###0.###", 0.5, "0.5"},
        {"###0.###", 1, "1"},
        {"###0.###", 1.0625, "1.063"},
        {"###0.###", 12.34567, "12.346"},
        {"###0.###", 0.0004, "0"},
        // Without a '0' before the point a value below 1 has no leading zero, and zero is empty.
        {"#.#", 0, ""},
        {"#.#", 0.04, ""},
        {"#.#", -0.04, ""},
        {"#.#", 0.05, ".1"},
        {"#.#", 12.34, "12.3"},
        {"#.#", 2, "2"},
        {"#.#", -0.5, "-.5"},
        {"#.##", 0.5, ".5"},
        {"#.##", 6.125, "6.13"},
        {"#.##", 0.996, "1"},
        {"#.##", 100, "100"},
        {"#.###", 0.015625, ".016"},
        {"#.###", 1.2, "1.2"},
        {"#.###", 0.0001, ""},
        {"#,###", 2097152, "2,097,152"},
        {"#,###", 999, "999"},
        {"#,###", 1000, "1,000"},
        {"#,###", 999999.5, "1,000,000"},
        {"#,###", -1234567, "-1,234,567"},
        {"#,###", 0, ""},
        {"#,###' kB'", 2097152, "2,097,152 kB"},
        {"0.00", 0.5, "0.50"},
        {"", 0.1, "0.1"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.expected);
        EXPECT_EQ(FormatFloat(c.pattern, c.x), c.expected);
    }
}

TEST_F(NumberTextTest, FormatFloatUsesTheLocaleSeparators) {
    UseDecimalComma();
    // With a decimal comma the roles swap: the groups are joined by '.' and the point becomes ','.
    EXPECT_EQ(FormatFloat("#,###", 2097152), "2.097.152");
    EXPECT_EQ(FormatFloat("#.##", 0.5), ",5");
    EXPECT_EQ(FormatFloat("###0.###", 1.25), "1,25");
}

}  // namespace
}  // namespace zelt
