// The class widths typed into the "Set Class Interval" dialog: its starting texts, the check of
// each width, and how the widths are stored.
#pragma once

#include <string>
#include <variant>

#include "common/NumericEntry.h"
#include "model/Variable.h"

namespace zelt {

inline constexpr const char* kInvalidClassWidthText = "Invalid entry!";
// Four decimals, 0.001 .. 100, at most ten characters.
inline constexpr NumericLimits kClassWidthLimits{4, 0.001, 100, 10};

// What the dialog shows: per graph the parameter's long name, the width caption
// "Width [<unit>] :" and the current width with four decimals.
struct ClassIntervalDialogTexts {
    std::string name1, caption1, width1;  // Label5, Label3, BarEdit
    std::string name2, caption2, width2;  // Label2, Label1, BarEdit2
    bool operator==(const ClassIntervalDialogTexts&) const = default;
};
ClassIntervalDialogTexts ClassIntervalDialogTextsOf(const Variable& var);

// The x range each graph's classes are built over.
struct ClassIntervalRanges {
    double xMin1 = 0, xMax1 = 0;
    double xMin2 = 0, xMax2 = 0;
};

struct ClassIntervalEntry {
    double width1 = 0, width2 = 0;
    bool operator==(const ClassIntervalEntry&) const = default;
};

enum class ClassIntervalField { Width1, Width2 };

// The widths, or the first field that is not a width within kClassWidthLimits or would give its
// graph more than MaxHistClasses classes.
std::variant<ClassIntervalEntry, ClassIntervalField> ReadClassIntervalEntry(
    const std::string& width1, const std::string& width2, const ClassIntervalRanges& ranges);

// The width of Channel1, then that of Channel2, so the second wins when both graphs show one slot.
void StoreClassIntervalEntry(SettingsState& settings, int format, int channel1, int channel2,
                             const ClassIntervalEntry& entry);

}  // namespace zelt
