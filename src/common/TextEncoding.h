// Conversions between UTF-8 and the Windows-1252 code page, for text files written on other
// systems that must be written back the way they were read.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

enum class TextEncoding { Utf8, Windows1252 };

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Each Windows-1252 byte as its UTF-8 character; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

// Each character of valid UTF-8 as its Windows-1252 byte; a character the code page lacks, and
// a byte that is not part of a valid character, become '?'.
std::string Utf8ToWindows1252(std::string_view text);

// UTF-8 when the bytes are valid UTF-8, else Windows-1252.
TextEncoding DetectTextEncoding(std::string_view bytes);

std::string DecodeText(std::string_view bytes, TextEncoding encoding);  // to UTF-8
std::string EncodeText(std::string_view utf8, TextEncoding encoding);   // from UTF-8

}  // namespace zelt
