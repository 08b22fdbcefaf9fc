/*
 * Locale-free parsing of reals and integers: each parser trims spaces, takes at most one leading
 * '+', and accepts a value only when std::from_chars consumes all the text that remains.
 */
#include "common/NumberParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace zelt {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

namespace {
// Strips blanks and one leading '+'; rejects what from_chars would read as inf, nan or hex.
std::optional<std::string_view> NumericBody(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes no '+' of its own, so "+-5" and "++5" are refused here instead of being
        // read as a second sign.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    // Only digits, the point, signs and e/E pass, which shuts out "inf", "nan" and hex before
    // from_chars sees them.
    for (char c : text) {
        bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
        if (!allowed) return std::nullopt;
    }
    return text;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    auto body = NumericBody(text);
    if (!body) return std::nullopt;
    T value{};
    const char* end = body->data() + body->size();
    auto [ptr, ec] = std::from_chars(body->data(), end, value, std::chars_format::general);
    // "1.2.3" stops at the second point and fails, and an out-of-range value such as "1e999" fails
    // on its error code.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}
}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> ParseDoubleAnySeparator(std::string_view text) {
    if (auto value = ParseDouble(text)) return value;
    // A text without ',' has nothing to exchange, so its first failure stands; "1,5" becomes 1.5.
    if (text.find(',') == std::string_view::npos) return std::nullopt;
    std::string exchanged(text);
    std::replace(exchanged.begin(), exchanged.end(), ',', '.');
    return ParseDouble(exchanged);
}

std::optional<long long> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // With one '+' removed already, "++5" is refused here.
    if (text.empty() || text.front() == '+') return std::nullopt;
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace zelt
