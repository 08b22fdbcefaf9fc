// The fixed Y ranges entered in the "Y Axis Scale" dialog: the field rules, the dialog's
// starting values, and how an entry is stored and checked. As in every dialog that checks
// several fields after OK, the values are stored before the check, so the dialog shows a
// refused pair again for correction.
#pragma once

#include <string>
#include <variant>

#include "common/NumericEntry.h"
#include "model/Variable.h"

namespace zelt {

inline constexpr const char* kInvalidMaximumText = "Invalid MAXIMUM entry!";
inline constexpr const char* kInvalidMinimumText = "Invalid MINIMUM entry!";
inline constexpr const char* kInvalidYScaleText = "Invalid Y SCALE entry!   (max<min)";
inline constexpr NumericLimits kYScaleMaximumLimits{0, 1, 10000};
inline constexpr NumericLimits kYScaleMinimumLimits{0, 0, 10000};

// The fields in the order they are checked: Graph1 minimum and maximum, then Graph2.
enum class YScaleField { Min1, Max1, Min2, Max2 };

// The dialog's content as typed.
struct YScaleTexts {
    std::string min1, max1, min2, max2;
    bool autoScale = false;   // the edits are disabled and not checked
    bool graph2Shown = true;  // false: the Graph2 edits are hidden and not checked
};

struct YScaleEntry {
    bool autoScale = false;
    double min1 = 0, max1 = 0, min2 = 0, max2 = 0;
    bool operator==(const YScaleEntry&) const = default;
};

struct YScaleFieldError {
    YScaleField field;
    std::string text;
    bool operator==(const YScaleFieldError&) const = default;
};

// The entry, or the first field that breaks its rules. An unchecked field that is not a number
// reads as 0.
std::variant<YScaleEntry, YScaleFieldError> ReadYScaleEntry(const YScaleTexts& texts);

// The dialog's starting values: ScaleMin/ScaleMax of both channels in `format`, and YAutoScale.
YScaleEntry YScaleEntryFromSettings(const SettingsState& settings, int format, int channel1,
                                    int channel2);

// Stores the entry: YAutoScale, then channel 2's range, then channel 1's, so that Graph1 wins
// when both graphs show one slot. True when both ranges have their minimum below the maximum.
bool StoreYScaleEntry(SettingsState& settings, int format, int channel1, int channel2,
                      const YScaleEntry& entry);

// The parameter's long name, two blanks and its unit in brackets: "RR Interval  [ms]".
std::string YScaleLabel(int format, int slot);

}  // namespace zelt
