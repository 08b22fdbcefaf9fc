#include "common/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace zelt {

NumberLocale& CurrentNumberLocale() {
    static NumberLocale locale;
    return locale;
}

namespace {

// A double holds 15 significant decimal digits safely; the exact binary expansion goes on with
// digits that only tell which binary fraction stands nearest (1E30 is stored as
// 1000000000000000019884624838656). Texts show such places as zeros.
constexpr int kSignificantDigits = 15;

// A finite double as decimal digits: value = 0.d1 d2 d3 ... x 10^exponent. The digits carry no
// leading or trailing zeros; zero has no digits and is never negative.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
};

void StripTrailingZeros(DecimalDigits& d) {
    const size_t last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty()) {
        d.negative = false;
        d.exponent = 0;
    }
}

// The exact value of x, every digit of its binary expansion. A double is m x 2^k with an
// integer m of 53 bits, so 53 - (frexp exponent) fraction digits (at most 1074) hold it exactly
// and std::to_chars never has to round.
DecimalDigits ExactDigits(double x) {
    DecimalDigits d;
    if (!std::isfinite(x) || x == 0) return d;
    d.negative = std::signbit(x);
    int binaryExponent = 0;
    std::frexp(x, &binaryExponent);
    const int fractionDigits = std::clamp(53 - binaryExponent, 0, 1074);
    // Up to 309 integer digits, the point and the fraction; on the stack, as this runs for
    // every number a text shows.
    std::array<char, 1074 + 320> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                      std::chars_format::fixed, fractionDigits);
    const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));

    const size_t point = text.find('.');
    const size_t integerLength = point == std::string_view::npos ? text.size() : point;
    d.digits.reserve(text.size());
    d.digits.append(text.substr(0, integerLength));
    if (point != std::string_view::npos) d.digits.append(text.substr(point + 1));
    d.exponent = static_cast<int>(integerLength);
    const size_t leadingZeros = d.digits.find_first_not_of('0');
    d.digits.erase(0, leadingZeros);
    d.exponent -= static_cast<int>(leadingZeros);
    StripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding the magnitude half away from zero: the digits are
// exact, so a first dropped digit of 5 or more means at least half a unit of the last kept one.
void RoundToLength(DecimalDigits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        StripTrailingZeros(d);
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits = "1";
            ++d.exponent;
        } else {
            ++d.digits.back();
        }
    }
    StripTrailingZeros(d);
}

// x rounded to `decimals` places, or to its 15th significant digit where that comes first: the
// places after it then read as zeros.
DecimalDigits RoundedToDecimals(double x, int decimals) {
    DecimalDigits d = ExactDigits(x);
    RoundToLength(d, std::min(d.exponent + decimals, kSignificantDigits));
    return d;
}

// The digits at indices from..to-1, index i standing at place 10^(exponent - 1 - i); '0'
// outside the stored digits.
std::string DigitsBetween(const DecimalDigits& d, int from, int to) {
    std::string text(static_cast<size_t>(std::max(to - from, 0)), '0');
    const int first = std::max(from, 0);
    const int last = std::min(to, static_cast<int>(d.digits.size()));
    if (first < last)
        std::copy(d.digits.begin() + first, d.digits.begin() + last, text.begin() + (first - from));
    return text;
}

std::string IntegerDigits(const DecimalDigits& d) {
    return DigitsBetween(d, 0, d.exponent);
}

std::string FractionDigits(const DecimalDigits& d, int decimals) {
    return DigitsBetween(d, d.exponent, d.exponent + decimals);
}

std::string FixedDigits(double x, int decimals, char separator) {
    decimals = std::max(decimals, 0);
    const DecimalDigits d = RoundedToDecimals(x, decimals);
    std::string text = d.negative ? "-" : "";
    const std::string integer = IntegerDigits(d);
    text += integer.empty() ? "0" : integer;
    if (decimals > 0) text += separator + FractionDigits(d, decimals);
    return text;
}

// The first digit, the locale's decimal separator and the other digits: "1.5" of 0.15 x 10^1.
std::string MantissaText(const DecimalDigits& d) {
    std::string text = d.negative ? "-" : "";
    text += d.digits.front();
    if (d.digits.size() > 1) text += CurrentNumberLocale().decimalSeparator + d.digits.substr(1);
    return text;
}

