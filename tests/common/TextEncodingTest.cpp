/*
 * Checks UTF-8 validation, the Windows-1252 conversions in both directions, and
 * DetectTextEncoding, which takes valid UTF-8 as UTF-8 and the Windows-1252 byte for ü as
 * Windows-1252.
 */
#include "common/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace zelt {
namespace {

TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
    // An empty string counts as valid; every rejected case breaks exactly one rule of well-formed
    // UTF-8.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"M\xc3\xbcller \xe2\x82\xac \xf0\x9f\x98\x80", true},  // ü, €, an emoji
        {"M\xfcller", false},                                   // Windows-1252 ü
        {"\xc3", false},                                        // cut short
        {"\xc0\xaf", false},                                    // overlong '/'
        {"\xed\xa0\x80", false},                                // a surrogate
        {"\xf4\x90\x80\x80", false},                            // above U+10FFFF
        {"\x80", false},                                        // a stray continuation
    };
    for (const auto& [bytes, valid] : cases) EXPECT_EQ(IsValidUtf8(bytes), valid) << bytes;
}

TEST(Windows1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
    // All 256 bytes, including those Windows-1252 leaves unassigned, must come back unchanged, so
    // every byte needs a UTF-8 form that converts back to it.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string utf8 = Windows1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToWindows1252(utf8), all);
}

TEST(Windows1252, MapsThePageAndMarksWhatItLacks) {
    // A character the code page lacks and a byte that is not valid UTF-8 each become one '?', so
    // the output keeps one byte per character.
    EXPECT_EQ(Windows1252ToUtf8("\x80\x99\xae\xfc"), "\xe2\x82\xac\xe2\x84\xa2\xc2\xae\xc3\xbc");
    EXPECT_EQ(Utf8ToWindows1252("\xc5\x81\xc3\xb3"
                                "d\xc5\xba"),
              "?\xf3"
              "d?");  // Łódź
    EXPECT_EQ(Utf8ToWindows1252("a\xff"
                                "b"),
              "a?b");
}

TEST(TextEncoding, DetectsAndConvertsBothWays) {
    EXPECT_EQ(DetectTextEncoding("M\xc3\xbcller"), TextEncoding::Utf8);
    EXPECT_EQ(DetectTextEncoding("M\xfcller"), TextEncoding::Windows1252);
    EXPECT_EQ(DecodeText("M\xfcller", TextEncoding::Windows1252), "M\xc3\xbcller");
    EXPECT_EQ(EncodeText("M\xc3\xbcller", TextEncoding::Windows1252), "M\xfcller");
    // Encoding to UTF-8 returns the text as it is.
    EXPECT_EQ(EncodeText("M\xc3\xbcller", TextEncoding::Utf8), "M\xc3\xbcller");
}

}  // namespace
}  // namespace zelt
