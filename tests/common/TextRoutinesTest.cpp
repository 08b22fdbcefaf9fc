/*
 * Checks the string helpers of TextRoutines on UTF-8 bytes: upper-casing that keeps the byte
 * length, 1-based search positions with 0 for not found, the text before and after an occurrence,
 * removing and collapsing characters, and word replacement. ReplaceAllWords is compared with a
 * loop of ReplaceWord, whose in-out position marks where the next search starts, and the two must
 * agree on every case.
 */
#include "common/TextRoutines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelt {
namespace {

TEST(TextRoutines, StrUpperCaseMapsLatinLettersOneForOne) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The size check holds each mapping to the byte length of its input. Letters outside the Latin
    // range of the cases, and a lone lead byte, are left unchanged.
    const std::vector<Case> cases = {
        {"rr interval (ms)", "RR INTERVAL (MS)"},
        {"azAZ09_-", "AZAZ09_-"},
        {"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
        {"šœžÿ", "ŠŒŽŸ"},
        // Left alone: division sign, sharp s, micro sign, letters outside the range.
        {"÷ßµ", "÷ßµ"},
        {"ąčяω", "ąčяω"},
        {"ÀÉ", "ÀÉ"},
        {"\xC3", "\xC3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string upper = StrUpperCase(c.text);
        EXPECT_EQ(upper, c.expected);
        EXPECT_EQ(upper.size(), std::string(c.text).size());
    }
}

TEST(TextRoutines, PositionsCountFromOne) {
    struct Case {
        const char* sub;
        const char* s;
        int from;
        bool ignoreCase;
        int first;
        int last;
    };
    // StrPosFrom treats a start of 0 or less as 1 and returns 0 past the end or when nothing
    // matches; an empty search text is never found. Matches may overlap ("aa" in "aaa" from 2
    // gives 2). Positions count bytes: in "xÉyÉ" the second É starts at byte 5.
    const std::vector<Case> cases = {
        {"b", "abcb", 3, false, 4, 4}, {"b", "abcb", 0, false, 2, 4},
        {"b", "abcb", 1, false, 2, 4}, {"b", "abcb", -5, false, 2, 4},
        {"B", "abcb", 0, true, 2, 4},  {"B", "abcb", 0, false, 0, 0},
        {"b", "abcb", 5, false, 0, 4}, {"abcb", "abcb", 1, false, 1, 1},
        {"aa", "aaa", 2, false, 2, 2}, {"bcbc", "abcb", 0, false, 0, 0},
        {"", "abc", 0, false, 0, 0},   {"a", "", 0, false, 0, 0},
        {"é", "xÉyÉ", 0, true, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sub) + " in " + c.s);
        EXPECT_EQ(StrPosFrom(c.sub, c.s, c.from, c.ignoreCase), c.first);
        EXPECT_EQ(StrLastPos(c.sub, c.s, c.ignoreCase), c.last);
    }
}

TEST(TextRoutines, TextAroundAnOccurrence) {
    // The third argument is a start position as in StrPosFrom: from 3 the first '.' at 2 is
    // skipped and the one at 4 is found. When nothing is found, TextBefore gives the whole text
    // and TextAfter an empty one, and an empty search text counts as not found.
    EXPECT_EQ(TextBefore(".", "a.b.c", 0), "a");
    EXPECT_EQ(TextAfter(".", "a.b.c", 0), "b.c");
    EXPECT_EQ(TextBefore(".", "a.b.c", 3), "a.b");
    EXPECT_EQ(TextAfter(".", "a.b.c", 3), "c");
    EXPECT_EQ(TextBeforeLast(".", "a.b.c"), "a.b");
    EXPECT_EQ(TextBefore(".", "abc", 0), "abc");
    EXPECT_EQ(TextAfter(".", "abc", 0), "");
    EXPECT_EQ(TextBeforeLast(".", "abc"), "abc");
    EXPECT_EQ(TextAfter("ab", "xaby", 0), "y");
    EXPECT_EQ(TextBefore("", "abc", 0), "abc");
    EXPECT_EQ(TextAfter("", "abc", 0), "");
}

TEST(TextRoutines, CharacterRemoval) {
    // CollapseChar removes the character at both ends and shrinks each inner run to one.
    EXPECT_EQ(CollapseChar("  a   b  ", ' '), "a b");
    EXPECT_EQ(CollapseChar("    ", ' '), "");
    EXPECT_EQ(CollapseChar("", ' '), "");
    EXPECT_EQ(CollapseChar("--a--b-c", '-'), "a-b-c");
    EXPECT_EQ(CollapseChar("a  b", '-'), "a  b");
    EXPECT_EQ(RemoveChar("1,234", ','), "1234");
    EXPECT_EQ(RemoveChars("a-b c\td", MakeCharSet("- \t")), "abcd");
    EXPECT_EQ(RemoveChars("abc", CharSet()), "abc");
    // The three-argument std::string constructor keeps the '\0' inside the input, so the removal
    // of a NUL byte is really tested.
    EXPECT_EQ(RemoveChar(std::string("a\0b", 3), '\0'), "ab");
    EXPECT_TRUE(ContainsChar(',', "1,5"));
    EXPECT_FALSE(ContainsChar(',', "1.5"));
    EXPECT_FALSE(ContainsChar(',', ""));
}

// What ReplaceAllWords must equal: ReplaceWord run on its own result until Pos is 0.
std::string ReplaceByRepeatedWord(const std::string& oldText, const std::string& newText,
                                  std::string s, bool wholeWord, bool caseSensitive,
                                  const CharSet& delims) {
    // ReplaceWord sets pos to 0 once no occurrence remains, which ends the loop.
    int pos = 1;
    do s = ReplaceWord(oldText, newText, s, wholeWord, caseSensitive, delims, pos);
    while (pos != 0);
    return s;
}

TEST(TextRoutines, ReplaceAllWordsEqualsRepeatedReplaceWord) {
    struct Case {
        const char* oldText;
        const char* newText;
        const char* s;
        bool wholeWord;
        bool caseSensitive;
        const char* delims;
        const char* expected;
    };
    // The search resumes after the inserted text, so "a" to "aa" doubles "aaa" only once, and the
    // joined "ab" left after removing the inner one is not removed again. Whole-word matching
    // needs a delimiter or the string's edge on both sides: in "x,x;x" with ',' only the first x
    // qualifies.
    const std::vector<Case> cases = {
        {"cat", "dog", "cat catalog cat", true, true, " ", "dog catalog dog"},
        {"cat", "dog", "cat catalog cat", false, true, " ", "dog dogalog dog"},
        // An empty delimiter set accepts any neighbour.
        {"cat", "dog", "cat catalog", true, true, "", "dog dogalog"},
        {"cat", "dog", "CAT Cat cat", true, false, " ", "dog dog dog"},
        {"Cat", "x", "Catalog CAT", false, false, "", "xalog x"},
        {"cat", "dog", "CAT", true, true, " ", "CAT"},
        {"a", "aa", "aaa", false, true, "", "aaaaaa"},
        {"ab", "", "aabb", false, true, "", "ab"},
        {"", "x", "abc", false, true, "", "abc"},
        {",", ".", "1,5,7", false, true, "", "1.5.7"},
        // The inserted text is the left neighbour of the next occurrence.
        {" x", "y ", " x x", true, true, " ", "y y "},
        {"x", "y", "x,x;x", true, true, ",", "y,x;x"},
        {"é", "e", "É é", false, false, "", "e e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.oldText) + " -> " + c.newText + " in " + c.s);
        const CharSet delims = MakeCharSet(c.delims);
        EXPECT_EQ(ReplaceAllWords(c.oldText, c.newText, c.s, c.wholeWord, c.caseSensitive, delims),
                  c.expected);
        EXPECT_EQ(
            ReplaceByRepeatedWord(c.oldText, c.newText, c.s, c.wholeWord, c.caseSensitive, delims),
            c.expected);
    }
}

TEST(TextRoutines, ReplaceWordMovesPosPastTheInsertedText) {
    const CharSet blank = MakeCharSet(" ");
    // A pos of 0 searches from the start. After a replacement, pos points just past the inserted
    // text: "horse" placed at 3 ends at 7, so pos becomes 8. From 8 nothing whole-word is left, so
    // pos becomes 0.
    int pos = 0;
    EXPECT_EQ(ReplaceWord("cat", "horse", "a cat catalog", true, true, blank, pos),
              "a horse catalog");
    EXPECT_EQ(pos, 8);
    pos = 8;
    EXPECT_EQ(ReplaceWord("cat", "horse", "a horse catalog", true, true, blank, pos),
              "a horse catalog");
    EXPECT_EQ(pos, 0);
    // From 4 the "a" at 3 is skipped and the one at 5 is replaced, leaving pos at 6.
    pos = 4;
    EXPECT_EQ(ReplaceWord("a", "b", "a a a", false, true, CharSet(), pos), "a a b");
    EXPECT_EQ(pos, 6);
}

TEST(TextRoutines, LongTextsAreNeitherCutNorSlow) {
    const std::string rest(70000, 'a');
    int pos = 1;
    // Every one of the 70,000 characters after the replaced one must survive.
    EXPECT_EQ(ReplaceWord("x", "yy", "x" + rest, false, true, CharSet(), pos), "yy" + rest);
    // A quadratic replacement would take minutes here.
    const std::string commas(2'000'000, ',');
    // Two million adjacent single-character replacements must all be made.
    EXPECT_EQ(ReplaceAllText(",", ".", commas), std::string(commas.size(), '.'));
}

}  // namespace
}  // namespace zelt
