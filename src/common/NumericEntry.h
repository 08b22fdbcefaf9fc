// The rules of a numeric edit field: a plain decimal number (sign, digits, at most one point)
// with at most `decimals` places, within its limits, no longer than its maximum length.
#pragma once

#include <optional>
#include <string_view>

namespace zelt {

struct NumericLimits {
    int decimals = 0;
    double minValue = 0;
    double maxValue = 0;
    int maxLength = 0;  // characters; 0: any length
};

// The value of `text` when it keeps the rules; nothing otherwise. Blanks around the number
// are ignored; exponents, "inf", "nan" and more places than the field has are refused.
std::optional<double> ParseNumericEntry(std::string_view text, const NumericLimits& limits);

// True when `value` is a finite number within the field's minimum and maximum.
bool WithinLimits(double value, const NumericLimits& limits);

}  // namespace zelt
