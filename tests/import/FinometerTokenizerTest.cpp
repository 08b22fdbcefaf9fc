/*
 * Checks how a Finometer line is read. FinometerSeparator picks the separator and
 * SplitFinometerLine cuts the line into fields with it. ReadFieldNumber turns one field into a
 * float, and the collapsed helpers read fields for a preview. The random round holds
 * ReadFieldNumber to ParseFloat bit for bit, so the two conversions cannot round apart.
 */
#include "import/FinometerTokenizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/NumberParse.h"
#include "import/FieldNumber.h"

namespace zelt {
namespace {

struct SplitCase {
    const char* line;
    char separator;
    std::vector<std::string> leadingFields;  // the rest must be empty
};

TEST(FinometerTokenizer, CutsLinesIntoFourteenFields) {
    // Blanks around a field are trimmed. A run of blanks counts as one separator, but two tabs
    // leave an empty field. The fourteenth field keeps the rest of the line with its separators
    // ("14 15  16"), '\0' leaves the whole line in field 1, and an empty or blank line gives only
    // empty fields.
    const SplitCase cases[] = {
        {"1\t2\t3", '\t', {"1", "2", "3"}},
        {"   1   2  3   ", ' ', {"1", "2", "3"}},
        {"1,2,3", ',', {"1", "2", "3"}},
        {" 1 \t 2,5 \t3 ", '\t', {"1", "2,5", "3"}},
        {"1\t\t3\t", '\t', {"1", "", "3"}},
        {"a b\tc d", '\t', {"a b", "c d"}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15  16",
         ' ',
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14 15  16"}},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,5",
         ',',
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14,5"}},
        {"12.5 no separator", '\0', {"12.5 no separator"}},
        {"", '\t', {}},
        {"    ", ' ', {}},
    };
    for (const auto& c : cases) {
        FinometerFields fields = SplitFinometerLine(c.line, c.separator);
        for (size_t k = 0; k < fields.size(); ++k) {
            // Any field past the expected ones must be the empty string; the message counts fields
            // from 1.
            std::string expected = k < c.leadingFields.size() ? c.leadingFields[k] : "";
            EXPECT_EQ(fields[k], expected) << "line \"" << c.line << "\" field " << k + 1;
        }
    }
}

TEST(FinometerTokenizer, SeparatorIsTabThenBlankThenComma) {
    // Tab wins over blank and comma, and blank wins over comma, so "1,5 2,5" is two
    // blank-separated numbers with decimal commas.
    EXPECT_EQ(FinometerSeparator("1,5 2\t3"), '\t');
    EXPECT_EQ(FinometerSeparator("1,5 2,5"), ' ');
    EXPECT_EQ(FinometerSeparator("1,2"), ',');
    EXPECT_EQ(FinometerSeparator("12"), '\0');
}

TEST(FinometerTokenizer, FieldNumbersReadDecimalCommasAndRejectNonNumbers) {
    // Returned for a field that is no number; scratch is a buffer the reader may reuse across
    // calls.
    constexpr float NotANumber = -999;
    // A comma reads as a decimal point, blanks around the number are trimmed and a trailing comma
    // is allowed. "16777217" lands on 16777216 because 2^24 + 1 has no float.
    const std::pair<const char*, float> cases[] = {
        {"1.5", 1.5f},         {"1,5", 1.5f},          {" +2 ", 2.0f},
        {"-0,25", -0.25f},     {"1e3", 1000.f},        {"1,5e-3", 0.0015f},
        {"0,1", 0.1f},         {"16777217", 16777216}, {"123456789012,5", 123456789012.5f},
        {".5", 0.5f},          {"nan", NotANumber},    {"inf", NotANumber},
        {"0x1A", NotANumber},  {"---", NotANumber},    {"", NotANumber},
        {"1,5,5", NotANumber}, {"+-1", NotANumber},    {"12abc", NotANumber},
        {"5,", 5.0f},          {"-", NotANumber},
    };
    std::string scratch;
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReadFieldNumber(text, NotANumber, scratch), expected)
            << "field \"" << text << "\"";
    // A number too large for single precision is no missing value: the parser refuses it.
    for (const char* text : {"1e39", "-3,5e38", "1e400", " 2E+45 "})
        EXPECT_THROW(ReadFieldNumber(text, NotANumber, scratch), FieldOutOfRange) << text;
}

// Short decimals take a quicker road than the general conversion; both must round alike.
TEST(FinometerTokenizer, QuickDecimalsRoundLikeTheGeneralConversion) {
    std::mt19937_64 random(20260101);
    std::string scratch;
    for (int n = 0; n < 200000; ++n) {
        // On odd rounds the mantissa range grows by 10^8, so values too long for a float's 24
        // bits, which must round, are mixed with exact ones.
        const int decimals = static_cast<int>(random() % 9);
        const uint64_t mantissa = random() % ((uint64_t{1} << 24) + 3 + (n % 2) * 100000000);
        std::string digits = std::to_string(mantissa);
        // Zeros go in front so a digit stays before the point: mantissa 5 with 3 decimals becomes
        // "0005", then "0.005".
        if (static_cast<int>(digits.size()) <= decimals)
            digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
        std::string text = (random() % 4 == 0 ? "-" : "") + digits;
        if (decimals > 0) text.insert(text.size() - static_cast<size_t>(decimals), 1, '.');
        std::optional<float> general = ParseFloat(text);
        ASSERT_TRUE(general) << text;
        float quick = ReadFieldNumber(text, -1, scratch);
        // Comparing bits also tells -0 from +0, so "-0.000" must keep its sign.
        ASSERT_EQ(std::bit_cast<uint32_t>(quick), std::bit_cast<uint32_t>(*general)) << text;
        std::replace(text.begin(), text.end(), '.', ',');
        ASSERT_EQ(std::bit_cast<uint32_t>(ReadFieldNumber(text, -1, scratch)),
                  std::bit_cast<uint32_t>(*general))
            << text;
    }
}

TEST(FinometerTokenizer, PreviewReadingCollapsesSeparatorRuns) {
    // Runs of separators count once and leading or trailing ones not at all. So "\t\ta\t\tb\t"
    // holds one separator and its field 2 is "b"; a field past the end is empty.
    EXPECT_EQ(CollapsedSeparatorCount("\t\ta\t\tb\t", '\t'), 1);
    EXPECT_EQ(CollapsedField("\t\ta\t\tb\t", '\t', 2), "b");
    EXPECT_EQ(CollapsedField("a", '\t', 2), "");
    EXPECT_EQ(CollapsedSeparatorCount("  a  b c ", ' '), 2);
    EXPECT_EQ(CollapsedField("  a  b c ", ' ', 3), "c");
    EXPECT_EQ(CollapsedSeparatorCount("a b", '\0'), 0);
    EXPECT_EQ(CollapsedField("a b", '\0', 1), "a b");
}

}  // namespace
}  // namespace zelt
