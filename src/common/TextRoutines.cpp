/*
 * String helpers on UTF-8 text handled as bytes: upper-casing, searching with 1-based positions
 * where 0 means not found, cutting around a match, and removing and replacing characters.
 * Case-insensitive searches compare upper-cased copies built by StrUpperCase. It never changes a
 * character's byte length, so a position found in a copy is the same position in the original.
 * ReplaceWord and ReplaceAllWords rely on this when they read neighbours and copy text from the
 * original.
 */
#include "common/TextRoutines.h"

#include <optional>

namespace zelt {

namespace {

constexpr unsigned char kLatin1Lead = 0xC3;    // U+00C0 .. U+00FF
constexpr unsigned char kLatinExtLead = 0xC5;  // U+0140 .. U+017F

// Upper-cases the two-byte character at text[i], text[i + 1] when it is one of the accented
// lower-case letters; returns whether it was one.
bool UpperCaseAccented(std::string& text, size_t i) {
    // é is C3 A9 and becomes É, C3 89. ÿ needs a different lead byte. The three letters under the
    // 0xC5 lead differ from their capitals by one in the second byte.
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto tail = static_cast<unsigned char>(text[i + 1]);
    if (lead == kLatin1Lead) {
        if (tail >= 0xA0 && tail <= 0xBE && tail != 0xB7) {  // à .. þ, not ÷
            text[i + 1] = static_cast<char>(tail - 0x20);
            return true;
        }
        if (tail == 0xBF) {  // ÿ -> Ÿ (U+0178)
            text[i] = static_cast<char>(kLatinExtLead);
            text[i + 1] = static_cast<char>(0xB8);
            return true;
        }
    } else if (lead == kLatinExtLead && (tail == 0x93 || tail == 0xA1 || tail == 0xBE)) {
        text[i + 1] = static_cast<char>(tail - 1);  // œ -> Œ, š -> Š, ž -> Ž
        return true;
    }
    return false;
}

// 1-based position of needle in haystack at or after the 0-based start, or 0.
int FindFrom(std::string_view needle, std::string_view haystack, size_t start) {
    if (needle.empty() || start >= haystack.size()) return 0;
    const size_t at = haystack.find(needle, start);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Turns a 1-based position into a 0-based index; 0 and negative positions count as 1.
size_t StartIndex(int from) {
    return from <= 1 ? 0 : static_cast<size_t>(from) - 1;
}

bool IsDelimiterOrEdge(const CharSet& delims, std::optional<char> neighbour) {
    return !neighbour || delims.test(static_cast<unsigned char>(*neighbour));
}

// Whether an occurrence with these neighbours (none at an end of the text) is a whole word.
bool StandsAlone(const CharSet& delims, std::optional<char> before, std::optional<char> after) {
    // With an empty delimiter set, any occurrence counts as a whole word.
    return delims.none() || (IsDelimiterOrEdge(delims, before) && IsDelimiterOrEdge(delims, after));
}

std::optional<char> CharAt(std::string_view text, size_t i) {
    return i < text.size() ? std::optional<char>(text[i]) : std::nullopt;
}

std::string SearchForm(std::string_view text, bool caseSensitive) {
    return caseSensitive ? std::string(text) : StrUpperCase(text);
}

}  // namespace

CharSet MakeCharSet(std::string_view members) {
    CharSet set;
    for (char c : members) set.set(static_cast<unsigned char>(c));
    return set;
}

std::string StrUpperCase(std::string_view s) {
    std::string text(s);
    // Only ASCII letters and the accented letters above change. The guard on i + 1 keeps a lead
    // byte at the very end from being read past.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 'a' && text[i] <= 'z')
            text[i] = static_cast<char>(text[i] - 'a' + 'A');
        else if (i + 1 < text.size() && UpperCaseAccented(text, i))
            ++i;
    }
    return text;
}

int StrPosFrom(std::string_view sub, std::string_view s, int from, bool ignoreCase) {
    if (!ignoreCase) return FindFrom(sub, s, StartIndex(from));
    return FindFrom(StrUpperCase(sub), StrUpperCase(s), StartIndex(from));
}

int StrLastPos(std::string_view sub, std::string_view s, bool ignoreCase) {
    if (sub.empty() || s.empty()) return 0;
    const std::string needle = SearchForm(sub, !ignoreCase);
    // rfind finds the last start, overlapping ones included: "aa" in "aaa" is at 2.
    const size_t at = SearchForm(s, !ignoreCase).rfind(needle);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string TextBefore(std::string_view sub, std::string_view s, int from) {
    const int p = StrPosFrom(sub, s, from, false);
    // When nothing is found this gives the whole text, while TextAfter gives an empty one.
    return std::string(p == 0 ? s : s.substr(0, static_cast<size_t>(p) - 1));
}

std::string TextAfter(std::string_view sub, std::string_view s, int from) {
    const int p = StrPosFrom(sub, s, from, false);
    // The rest starts after the match: "=" in "a=b" is at 2, so the text from index 1 + 1 is "b".
    return p == 0 ? std::string() : std::string(s.substr(static_cast<size_t>(p) - 1 + sub.size()));
}

std::string TextBeforeLast(std::string_view sub, std::string_view s) {
    const int p = StrLastPos(sub, s, false);
    return std::string(p == 0 ? s : s.substr(0, static_cast<size_t>(p) - 1));
}

std::string FirstChars(std::string_view s, int count) {
    int seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
        // Counts bytes that are not continuation bytes. The text is cut at the start of character
        // count + 1, so a count of 0 or less gives an empty text.
        if (startsCharacter && ++seen > count) return std::string(s.substr(0, i));
    }
    return std::string(s);
}

std::string CollapseChar(std::string_view s, char c) {
    std::string text;
    bool runPending = false;
    for (char ch : s) {
        if (ch == c) {
            // A run of c is written as one c only when text comes both before and after it.
            // Leading and trailing runs vanish, so "  a  b  " with ' ' becomes "a b".
            runPending = !text.empty();
            continue;
        }
        if (runPending) text += c;
        runPending = false;
        text += ch;
    }
    return text;
}

std::string RemoveChars(std::string_view s, const CharSet& set) {
    std::string text;
    text.reserve(s.size());
    for (char ch : s)
        if (!set.test(static_cast<unsigned char>(ch))) text += ch;
    return text;
}

std::string RemoveChar(std::string_view s, char c) {
    return RemoveChars(s, MakeCharSet({&c, 1}));
}

bool ContainsChar(char c, std::string_view s) {
    return s.find(c) != std::string_view::npos;
}

std::string ReplaceWord(std::string_view oldText, std::string_view newText, std::string_view s,
                        bool wholeWord, bool caseSensitive, const CharSet& delims, int& pos) {
    const std::string haystack = SearchForm(s, caseSensitive);
    const std::string needle = SearchForm(oldText, caseSensitive);
    // pos comes in as the 1-based place to search from. It goes out as the 1-based place just
    // after the inserted text, or 0 when nothing was replaced, so calling again with it moves on
    // through s.
    pos = FindFrom(needle, haystack, StartIndex(pos));
    while (pos > 0 && wholeWord) {
        const size_t at = static_cast<size_t>(pos) - 1;
        // Neighbours are read from the original s. A failed whole-word check resumes the search
        // one byte after that occurrence.
        const auto before = at > 0 ? CharAt(s, at - 1) : std::nullopt;
        if (StandsAlone(delims, before, CharAt(s, at + oldText.size()))) break;
        pos = FindFrom(needle, haystack, at + 1);
    }
    if (pos == 0) return std::string(s);
    const size_t at = static_cast<size_t>(pos) - 1;
    std::string text(s.substr(0, at));
    text += newText;
    text += s.substr(at + oldText.size());
    pos += static_cast<int>(newText.size());
    return text;
}

// One pass over s: what ReplaceWord would search after a replacement is exactly the unread rest
// of s, and the character before an occurrence is the last one already written.
std::string ReplaceAllWords(std::string_view oldText, std::string_view newText, std::string_view s,
                            bool wholeWord, bool caseSensitive, const CharSet& delims) {
    // An empty oldText would be found at the same place again and again without advancing, so s is
    // returned unchanged.
    if (oldText.empty()) return std::string(s);
    const std::string haystack = SearchForm(s, caseSensitive);
    const std::string needle = SearchForm(oldText, caseSensitive);
    std::string text;
    size_t read = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, read)) {
        text += s.substr(read, at - read);
        const auto before = text.empty() ? std::nullopt : std::optional<char>(text.back());
        if (wholeWord && !StandsAlone(delims, before, CharAt(s, at + oldText.size()))) {
            // A rejected occurrence copies just its first byte, so an occurrence that starts
            // inside it can still match.
            text += s[at];
            read = at + 1;
            continue;
        }
        text += newText;
        read = at + oldText.size();
    }
    text += s.substr(read);
    return text;
}

std::string ReplaceAllText(std::string_view oldText, std::string_view newText, std::string_view s) {
    return ReplaceAllWords(oldText, newText, s, false, true, CharSet());
}

}  // namespace zelt
