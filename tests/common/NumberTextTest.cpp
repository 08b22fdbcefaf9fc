#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zelt {
namespace {

// Restores the '.' and ',' separators after each test.
class NumberTextTest : public ::testing::Test {
  protected:
    void TearDown() override { CurrentNumberLocale() = NumberLocale{}; }
    static void UseDecimalComma() { CurrentNumberLocale() = NumberLocale{',', '.'}; }
};

struct FixedCase {
    double x;
    int width;
    int decimals;
    const char* expected;
};

TEST_F(NumberTextTest, FixedTextRoundsExactHalvesAwayFromZero) {
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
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
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.width == 0 ? FixedText(c.x, c.decimals) : FixedText(c.x, c.width, c.decimals),
                  c.expected);
    }
}

TEST_F(NumberTextTest, FixedTextPrintsEveryDigitOfLargeValues) {
    const std::string exact =
        "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371"
        "3750804478640437044438328838781769425232353604305756447921847867069828483872009265758037"
        "3783023379478809005936895323497079994508111903896764088007465274278014249457925878882005"
        "6842838115669472196386865459400540160";
    EXPECT_EQ(FixedText(1e300, 3), exact + ".000");
    EXPECT_EQ(FixedText(-1e300, 0), "-" + exact);
    EXPECT_EQ(FixedText(std::numeric_limits<double>::max(), 0).size(), 309u);
}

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
    EXPECT_EQ(FormatPattern("%10.3f", -3.14159), "    -3,142");
    EXPECT_EQ(FormatPattern("%0.2f s", 1.5), "1,50 s");
    EXPECT_EQ(FormatPattern("%d %%", 37), "37 %");
}

struct FloatCase {
    double x;
    const char* expected;
};

TEST_F(NumberTextTest, FloatToStrGivesTheShortestFormUpTo15Digits) {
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
    EXPECT_EQ(FloatToStr(1234567), "1234567");
}

TEST_F(NumberTextTest, FormatFloatFollowsThePicture) {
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
    EXPECT_EQ(FormatFloat("#,###", 2097152), "2.097.152");
    EXPECT_EQ(FormatFloat("#.##", 0.5), ",5");
    EXPECT_EQ(FormatFloat("###0.###", 1.25), "1,25");
}

}  // namespace
}  // namespace zelt
