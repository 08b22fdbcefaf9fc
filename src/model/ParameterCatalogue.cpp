/*
 * Holds constant text tables for the parameters of the two input formats, and small helpers to
 * look them up. Each per-format table has an empty row 0, so that the format number indexes it
 * directly, and each row starts with "" for the same reason with slots 1 to 14. The same slot
 * number means different parameters in the two formats. CatalogueText guards its indexes, while
 * AxisTitle indexes the tables directly.
 */
#include "model/ParameterCatalogue.h"

namespace zelt {

// Short abbreviations; in row 1, slot 3 is "SP", while in row 2 slot 3 is "SV", so a slot must
// always be read together with its format.
const FormatSlotTexts ParamAbbrevs = {{
    {},
    {"", "RR", "HR", "SP", "MP", "DP", "PP", "SV", "CO", "ET", "PR", "AI", "AC", "NE", "PI"},
    {"", "RRI", "HR", "SV", "CO", "ETR", "PEP", "LVE", "HI", "SVR", "LCW", "ACI", "VI", "PT",
     "PWV"},
}};

// Long names, aligned slot by slot with ParamAbbrevs and used together with ParamUnits by
// AxisTitle.
const FormatSlotTexts ParamNames = {{
    {},
    {"", "RR Interval", "Heart Rate", "Systolic Blood Pressure", "Mean Blood Pressure",
     "Diastolic Blood Pressure", "Pulse Pressure", "Stroke Volume", "Cardiac Output",
     "Ejection Time", "Total Peripheral Resistance", "Aortic Characteristic Impedance",
     "Arterial Compliance", "Non Ejection Time", "Pulse Imact"},
    {"", "RR Interval", "Heart Rate", "Stroke Volume", "Cardiac Output", "Ejection Time Ratio",
     "Pre-ejection Period", "Left Ventricular Ejection Time", "Heather Index",
     "Systemic Vascular Resistance", "Left Cardiac Work", "Acceleration Index", "Velocity Index",
     "Propagation Time", "Pulse Wave Velocity"},
}};

// Shorter captions for the same slots, in the same order as ParamNames.
const FormatSlotTexts ParamCaptions = {{
    {},
    {"", "RR Intervals", "Heart Rate", "Systolic BP", "Mean BP", "Diastolic BP", "Pulse Pr.",
     "Stroke Vol.", "Cardiac Out.", "Eject. Time", "Periph. Res.", "Aortic Imped.", "Art. Compl.",
     "Non Eject. T.", "Pulse Impact"},
    {"", "RR Intervals", "Heart Rate", "Stroke Vol.", "Cardiac Out.", "Eject. T. Ratio",
     "Pre-eject. Per.", "LV Eject. T.", "Heather I.", "S. Vasc. Res.", "L. Card. Work",
     "Acceleration I.", "Velocity I.", "Propagation T.", "PW Velocity"},
}};

// The unit of each slot, in the same order as ParamNames, so that name and unit can be joined by
// index.
const FormatSlotTexts ParamUnits = {{
    {},
    {"", "ms", "bpm", "mmHg", "mmHg", "mmHg", "mmHg", "ml", "lpm", "ms", "MU", "mMU", "MU", "ms",
     "mmHg"},
    {"", "ms", "bpm", "ml", "lpm", "%", "ms", "ms", "Ohm/s2", "MU", "kg*m", "1/100/s2", "1/1000/s",
     "ms", "m/s"},
}};

namespace {
using DensityRow = std::array<const char*, 4>;
// Fills spectrum types 1 and 2 (amplitude and RMS) with the same amplitude unit and type 3 with
// the power unit. For example, D("ml/sqrt(Hz)", "ml^2/Hz") gives {"", "ml/sqrt(Hz)",
// "ml/sqrt(Hz)", "ml^2/Hz"}.
constexpr DensityRow D(const char* amplitude, const char* power) {
    return {"", amplitude, amplitude, power};
}
}  // namespace

// The format-0 row and the slot-0 rows are value-initialised, so they hold null pointers rather
// than "" and must not be read as text.
const std::array<std::array<std::array<const char*, 4>, ParamCount + 1>, 3> DensityUnits = {{
    {},
    {{DensityRow{}, D("sec/sqrt(Hz)", "sec^2/Hz"), D("bpm/sqrt(Hz)", "bpm^2/Hz"),
      D("mmHg/sqrt(Hz)", "mmHg^2/Hz"), D("mmHg/sqrt(Hz)", "mmHg^2/Hz"),
      D("mmHg/sqrt(Hz)", "mmHg^2/Hz"), D("mmHg/sqrt(Hz)", "mmHg^2/Hz"), D("ml/sqrt(Hz)", "ml^2/Hz"),
      D("lpm/sqrt(Hz)", "lpm^2/Hz"), D("ms/sqrt(Hz)", "ms^2/Hz"), D("MU/sqrt(Hz)", "MU^2/Hz"),
      D("mMU/sqrt(Hz)", "mMU^2/Hz"), D("MU/sqrt(Hz)", "MU^2/Hz"), D("sec/sqrt(Hz)", "sec^2/Hz"),
      D("mmHg/sqrt(Hz)", "mmHg^2/Hz")}},
    {{DensityRow{}, D("sec/sqrt(Hz)", "sec^2/Hz"), D("bpm/sqrt(Hz)", "bpm^2/Hz"),
      D("ml/sqrt(Hz)", "ml^2/Hz"), D("lpm/sqrt(Hz)", "lpm^2/Hz"), D("%/sqrt(Hz)", "%^2/Hz"),
      D("ms/sqrt(Hz)", "ms^2/Hz"), D("ms/sqrt(Hz)", "ms^2/Hz"),
      D("(Ohm/s2)/sqrt(Hz)", "(Ohm/s2)^2/Hz"), D("MU/sqrt(Hz)", "MU^2/Hz"),
      D("kg*m/sqrt(Hz)", "kg*m^2/Hz"), D("(1/100/s2)/sqrt(Hz)", "(1/100/s2)^2/Hz"),
      D("(1/1000/s)/sqrt(Hz)", "(1/1000/s)^2/Hz"), D("sec/sqrt(Hz)", "sec^2/Hz"),
      D("(m/s)/sqrt(Hz)", "(m/s)^2/Hz")}},
}};

// Indexed like the spectrum-type axis of DensityUnits, with 0 empty.
const std::array<const char*, 4> DensityLabels = {"", "ASD", "RSD", "PSD"};
// Unlike DensityLabels, index 0 holds a real title here, and index 3 has no DensityUnits entry.
const std::array<const char*, 4> SpectrumTitles = {"Amplitude", "RMS", "Power", "Autoregressive"};
// Window names in list order; the position in the list is the index a selection uses.
const std::array<const char*, 12> WindowNames = {
    "Rectangular", "Hanning",        "Hamming",         "FlatTop",   "Bartlet",         "Blackman",
    "Exponent",    "Blackman Exact", "Blackman Harris", "Chebyshev", "Cosine Tappered", "Kaiser"};
// The order of these 28 labels is their index, so inserting one moves every later label.
const std::array<const char*, 28> StatLabels = {"No. of Samples:",
                                                "Maximum:",
                                                "Minimum:",
                                                "Max./Min.:",
                                                "Range:",
                                                "Mean:",
                                                "Median:",
                                                "95 % Conf. Int.:",
                                                "99 % Conf. Int.:",
                                                "lnVariance:",
                                                "Coef. of Variance:",
                                                "Variance:",
                                                "Std. Dev. (SDNN):",
                                                "Std. Error (SENN):",
                                                "SDSD:",
                                                "RMSSD:",
                                                "NN50:",
                                                "pNN50:",
                                                "Segment Length:",
                                                "No. of Segments:",
                                                "SDANN:",
                                                "SDNN Index:",
                                                "SDASD:",
                                                "File Name:",
                                                "Duration:",
                                                "Time range:",
                                                "Created (Date,Time):",
                                                "Size:"};

// Indexed by slot like the other tables, with "" at index 0.
const SlotTexts NiccomoColumnNames = {"",        "HPD", "HR",  "SV",  "CO", "ETR", "PEP", "LVET",
                                      "Heather", "SVR", "LCW", "ACI", "VI", "PT",  "PWV"};

namespace {

// Button object names for the upper graph, indexed by slot.
constexpr SlotTexts kGraph1Buttons = {"",     "sbRR", "sbHR", "sbSP", "sbMP",
                                      "sbDP", "sbPP", "sbSV", "sbCO", "sbET",
                                      "sbPR", "sbAI", "sbAC", "sbNE", "sbPI"};
// The lower graph's names change case after slot 2 ("sbHR1", then "sbsp1"), so they have to be
// matched exactly as written.
constexpr SlotTexts kGraph2Buttons = {"",      "sbRR1", "sbHR1", "sbsp1", "sbmp1",
                                      "sbdp1", "sbpp1", "sbsv1", "sbco1", "sbet1",
                                      "sbpr1", "sbai1", "sbac1", "sbne1", "sbpi1"};

}  // namespace

const char* ParameterButtonName(int graph, int slot) {
    // A graph of 1 picks the upper table and any other value picks the lower one. at() throws
    // std::out_of_range for a slot outside 0..14, and slot 0 gives "".
    return (graph == 1 ? kGraph1Buttons : kGraph2Buttons).at(static_cast<std::size_t>(slot));
}

const char* CatalogueText(const FormatSlotTexts& table, int format, int slot) {
    // Returns "" when InCatalogue rejects the format or slot, before the table is indexed.
    if (!InCatalogue(format, slot)) return "";
    return table[static_cast<std::size_t>(format)][static_cast<std::size_t>(slot)];
}

std::string AxisTitle(int format, int slot) {
    // Format 1, slot 2 gives "Heart Rate (bpm)".
    return std::string(ParamNames[format][slot]) + " (" + ParamUnits[format][slot] + ")";
}

}  // namespace zelt
