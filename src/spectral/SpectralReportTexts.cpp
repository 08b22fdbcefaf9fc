/*
 * Fills a report's label and memo maps for one spectrum graph. FillSpectralGraphReport picks that
 * graph's component names from a three-entry table, sets the parameter's abbreviation and name,
 * lets FillRatios write the five ratio labels and stores BandMemo's lines under the graph's memo
 * name. Graph 1 and graph 2 use different names, so both can write into the same report without
 * overwriting each other.
 */
#include "spectral/SpectralReportTexts.h"

#include <array>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

struct GraphLabelNames {
    const char* lfhf;
    const char* lfShare;
    const char* hfShare;
    const char* ccvLf;
    const char* ccvHf;
    const char* memo;
    const char* abbreviation;
    const char* name;
};
// Indexed by graph number; entry 0 holds only null names, so graphs 1 and 2 index the array
// directly.
constexpr std::array<GraphLabelNames, 3> kGraphLabels = {{
    {},
    {"QRLabel23", "QRLabel10", "QRLabel12", "QRLabel13", "QRLabel14", "QRMemo1", "QRLabelA",
     "QRLabel8"},
    {"QRLabel16", "QRLabel24", "QRLabel25", "QRLabel18", "QRLabel20", "QRMemo2", "QRLabelB",
     "QRLabel9"},
}};

std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

void FillRatios(const SpectralGraphTexts& texts, const GraphLabelNames& names,
                MissingHfRatios missing, AnalysisReportTexts& report) {
    const BandRatioTexts& r = texts.ratios;
    // With Empty and an HF power of exactly 0 the three ratio labels become empty strings; in
    // every other case they carry caption and text. The two CCV labels are always filled.
    const bool shown =
        missing == MissingHfRatios::CaptionOnly || texts.bands.bands[HighFrequencyBand].abs != 0;
    report.labels[names.lfhf] = shown ? "LF/HF= " + r.lfhf : "";
    report.labels[names.lfShare] = shown ? "LF/(LF+HF)= " + r.lfShare : "";
    report.labels[names.hfShare] = shown ? "HF/(LF+HF)= " + r.hfShare : "";
    report.labels[names.ccvLf] = "CCV LF= " + r.ccvLf + " %";
    report.labels[names.ccvHf] = "CCV HF= " + r.ccvHf + " %";
}

// Without power in the enabled bands the band lines keep their name and range and leave the
// value columns blank, as the window's table does; the total line ends with its 100 always.
std::vector<std::string> BandMemo(const BandPowers& powers, const Variable& var, int absDecimals) {
    std::vector<std::string> lines;
    // An exact-zero total leaves every band's value columns blank while the bands' names and
    // ranges are still written.
    const bool filled = powers.totalAbs != 0;
    for (int b = 1; b <= BandCount; ++b) {
        if (!var.BandEnabled[b]) continue;
        const BandPower& band = powers.bands[b];
        // FixedText with one count gives that many decimals, so limits 0.04 and 0.15 read "0.040 -
        // 0.150".
        std::string line = std::string(kBandNames[b]) + "    " + FixedText(var.BandMin[b], 3) +
                           " - " + FixedText(var.BandMax[b], 3);
        if (filled)
            line += FixedText(band.peakFrequency, 13, 3) + FixedText(band.abs, 13, absDecimals) +
                    (powers.nuAvailable ? FixedText(band.nu, 13, 3) : Blanks(13)) +
                    FixedText(*BandPercent(powers, b), 13, 2);
        else
            line += Blanks(4 * 13);
        lines.push_back(line);
    }
    // The total line has no name or range; it opens with the absolute total, and its percentage
    // column is the literal 100 with no decimals.
    lines.push_back(FixedText(powers.totalAbs, 13, absDecimals) +
                    (powers.nuAvailable ? FixedText(powers.totalNu, 13, 3) : Blanks(13)) +
                    FixedText(100, 13, 0));
    return lines;
}

std::string ParamText(const Variable& var, int slot, bool longName) {
    // Only formats 1 and 2 and slots 1..ParamCount index the tables; anything else gives an empty
    // label.
    if (var.InputFormat < 1 || var.InputFormat > 2 || slot < 1 || slot > ParamCount) return {};
    return longName ? ParamNames[var.InputFormat][slot] : ParamAbbrevs[var.InputFormat][slot];
}

}  // namespace

void FillSpectralGraphReport(AnalysisReportTexts& report, const Variable& var, int graph,
                             const SpectralGraphTexts& texts, MissingHfRatios missing,
                             int absDecimals) {
    // Precondition: graph is 1 or 2, since entry 0 holds no names.
    const GraphLabelNames& names = kGraphLabels[static_cast<std::size_t>(graph)];
    report.labels[names.abbreviation] = ParamText(var, texts.channel, false);
    report.labels[names.name] = ParamText(var, texts.channel, true);
    FillRatios(texts, names, missing, report);
    // Assigning the memo replaces any lines stored earlier under that name.
    report.memos[names.memo] = BandMemo(texts.bands, var, absDecimals);
}

}  // namespace zelt
