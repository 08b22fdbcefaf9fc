/*
 * Turns the Y Axis Scale dialog's texts into ranges, loads its starting ranges from the
 * ScaleMin/ScaleMax tables for a format, stores them back and builds axis labels. ReadYScaleEntry
 * checks only the fields in use: none under auto scale, and Graph2's only while shown. Unused
 * fields are read leniently and rounded. StoreYScaleEntry writes first and only then checks each
 * range.
 */
#include "model/YScaleEntry.h"

#include <cmath>

#include "common/NumberParse.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

// A field that is not checked keeps what it holds; only a non-number reads as 0.
double UncheckedValue(const std::string& text) {
    // Rounds in the default rounding mode: "3.7" gives 4, and "12.5" gives 12, since halves go to
    // the even neighbour.
    return std::nearbyint(ParseDouble(text).value_or(0));
}

// Ties one field to its text, limits, message and the member of the entry it fills. The loop
// writes through `value`.
struct FieldRule {
    YScaleField field;
    const std::string* text;
    const NumericLimits* limits;
    const char* message;
    double* value;
};

}  // namespace

std::variant<YScaleEntry, YScaleFieldError> ReadYScaleEntry(const YScaleTexts& texts) {
    YScaleEntry entry;
    entry.autoScale = texts.autoScale;
    // The array order is the check order. The first failing field is returned, and the fields
    // after it are not read.
    const FieldRule rules[] = {
        {YScaleField::Min1, &texts.min1, &kYScaleMinimumLimits, kInvalidMinimumText, &entry.min1},
        {YScaleField::Max1, &texts.max1, &kYScaleMaximumLimits, kInvalidMaximumText, &entry.max1},
        {YScaleField::Min2, &texts.min2, &kYScaleMinimumLimits, kInvalidMinimumText, &entry.min2},
        {YScaleField::Max2, &texts.max2, &kYScaleMaximumLimits, kInvalidMaximumText, &entry.max2},
    };
    for (const FieldRule& rule : rules) {
        bool graph2 = rule.field == YScaleField::Min2 || rule.field == YScaleField::Max2;
        // Example: with autoScale false and graph2Shown false, Min1 and Max1 are checked, while
        // Min2 and Max2 only take their lenient values.
        bool checked = !texts.autoScale && (!graph2 || texts.graph2Shown);
        if (!checked) {
            *rule.value = UncheckedValue(*rule.text);
            continue;
        }
        auto value = ParseNumericEntry(*rule.text, *rule.limits);
        if (!value) return YScaleFieldError{rule.field, rule.message};
        *rule.value = *value;
    }
    return entry;
}

YScaleEntry YScaleEntryFromSettings(const SettingsState& settings, int format, int channel1,
                                    int channel2) {
    YScaleEntry entry;
    entry.autoScale = settings.YAutoScale == 1;
    // A channel outside the catalogue leaves its pair at the defaults of 0.
    if (InCatalogue(format, channel1)) {
        entry.min1 = settings.ScaleMin[FormatIndex(format, channel1)];
        entry.max1 = settings.ScaleMax[FormatIndex(format, channel1)];
    }
    if (InCatalogue(format, channel2)) {
        entry.min2 = settings.ScaleMin[FormatIndex(format, channel2)];
        entry.max2 = settings.ScaleMax[FormatIndex(format, channel2)];
    }
    return entry;
}

bool StoreYScaleEntry(SettingsState& settings, int format, int channel1, int channel2,
                      const YScaleEntry& entry) {
    settings.YAutoScale = entry.autoScale ? 1 : 0;
    auto store = [&](int slot, double minimum, double maximum) {
        if (!InCatalogue(format, slot)) return;
        settings.ScaleMin[FormatIndex(format, slot)] = minimum;
        settings.ScaleMax[FormatIndex(format, slot)] = maximum;
    };
    store(channel2, entry.min2, entry.max2);
    store(channel1, entry.min1, entry.max1);
    // A slot outside the catalogue counts as valid. A minimum equal to its maximum fails.
    auto valid = [&](int slot) {
        return !InCatalogue(format, slot) || settings.ScaleMin[FormatIndex(format, slot)] <
                                                 settings.ScaleMax[FormatIndex(format, slot)];
    };
    return valid(channel2) && valid(channel1);
}

std::string YScaleLabel(int format, int slot) {
    // A slot outside the catalogue gives an empty label.
    if (!InCatalogue(format, slot)) return {};
    return std::string(ParamNames[format][slot]) + "  [" + ParamUnits[format][slot] + "]";
}

}  // namespace zelt
