/*
 * Checks ParseNumericEntry, which turns typed text into a number only when it fits the given
 * limits, and ReadAxisEntry, which turns the minimum, maximum and increment texts of an axis into
 * an AxisEntry or an AxisEntryError naming the field at fault.
 */
#include "common/NumericEntry.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/AxisEntry.h"

namespace zelt {
namespace {

TEST(ParseNumericEntry, KeepsPlacesLimitsAndLength) {
    // Read from the cases, the limits are places, minimum, maximum and maximum length: whole
    // allows no decimals, accepts 1 through 10000 inclusive and holds at most 10 characters, while
    // twoPlaces allows two decimals between -5 and 5.
    const NumericLimits whole{0, 1, 10000, 10};
    const NumericLimits twoPlaces{2, -5, 5, 0};
    struct Case {
        const char* text;
        const NumericLimits* limits;
        std::optional<double> value;
    };
    // Blanks around the text are trimmed and a leading '+' is allowed. Exponents, hex, a point
    // where no places are allowed, a second point, and a lone sign or point are refused. The
    // length counts leading zeros, so eleven characters fail even though the value is 60.
    const Case cases[] = {
        {"60", &whole, 60},
        {" 60 ", &whole, 60},
        {"+7", &whole, 7},
        {"1", &whole, 1},
        {"10000", &whole, 10000},
        {"0", &whole, std::nullopt},
        {"10001", &whole, std::nullopt},
        {"-3", &whole, std::nullopt},
        {"2.5", &whole, std::nullopt},
        {"2.", &whole, std::nullopt},
        {"1e3", &whole, std::nullopt},
        {"", &whole, std::nullopt},
        {"abc", &whole, std::nullopt},
        {"0x10", &whole, std::nullopt},
        {"00000000060", &whole, std::nullopt},  // 11 characters
        {"0000000060", &whole, 60},             // 10 characters
        {"-4.25", &twoPlaces, -4.25},
        {".5", &twoPlaces, 0.5},
        {"1.234", &twoPlaces, std::nullopt},
        {"5.01", &twoPlaces, std::nullopt},
        {"-", &twoPlaces, std::nullopt},
        {".", &twoPlaces, std::nullopt},
        {"1.2.3", &twoPlaces, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumericEntry(c.text, *c.limits), c.value) << '"' << c.text << '"';
}

TEST(ReadAxisEntry, ChecksTheIncrementAlwaysAndTheRangeWhenFixed) {
    using Result = std::variant<AxisEntry, AxisEntryError>;
    // When the first member of AxisEntryTexts is true, the minimum and maximum texts are ignored
    // and stored as 0, and only the increment is read, where 0 is allowed and a negative value is
    // not. When it is false, both bounds must be numbers with the minimum strictly below the
    // maximum. An equal or reversed range is reported against the maximum field.
    struct Case {
        AxisEntryTexts texts;
        Result expected;
    };
    const Case cases[] = {
        {{true, "x", "y", "0"}, AxisEntry{true, 0, 0, 0}},
        {{true, "", "", "2.5"}, AxisEntry{true, 0, 0, 2.5}},
        {{true, "", "", "-1"}, AxisEntryError{AxisField::Increment, kInvalidAxisIncrementText}},
        {{false, "-10", "250.5", "50"}, AxisEntry{false, -10, 250.5, 50}},
        {{false, "x", "250", "0"}, AxisEntryError{AxisField::Minimum, kInvalidAxisMinimumText}},
        {{false, "0", "", "0"}, AxisEntryError{AxisField::Maximum, kInvalidAxisMaximumText}},
        {{false, "5", "5", "0"}, AxisEntryError{AxisField::Maximum, kInvalidAxisRangeText}},
        {{false, "6", "5", "0"}, AxisEntryError{AxisField::Maximum, kInvalidAxisRangeText}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAxisEntry(c.texts), c.expected)
            << c.texts.minimum << " .. " << c.texts.maximum << " by " << c.texts.increment;
}

}  // namespace
}  // namespace zelt
