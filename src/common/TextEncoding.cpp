/*
 * Converts text between UTF-8 and Windows-1252 one character at a time. DecodeAt validates and
 * decodes one UTF-8 sequence, and validation, detection and the conversion to Windows-1252 all
 * walk the text with it. CodePointOf and ByteOf map between a byte and its code point through one
 * table for 0x80..0x9F; every other byte equals its code point. AppendUtf8 builds the UTF-8 for
 * the other direction.
 */
#include "common/TextEncoding.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zelt {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Anything else is found in the
// table by a linear search, and its byte is 0x80 plus the index found.
std::optional<unsigned char> ByteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Encodes by range: 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct Decoded {
    char32_t codePoint;
    size_t length;  // bytes taken; 0 when the bytes at the position are not a valid character
};

// The UTF-8 character starting at `pos`.
Decoded DecodeAt(std::string_view s, size_t pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) return {lead, 1};
    size_t length;
    char32_t cp;
    char32_t least;
    // The lead byte sets the length and its payload bits. A continuation byte (10xxxxxx), or a
    // byte from 0xF8 up, as lead is invalid.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    // Checked before any continuation byte is read, so a sequence cut off by the end of the text
    // is invalid rather than read past the end.
    if (pos + length > s.size()) return {0, 0};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // least rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it is refused.
    if (cp < least || cp > 0x10FFFF || surrogate) return {0, 0};
    return {cp, length};
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) {
        Decoded d = DecodeAt(bytes, pos);
        if (d.length == 0) return false;
        pos += d.length;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        Decoded d = DecodeAt(text, pos);
        // An invalid byte becomes one '?' and decoding resumes at the next byte, so a broken
        // sequence gives one '?' per byte.
        if (d.length == 0) {
            out += '?';
            ++pos;
            continue;
        }
        auto byte = ByteOf(d.codePoint);
        out += byte ? static_cast<char>(*byte) : '?';
        pos += d.length;
    }
    return out;
}

TextEncoding DetectTextEncoding(std::string_view bytes) {
    // Pure ASCII and empty input count as UTF-8.
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? std::string(utf8) : Utf8ToWindows1252(utf8);
}

}  // namespace zelt
