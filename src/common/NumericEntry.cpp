/*
 * Checks typed text against a numeric field's rules in a fixed order: the length of the untrimmed
 * text, then the plain-decimal shape of the trimmed field, then the parse, then the range. Any
 * failed step gives nothing, and the shape check keeps exponents and words from reaching the
 * parser.
 */
#include "common/NumericEntry.h"

#include <cmath>

#include "common/NumberParse.h"

namespace zelt {

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "é" is two bytes but one
// character.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Sign, digits and at most one point with at most `decimals` digits after it.
bool IsPlainDecimal(std::string_view field, int decimals) {
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) field.remove_prefix(1);
    size_t point = field.find('.');
    std::string_view whole = field.substr(0, point);
    std::string_view places =
        point == std::string_view::npos ? std::string_view{} : field.substr(point + 1);
    auto allDigits = [](std::string_view s) {
        for (char c : s)
            if (!IsDigit(c)) return false;
        return true;
    };
    // A lone sign or point is refused. ".5" and "5." get past this rule, and "5." is then accepted
    // only when decimals is at least 1.
    if (whole.empty() && places.empty()) return false;
    if (!allDigits(whole) || !allDigits(places)) return false;
    if (point != std::string_view::npos && decimals == 0) return false;
    return static_cast<int>(places.size()) <= decimals;
}

}  // namespace

std::optional<double> ParseNumericEntry(std::string_view text, const NumericLimits& limits) {
    if (limits.maxLength > 0 && CharacterCount(text) > static_cast<size_t>(limits.maxLength))
        return std::nullopt;
    std::string_view field = TrimBlanks(text);
    if (!IsPlainDecimal(field, limits.decimals)) return std::nullopt;
    auto value = ParseDouble(field);
    if (!value || !WithinLimits(*value, limits)) return std::nullopt;
    return *value;
}

bool WithinLimits(double value, const NumericLimits& limits) {
    return std::isfinite(value) && value >= limits.minValue && value <= limits.maxValue;
}

}  // namespace zelt
