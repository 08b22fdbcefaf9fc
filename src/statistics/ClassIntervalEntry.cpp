/*
 * Converts between the class-interval dialog's texts and the stored histogram class widths.
 * ClassIntervalDialogTextsOf builds the starting name, caption and width for each channel.
 * ReadClassIntervalEntry parses both width texts and names the first one that is rejected.
 * StoreClassIntervalEntry writes accepted widths into the settings at each channel's format index.
 */
#include "statistics/ClassIntervalEntry.h"

#include <optional>

#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"
#include "statistics/HistogramComputation.h"

namespace zelt {

namespace {

// Rejects text outside kClassWidthLimits, and a width that would give more than MaxHistClasses
// classes over xMin..xMax.
std::optional<double> CheckedWidth(const std::string& text, double xMin, double xMax) {
    const std::optional<double> width = ParseNumericEntry(text, kClassWidthLimits);
    if (!width || ClassCountOf(*width, xMin, xMax) > MaxHistClasses) return std::nullopt;
    return width;
}

// A slot outside the format's catalogue leaves all three texts empty. The width shown is
// EffectiveClassWidth of the stored value, written with the limit's four decimals.
void FillGraph(const Variable& var, int slot, std::string& name, std::string& caption,
               std::string& width) {
    if (!InCatalogue(var.InputFormat, slot)) return;
    name = ParamNames[var.InputFormat][slot];
    caption = std::string("Width [") + ParamUnits[var.InputFormat][slot] + "] :";
    const double stored =
        var.HistClassWidth[static_cast<std::size_t>(FormatIndex(var.InputFormat, slot))];
    width = FixedText(EffectiveClassWidth(stored), kClassWidthLimits.decimals);
}

}  // namespace

ClassIntervalDialogTexts ClassIntervalDialogTextsOf(const Variable& var) {
    ClassIntervalDialogTexts texts;
    FillGraph(var, var.Channel1, texts.name1, texts.caption1, texts.width1);
    FillGraph(var, var.Channel2, texts.name2, texts.caption2, texts.width2);
    return texts;
}

std::variant<ClassIntervalEntry, ClassIntervalField> ReadClassIntervalEntry(
    const std::string& width1, const std::string& width2, const ClassIntervalRanges& ranges) {
    // Width 2 is checked only after width 1 passes, so when both are invalid the result is Width1.
    const std::optional<double> first = CheckedWidth(width1, ranges.xMin1, ranges.xMax1);
    if (!first) return ClassIntervalField::Width1;
    const std::optional<double> second = CheckedWidth(width2, ranges.xMin2, ranges.xMax2);
    if (!second) return ClassIntervalField::Width2;
    return ClassIntervalEntry{*first, *second};
}

void StoreClassIntervalEntry(SettingsState& settings, int format, int channel1, int channel2,
                             const ClassIntervalEntry& entry) {
    // A channel outside the format's catalogue leaves its stored width unchanged.
    if (InCatalogue(format, channel1))
        settings.HistClassWidth[static_cast<std::size_t>(FormatIndex(format, channel1))] =
            entry.width1;
    if (InCatalogue(format, channel2))
        settings.HistClassWidth[static_cast<std::size_t>(FormatIndex(format, channel2))] =
            entry.width2;
}

}  // namespace zelt
