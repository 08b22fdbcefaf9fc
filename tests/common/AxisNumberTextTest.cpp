#include "common/AxisNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/NumberText.h"

namespace zelt {
namespace {

struct LabelCase {
    const char* picture;
    double value;
    double step;  // 0: a single value
    const char* expected;
};

TEST(AxisNumberText, LongLabelsTakeTheShortestFormThatKeepsTheirDigits) {
    const std::vector<LabelCase> cases = {
        // Labels of twelve characters or fewer stay as the picture shows them.
        {"###0", 999999999999.0, 0, "999999999999"},
        {"###0", -99999999999.0, 1e10, "-99999999999"},
        {"###0.###", 1834.5625, 0.5, "1834.563"},
        {"#.##", 0.5, 0.1, ".5"},
        {"###0", 0, 1e29, "0"},
        // Four significant digits where the step asks no more.
        {"###0", 1e30, 0, "1E+30"},
        {"###0", 9.9226e30, 1e29, "9.923E+30"},
        {"###0", -4.41e29, 1e29, "-4.41E+29"},
        {"###0", 3.4028234663852886e38, 0, "3.403E+38"},
        // Ties round half away from zero, as every number text does.
        {"###0", 1105500000000, 0, "1.106E+12"},
        {"###0", -1105500000000, 1e9, "-1.106E+12"},
        {"###0.###", 1105500000000, 0, "1.106E+12"},
        // A carry moves the exponent.
        {"###0", 9.9996e12, 0, "1E+13"},
        {"###0", 9.99996e20, 1e18, "1E+21"},
        // The mantissa takes the places down to the step's first digit.
        {"###0", 1.00001e30, 1e25, "1.00001E+30"},
        {"###0", 1.0000251e30, 2.5e25, "1.00003E+30"},
        {"###0", 1.23456e20, 1e15, "1.23456E+20"},
        // Values below one take a negative exponent.
        {"0.000000000000", 0.0000123456789, 0, "1.235E-5"},
        {"0.000000000000", 0.0000123456789, 1e-9, "1.2346E-5"},
        // Where the exponent form would need as many characters, the plain digits stay.
        {"###0", 1e12 + 100, 100, "1000000000100"},
        {"###0.###", 123456789.001, 0.001, "123456789.001"},
        // No text shows a 16th significant digit: ticks closer than that read alike.
        {"###0", 1.000000000000012e30, 1e14, "1.00000000000001E+30"},
        // The tick at zero, come out of the tick arithmetic as a residue.
        {"###0", 1e14, 1e29, "0"},
        {"###0.###", -1e-17, 0.1, "0"},
        // Among exponent labels zero reads "0", also where the picture shows no digit for it.
        {"#.##", 0, 1e29, "0"},
        {"#.#", -1e14, 1e29, "0"},
        {"#.##", 0, 0.5, ""},
        {"#.##", 0, 1e11, ""},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " " + FloatToStr(c.value) + " step " +
                     FloatToStr(c.step));
        EXPECT_EQ(AxisNumberText(c.picture, c.value, c.step), c.expected);
    }
}

struct AxisCase {
    const char* picture;
    double lower;
    double step;
    const char* firstTwo;  // the labels of the first two ticks
};

// Eleven ticks from `lower`, made as a chart makes them: whole multiples of the step.
TEST(AxisNumberText, DistinctTicksOfOneAxisNeverShareALabel) {
    const std::vector<AxisCase> cases = {
        {"###0", 1e12, 100, "1000000000000 1000000000100"},
        {"###0", 1e30, 1e25, "1E+30 1.00001E+30"},
        {"###0", 1e30, 2e25, "1E+30 1.00002E+30"},
        {"###0.###", 123456789, 0.001, "123456789 123456789.001"},
        {"###0", -2e30, 2e29, "-2E+30 -1.8E+30"},
        {"#.##", -1e29, 1e28, "-1E+29 -9E+28"},
        {"###0", 4.2e15, 1e12, "4.2E+15 4.201E+15"},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " from " + FloatToStr(c.lower));
        const double first = std::ceil(c.lower / c.step);
        std::vector<std::string> labels;
        for (int i = 0; i < 11; ++i)
            labels.push_back(AxisNumberText(c.picture, (first + i) * c.step, c.step));
        EXPECT_EQ(labels[0] + " " + labels[1], c.firstTwo);
        EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
    }
}

TEST(AxisNumberText, TicksStayNoCloserThanTheFifteenthDigit) {
    const struct {
        double lower, upper, least;
    } cases[] = {
        {1e15, 1e15 + 50, 10}, {-1e30, 5, 1e16}, {0, 999, 1e-12}, {-0.5, 0.25, 1e-15}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FloatToStr(c.lower) + ".." + FloatToStr(c.upper));
        EXPECT_DOUBLE_EQ(LeastDistinctAxisStep(c.lower, c.upper), c.least);
    }
    // Ticks of that step keep their own labels where a finer step would merge them.
    const double step = LeastDistinctAxisStep(1e15, 1e15 + 50);
    EXPECT_NE(AxisNumberText("###0", 1e15 + step, step), AxisNumberText("###0", 1e15, step));
    EXPECT_EQ(AxisNumberText("###0", 1e15 + 5, 5), AxisNumberText("###0", 1e15 + 10, 5));
}

}  // namespace
}  // namespace zelt
