/*
 * Builds the texts that the window, the export and the report show for the Poincare indices. It
 * works from tables indexed by PoincareIndex, so their rows must stay in the enum's order. Values
 * become fixed-decimal captions, and each '@' in a label is replaced by the parameter's
 * abbreviation. A unit kind per index gives its unit text, and the second graph's control names
 * gain a "2". The axis titles, caption labels and range line are built from the parameter's name,
 * unit and abbreviation.
 */
#include "statistics/PoincareTexts.h"

#include <algorithm>

#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

// Value labels of graph 1, by PoincareIndex; graph 2 appends "2".
constexpr std::array<const char*, kPoincareIndexCount> kValueLabels = {
    "LabelSTD1", "LabelSTD2", "LabelAA",  "LabelBB",    "LabelDS",    "LabelCSI",
    "LabelCVI",  "LabelRRT",  "LabelRRR", "LabelRRTnu", "LabelRRRnu", "LabelDR",
    "LabelC",    "LabelArea", "LabelRR",  "Labelss",
};

// How an index's unit text is formed from the parameter unit.
enum class UnitKind { Unit, UnitSquared, NormalisedUnits, Percent, None };

// Labels of the export and the report, '@' standing for the abbreviation; by PoincareIndex.
struct IndexRow {
    const char* exportLabel;
    const char* reportLabel;
    UnitKind unit;
};
// Export labels are padded so the "=" lines up: "d@t abs.    " with a two-letter abbreviation is
// 13 characters, as long as "SD1 abs.     ".
constexpr std::array<IndexRow, kPoincareIndexCount> kIndexRows = {{
    {"SD1 abs.     ", "SD1 abs.:", UnitKind::Unit},
    {"SD2 abs.     ", "SD2 abs.:", UnitKind::Unit},
    {"SD1 norm.    ", "SD1 norm.:", UnitKind::NormalisedUnits},
    {"SD2 norm.    ", "SD2 norm.:", UnitKind::NormalisedUnits},
    {"SD1/SD2      ", "SD1/SD2:", UnitKind::None},
    {"CSI          ", "CSI", UnitKind::Percent},
    {"CVI          ", "CVI", UnitKind::Percent},
    {"d@t abs.    ", "d@t abs.:", UnitKind::Unit},
    {"d@r abs.    ", "d@r abs.:", UnitKind::Unit},
    {"d@t norm.   ", "d@t norm.:", UnitKind::NormalisedUnits},
    {"d@r norm.   ", "d@r norm.:", UnitKind::NormalisedUnits},
    {"d@t/d@r    ", "d@t/d@r:", UnitKind::None},
    {"Centroid     ", "Centroid:", UnitKind::Unit},
    {"Ell. Area    ", "Ellipse Area:", UnitKind::UnitSquared},
    {"sqr.R        ", "R^2:", UnitKind::None},
    {"SEE          ", "SEE:", UnitKind::None},
}};

const IndexRow& RowOf(PoincareIndex index) {
    return kIndexRows[static_cast<std::size_t>(index)];
}

// Every '@' takes the whole abbreviation: "d@t/d@r:" with "RR" gives "dRRt/dRRr:", and an empty
// abbreviation simply drops it.
std::string WithAbbreviation(const char* label, const std::string& abbreviation) {
    std::string text;
    for (const char* p = label; *p != '\0'; ++p) {
        if (*p == '@')
            text += abbreviation;
        else
            text += *p;
    }
    return text;
}

// Only graph 2 gets the suffix; any other number leaves the name as it is.
std::string Suffixed(const char* name, int graph) {
    return graph == 2 ? std::string(name) + "2" : std::string(name);
}

}  // namespace

// A negative decimal count is treated as 0.
std::string PoincareNumberText(double value, int decimals) {
    return FixedText(value, std::max(decimals, 0));
}

// A caption is only set where its index has a value; the others keep their default.
PoincareCaptions PoincareValueCaptions(const PoincareIndices& indices, int decimals) {
    PoincareCaptions captions;
    for (std::size_t k = 0; k < indices.size(); ++k)
        if (indices[k]) captions[k] = PoincareNumberText(*indices[k], decimals);
    return captions;
}

std::string PoincareExportLabel(PoincareIndex index, const std::string& abbreviation) {
    // For SD1 this gives "  SD1 abs.     =   ", which the export follows with the value.
    return "  " + WithAbbreviation(RowOf(index).exportLabel, abbreviation) + "=   ";
}

std::string PoincareReportLabel(PoincareIndex index, const std::string& abbreviation) {
    return WithAbbreviation(RowOf(index).reportLabel, abbreviation);
}

std::string PoincareIndexUnit(PoincareIndex index, const std::string& unit) {
    // Indices of kind None fall through to the empty string, which the export leaves out and the
    // report replaces with a blank.
    switch (RowOf(index).unit) {
        case UnitKind::Unit:
            return unit;
        case UnitKind::UnitSquared:
            return unit + "^2";
        case UnitKind::NormalisedUnits:
            return "n.u.";
        case UnitKind::Percent:
            return "%";
        case UnitKind::None:
            break;
    }
    return {};
}

std::string PoincareValueLabelName(PoincareIndex index, int graph) {
    return Suffixed(kValueLabels[static_cast<std::size_t>(index)], graph);
}

// The three catalogue lookups use the same format and slot, giving the name, unit and abbreviation
// of one parameter.
PoincareParameter PoincareParameterOf(int format, int slot) {
    return {CatalogueText(ParamNames, format, slot), CatalogueText(ParamUnits, format, slot),
            CatalogueText(ParamAbbrevs, format, slot)};
}

// Pairs of control name and caption. The two axis captions of graph 2 use their own names, Label25
// and Label26, instead of a suffix.
std::vector<std::pair<std::string, std::string>> PoincareCaptionLabels(
    const PoincareParameter& parameter, int graph) {
    const std::string& a = parameter.abbreviation;
    const std::string unit = " (" + parameter.unit + ")";
    return {
        {Suffixed("LabelAAZ", graph), "SD1" + unit},
        {Suffixed("LabelBBz", graph), "SD2" + unit},
        {Suffixed("LabelRRTL", graph), "d" + a + "t" + unit},
        {Suffixed("LabelRRRL", graph), "d" + a + "r" + unit},
        {Suffixed("LabelRRTnuL", graph), "d" + a + "t (n.u.)"},
        {Suffixed("LabelRRRnuL", graph), "d" + a + "r (n.u.)"},
        {Suffixed("LabelDRL", graph), "d" + a + "t/d" + a + "r"},
        {graph == 2 ? "Label25" : "Label6", a + "n" + unit},
        {graph == 2 ? "Label26" : "Label3", a + "n+1" + unit},
    };
}

std::string PoincareLeftAxisTitle(const PoincareParameter& parameter) {
    return parameter.abbreviation + "n+1 (" + parameter.unit + ")";
}

std::string PoincareBottomAxisTitle(const PoincareParameter& parameter) {
    return parameter.abbreviation + "n (" + parameter.unit + ")";
}

// The report's range line, with times in seconds.
std::string PoincareRangeText(double rangeStart, double rangeEndClamped) {
    return "from " + FloatToStr(rangeStart) + " to " + FloatToStr(rangeEndClamped) + " s";
}

}  // namespace zelt
