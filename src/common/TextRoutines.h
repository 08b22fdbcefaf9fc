// Text routines of the parsers, the settings and the exports. Texts are UTF-8 byte strings;
// positions count bytes from 1, 0 meaning "none". Every routine returns a new text and leaves
// its arguments alone; a search for an empty text finds nothing. None of them raises.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace zelt {

// A set of byte values.
using CharSet = std::bitset<256>;
CharSet MakeCharSet(std::string_view members);

// Upper-cases the ASCII letters and the accented Latin letters of the Windows-1252 range
// (a-z, à-þ except ÷, š œ ž ÿ), one character for one; every other byte stays as it is, so the
// length never changes.
std::string StrUpperCase(std::string_view s);

// Position of the first occurrence of sub that starts at or after from (from 0 counts as 1).
int StrPosFrom(std::string_view sub, std::string_view s, int from, bool ignoreCase);
// Position of the last occurrence of sub in s.
int StrLastPos(std::string_view sub, std::string_view s, bool ignoreCase);

// s before the first occurrence of sub at or after from; all of s when there is none.
std::string TextBefore(std::string_view sub, std::string_view s, int from);
// s after the first occurrence of sub at or after from; empty when there is none.
std::string TextAfter(std::string_view sub, std::string_view s, int from);
// s before the last occurrence of sub; all of s when there is none.
std::string TextBeforeLast(std::string_view sub, std::string_view s);

// The first `count` characters of the UTF-8 text s (all of s when it has no more).
std::string FirstChars(std::string_view s, int count);

// s without c at either end and with every inner run of c shortened to one c.
std::string CollapseChar(std::string_view s, char c);
std::string RemoveChars(std::string_view s, const CharSet& set);
std::string RemoveChar(std::string_view s, char c);
bool ContainsChar(char c, std::string_view s);

// Replaces the next occurrence of oldText at or after pos (0 counts as 1). With wholeWord the
// occurrence must have a member of delims (an empty set accepts anything) on each side that
// has a neighbour. On return pos is the position right after the inserted text, or 0 when
// nothing was replaced.
std::string ReplaceWord(std::string_view oldText, std::string_view newText, std::string_view s,
                        bool wholeWord, bool caseSensitive, const CharSet& delims, int& pos);
// Every occurrence, as ReplaceWord run from position 1 until it finds nothing more; inserted
// text is never searched again.
std::string ReplaceAllWords(std::string_view oldText, std::string_view newText, std::string_view s,
                            bool wholeWord, bool caseSensitive, const CharSet& delims);
// Every occurrence of oldText, exact case.
std::string ReplaceAllText(std::string_view oldText, std::string_view newText, std::string_view s);

}  // namespace zelt
