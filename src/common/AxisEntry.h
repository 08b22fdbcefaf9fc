// The scale of one chart axis as entered in the chart editor: automatic, or a fixed minimum
// below a fixed maximum; the label increment is never negative (0 lets the chart choose).
#pragma once

#include <string>
#include <variant>

namespace zelt {

inline constexpr const char* kInvalidAxisMinimumText = "Invalid MINIMUM entry!";
inline constexpr const char* kInvalidAxisMaximumText = "Invalid MAXIMUM entry!";
inline constexpr const char* kInvalidAxisIncrementText = "Invalid INCREMENT entry!";
inline constexpr const char* kInvalidAxisRangeText = "Invalid AXIS entry!   (max<min)";

enum class AxisField { Minimum, Maximum, Increment };

struct AxisEntryTexts {
    bool automatic = true;
    std::string minimum, maximum, increment;
};

struct AxisEntry {
    bool automatic = true;
    double minimum = 0, maximum = 0, increment = 0;  // minimum and maximum only when fixed
    bool operator==(const AxisEntry&) const = default;
};

struct AxisEntryError {
    AxisField field;
    std::string text;
    bool operator==(const AxisEntryError&) const = default;
};

// The entry, or the first field at fault (increment, then minimum, maximum and their order).
// An automatic axis does not check its minimum and maximum.
std::variant<AxisEntry, AxisEntryError> ReadAxisEntry(const AxisEntryTexts& texts);

}  // namespace zelt