std::string RightAligned(std::string text, int width) {
    if (width > static_cast<int>(text.size()))
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

std::string LeftAligned(std::string text, int width) {
    if (width > static_cast<int>(text.size()))
        text.append(static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

// One "%[-][width][.precision](f|d)" conversion.
struct Conversion {
    bool leftAligned = false;
    int width = 0;
    std::optional<int> precision;
    char kind = 'f';
    size_t length = 0;  // characters of the pattern it spans, '%' included
};

int ReadNumber(std::string_view text, size_t& i) {
    int value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 10000)
        value = value * 10 + (text[i++] - '0');
    return value;
}

std::optional<Conversion> ParseConversion(std::string_view pattern, size_t start) {
    Conversion conversion;
    size_t i = start + 1;
    if (i < pattern.size() && pattern[i] == '-') {
        conversion.leftAligned = true;
        ++i;
    }
    conversion.width = ReadNumber(pattern, i);
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        conversion.precision = ReadNumber(pattern, i);
    }
    if (i >= pattern.size()) return std::nullopt;
    const char kind = static_cast<char>(pattern[i] | 0x20);
    if (kind != 'f' && kind != 'd') return std::nullopt;
    conversion.kind = kind;
    conversion.length = i + 1 - start;
    return conversion;
}

// "%f" without a precision shows two decimals; "%d" shows the value rounded to a whole number.
std::string Convert(const Conversion& conversion, double x) {
    const int decimals = conversion.kind == 'd' ? 0 : conversion.precision.value_or(2);
    std::string text = FixedDigits(x, decimals, CurrentNumberLocale().decimalSeparator);
    return conversion.leftAligned ? LeftAligned(std::move(text), conversion.width)
                                  : RightAligned(std::move(text), conversion.width);
}

// A picture such as "###0.###" or "#,###": literal text around one run of placeholders.
struct Picture {
    std::string prefix;
    std::string suffix;
    int integerForced = 0;  // integer digits always shown (from the first '0' to the point)
    bool thousands = false;
    int fractionPlaces = 0;  // '#' and '0' after the point
    int fractionForced = 0;  // up to and including the last '0' after the point
    bool hasPlaceholders = false;
};

bool IsPlaceholder(char c) {
    return c == '#' || c == '0' || c == '.' || c == ',';
}

// Reads the run of placeholders starting at i; stops at the first other character.
void ReadPlaceholders(std::string_view pattern, size_t& i, Picture& picture) {
    bool afterPoint = false;
    bool forcing = false;
    for (; i < pattern.size() && IsPlaceholder(pattern[i]); ++i) {
        const char c = pattern[i];
        if (c == ',') {
            picture.thousands = true;
        } else if (c == '.') {
            afterPoint = true;
        } else if (afterPoint) {
            ++picture.fractionPlaces;
            if (c == '0') picture.fractionForced = picture.fractionPlaces;
        } else {
            forcing = forcing || c == '0';
            if (forcing) ++picture.integerForced;
        }
    }
}

Picture ParsePicture(std::string_view pattern) {
    Picture picture;
    for (size_t i = 0; i < pattern.size();) {
        std::string& literal = picture.hasPlaceholders ? picture.suffix : picture.prefix;
        const char c = pattern[i];
        if (c == '"' || c == '\'') {
            const size_t close = pattern.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            literal += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
        } else if (!picture.hasPlaceholders && IsPlaceholder(c)) {
            picture.hasPlaceholders = true;
            ReadPlaceholders(pattern, i, picture);
        } else {
            literal += c;
            ++i;
        }
    }
    return picture;
}

std::string WithThousands(const std::string& digits, char separator) {
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

}  // namespace

std::string FixedText(double x, int decimals) {
    return FixedDigits(x, decimals, '.');
}

std::string FixedText(double x, int width, int decimals) {
    return RightAligned(FixedText(x, decimals), width);
}

std::string FormatPattern(std::string_view pattern, double x) {
    std::string text;
    bool converted = false;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern[i] != '%') {
            text += pattern[i++];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            text += '%';
            i += 2;
            continue;
        }
        const std::optional<Conversion> conversion = ParseConversion(pattern, i);
        if (!conversion || converted) {
            text += pattern[i++];
            continue;
        }
        text += Convert(*conversion, x);
        i += conversion->length;
        converted = true;
    }
    return text;
}

std::string FloatToStr(double x) {
    DecimalDigits d = ExactDigits(x);
    RoundToLength(d, kSignificantDigits);
    if (d.IsZero()) return "0";
    // Exponent form below 1E-4 and from 1E15 on, where the fixed form would need more than
    // 15 integer digits or four leading zeros after the point.
    if (d.exponent > kSignificantDigits || d.exponent < -3)
        return MantissaText(d) + "E" + std::to_string(d.exponent - 1);
    const char separator = CurrentNumberLocale().decimalSeparator;
    std::string text = d.negative ? "-" : "";
    const int digitCount = static_cast<int>(d.digits.size());
    const std::string integer = IntegerDigits(d);
    text += integer.empty() ? "0" : integer;
    if (digitCount > d.exponent) text += separator + FractionDigits(d, digitCount - d.exponent);
    return text;
}

std::string ExponentText(double x, int decimals) {
    DecimalDigits d = ExactDigits(x);
    RoundToLength(d, std::min(std::max(decimals, 0) + 1, kSignificantDigits));
    if (d.IsZero()) return "0E+0";
    const int exponent = d.exponent - 1;
    return MantissaText(d) + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

int DecimalExponent(double x) {
    DecimalDigits d = ExactDigits(x);
    RoundToLength(d, kSignificantDigits);
    return d.IsZero() ? 0 : d.exponent - 1;
}

std::string FormatFloat(std::string_view pattern, double x) {
    const Picture picture = ParsePicture(pattern);
    if (!picture.hasPlaceholders) return pattern.empty() ? FloatToStr(x) : picture.prefix;

    const NumberLocale& locale = CurrentNumberLocale();
    const DecimalDigits d = RoundedToDecimals(x, picture.fractionPlaces);
    std::string integer = IntegerDigits(d);
    if (static_cast<int>(integer.size()) < picture.integerForced)
        integer.insert(0, static_cast<size_t>(picture.integerForced) - integer.size(), '0');
    if (picture.thousands) integer = WithThousands(integer, locale.thousandSeparator);
    std::string fraction = FractionDigits(d, picture.fractionPlaces);
    while (static_cast<int>(fraction.size()) > picture.fractionForced && fraction.back() == '0')
        fraction.pop_back();

    std::string text = d.negative ? "-" : "";
    text += picture.prefix + integer;
    if (!fraction.empty()) text += locale.decimalSeparator + fraction;
    return text + picture.suffix;
}

}  // namespace zelt
