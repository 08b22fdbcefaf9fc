#include "import/FieldNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/NumberParse.h"

namespace zelt {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A plain decimal such as "-12", "0,750" or "+3.5" with a mantissa of at most 2^24 and at
// most 7 decimals. Such a value m / 10^k lies at least 2^-48 (relative) from any midpoint
// between two floats, and m * (1 / 10^k) in double precision is within 2^-52 of it, so
// rounding that product to float gives the correctly rounded value, the same as the general
// conversion. Anything else is left to that conversion (false).
bool ReadPlainDecimal(std::string_view text, float& value) {
    static constexpr std::array<double, 8> InversePowersOfTen{1e0,  1e-1, 1e-2, 1e-3,
                                                              1e-4, 1e-5, 1e-6, 1e-7};
    constexpr size_t MaxLength = 12;
    constexpr uint64_t ExactMantissa = uint64_t{1} << 24;
    if (text.empty() || text.size() > MaxLength) return false;
    size_t start = text[0] == '+' || text[0] == '-' ? 1 : 0;
    size_t point = 0;  // position of the decimal point; 0 when there is none
    uint64_t mantissa = 0;
    for (size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
        } else if ((c == '.' || c == ',') && point == 0 && i > start) {
            point = i;
        } else {
            return false;
        }
    }
    const size_t decimals = point == 0 ? 0 : text.size() - point - 1;
    if (start == text.size() || (point != 0 && decimals == 0) || mantissa > ExactMantissa ||
        decimals >= InversePowersOfTen.size())
        return false;
    value = static_cast<float>(static_cast<double>(mantissa) * InversePowersOfTen[decimals]);
    if (text[0] == '-') value = -value;
    return true;
}

// A number too large for single precision: a double beyond its range, or one beyond even the
// double range with a positive exponent. A number too small is not one.
bool BeyondFloatRange(std::string_view text) {
    if (const std::optional<double> value = ParseDouble(text))
        return std::fabs(*value) > std::numeric_limits<float>::max();
    const size_t exponent = text.find_first_of("eE");
    if (exponent == std::string_view::npos || exponent + 1 >= text.size()) return false;
    const std::optional<double> mantissa = ParseDouble(text.substr(0, exponent));
    const std::optional<long long> power = ParseInteger(text.substr(exponent + 1));
    return mantissa && *mantissa != 0.0 && power && *power > 0;
}

}  // namespace

float ReadFieldNumber(std::string_view field, float notANumber, std::string& scratch) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    float value = 0;
    if (ReadPlainDecimal(field, value)) return value;
    std::string_view text = field;
    if (field.find(',') != std::string_view::npos) {
        scratch.assign(field);
        std::replace(scratch.begin(), scratch.end(), ',', '.');
        text = scratch;
    }
    if (const std::optional<float> number = ParseFloat(text)) return *number;
    if (BeyondFloatRange(text)) throw FieldOutOfRange{std::string(field)};
    return notANumber;
}

}  // namespace zelt
