/*
 * Builds the "SUMMARY STATISTICS" text export as a list of lines and joins them with JoinLines.
 * The file holds a header with the file name, range, duration and beat count, then a line of
 * abbreviations and a line of units, then one line per entry of kValueRows. A segmented-data block
 * follows only when segmentation is valid. Each value line is an 18-character label followed, for
 * every entry of data.columns, by a 10-wide cell and a blank, so the columns stay aligned whether
 * or not a column is present. Heading blanks come from a table indexed by input format and column
 * slot.
 */
#include "statistics/SummaryStatisticsExport.h"

#include <array>
#include <vector>

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "common/TextRoutines.h"

namespace zelt {

namespace {

using enum SummaryStatistic;
using enum DecimalsSetting;

// A value that is missing is replaced by exactly this many blanks, so the cells of the later
// columns keep their offsets.
constexpr int kValueWidth = 10;  // each value cell is followed by one blank
// As wide as the 18-character row labels, so the abbreviation and unit lines begin their first
// cell where the value lines do.
const std::string kLabelIndent(18, ' ');

// One line of the value table: the label printed first, the statistic read from each column, and
// the setting passed to DecimalPlaces.
struct ExportRow {
    const char* label;  // 18 characters, ending in '='
    SummaryStatistic statistic;
    // The mean has the places of the other indices here, unlike in the window.
    DecimalsSetting decimals;
};

// The order here is the order of the lines in the file. The segmented rows are kept apart because
// they are written only when segmentation is valid.
constexpr std::array<ExportRow, 15> kValueRows = {{
    {"Maximum          =", Maximum, Decimals1},
    {"Minimum          =", Minimum, Decimals1},
    {"Max./Min.        =", MaxMin, Decimals2},
    {"Range            =", Range, Decimals1},
    {"Mean             =", Mean, Decimals2},
    {"Median           =", Median, Decimals1},
    {"95% Conf. Interv.=", CI95, Decimals2},
    {"99% Conf. Interv.=", CI99, Decimals2},
    {"lnVariance       =", LnVariance, Decimals2},
    {"Coef. of Variance=", CoV, Decimals2},
    {"Variance         =", Variance, Decimals2},
    {"Std. Dev. (SDNN) =", SD, Decimals2},
    {"Std. Error (SENN)=", SE, Decimals2},
    {"SDSD             =", SDSD, Decimals2},
    {"RMSSD            =", RMSSD, Decimals2},
}};

// Written by AddSegmentedData, after the line with the segment count.
constexpr std::array<ExportRow, 3> kSegmentedRows = {{
    {"SDANN            =", SDANN, Decimals2},
    {"SDNN Index       =", SDNNIndex, Decimals2},
    {"SDASD            =", SDASD, Decimals2},
}};

// Blanks before the abbreviation (heading) and the unit cell of each slot, by format. These
// cells are not all as wide as the value cells, so the headings drift against the values; the
// drift belongs to the file's fixed layout.
struct HeadingBlanks {
    int abbreviation;
    int unit;
};
// Indexed as [format][slot]. Row 0 is all zeros, and entry 0 of each row is {0, 0}, because the
// formats are 1 or 2 and the slots start at 1; ParamCount + 1 entries let slot ParamCount index
// the row directly.
constexpr std::array<std::array<HeadingBlanks, ParamCount + 1>, 3> kHeadingBlanks = {{
    {},
    {{{0, 0},
      {7, 6},
      {7, 5},
      {7, 4},
      {7, 4},
      {7, 4},
      {7, 4},
      {7, 6},
      {7, 5},
      {7, 6},
      {7, 6},
      {7, 5},
      {7, 6},
      {7, 6},
      {7, 4}}},
    {{{0, 0},
      {7, 6},
      {7, 5},
      {7, 6},
      {7, 5},
      {6, 7},
      {6, 6},
      {6, 6},
      {7, 3},
      {6, 5},
      {6, 4},
      {6, 0},
      {7, 0},
      {7, 6},
      {6, 5}}},
}};

// Returns {0, 0}, no blanks at all, for a format other than 1 or 2 or a slot outside
// 1..ParamCount, so the lookup never reads outside the table.
HeadingBlanks BlanksOf(int format, int slot) {
    if (format < 1 || format > 2 || slot < 1 || slot > ParamCount) return {};
    return kHeadingBlanks[static_cast<std::size_t>(format)][static_cast<std::size_t>(slot)];
}

std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// A column that is not present, or a statistic without a value, gets blanks of the cell's width.
// Otherwise the value is formatted to kValueWidth with the decimal places the data gives for the
// row's setting. For example, two columns give 18 + 2 × 11 = 40 characters, as long as PlacesText
// keeps to the width.
std::string ValueLine(const SummaryStatisticsData& data, const ExportRow& row) {
    std::string line = row.label;
    for (const SummaryColumn& column : data.columns) {
        const std::optional<double> value =
            column.present ? column.Value(row.statistic) : std::nullopt;
        line += value ? PlacesText(*value, kValueWidth, data.DecimalPlaces(row.decimals))
                      : Blanks(kValueWidth);
        line += ' ';
    }
    return line;
}

// Each heading gets its slot's abbreviation blanks before it and one blank after it; the line then
// ends with one more blank.
std::string AbbreviationLine(const SummaryStatisticsData& data) {
    std::string line = kLabelIndent;
    for (const SummaryColumn& column : data.columns)
        line += Blanks(BlanksOf(data.inputFormat, column.slot).abbreviation) + column.abbreviation +
                ' ';
    return line + ' ';
}

// Unlike the abbreviation line, each unit is wrapped in parentheses and no blank follows it; the
// slot's unit blanks come before it.
std::string UnitLine(const SummaryStatisticsData& data) {
    std::string line = kLabelIndent;
    for (const SummaryColumn& column : data.columns)
        line += Blanks(BlanksOf(data.inputFormat, column.slot).unit) + "(" + column.unit + ")";
    return line;
}

// Duration is computed with the clamped end. The "of ... from ... to" line prints the unclamped
// rangeEnd through FloatToStr. The labelled lines use 10-wide cells with 3 decimals, and the beat
// count has none.
void AddHeader(const SummaryStatisticsData& data, std::vector<std::string>& lines) {
    const double duration = data.rangeEndClamped - data.rangeStart;
    lines.push_back("SUMMARY STATISTICS");
    lines.push_back("of " + StrUpperCase(data.fileName) + " from " + FloatToStr(data.rangeStart) +
                    " to " + FloatToStr(data.rangeEnd) + " " + "s");
    lines.push_back("  ");
    lines.push_back("  ");
    lines.push_back("Duration         =" + PlacesText(duration, 10, 3) + " s");
    lines.push_back("Time range: from =" + PlacesText(data.rangeStart, 10, 3) + " s");
    lines.push_back("            to   =" + PlacesText(data.rangeEndClamped, 10, 3) + " s");
    lines.push_back("No. of Samples   =" + PlacesText(data.beatCount, 10, 0));
    lines.push_back("  ");
}

// Writes three lines in the general case (abbreviations, units, blank line). In the case below,
// the blank line's two blanks are folded into the unit line, which gives two lines.
void AddHeadings(const SummaryStatisticsData& data, std::vector<std::string>& lines) {
    lines.push_back(AbbreviationLine(data));
    // Only the twelve Finometer columns end their unit line with the blank line's two blanks.
    if (data.inputFormat == 1 && data.columns.size() == 12) {
        lines.push_back(UnitLine(data) + "  ");
    } else {
        lines.push_back(UnitLine(data));
        lines.push_back("  ");
    }
}

// The count goes into a 5-wide cell with no decimals and the length is printed as an integer. For
// example, 4 segments of 300 s end the line with " x 300 s ".
void AddSegmentedData(const SummaryStatisticsData& data, std::vector<std::string>& lines) {
    lines.push_back("  ");
    lines.push_back("Segmented Data");
    lines.push_back("  ");
    lines.push_back("No. of Segments  =" + PlacesText(data.segmentCount, 5, 0) + " x " +
                    std::to_string(data.segmentLength) + " s" + " ");
    for (const ExportRow& row : kSegmentedRows) lines.push_back(ValueLine(data, row));
}

}  // namespace

// The sections come in a fixed order: header, headings, the fifteen value rows, and then the
// segmented block only when data.segmentationValid is set.
std::string SummaryStatisticsExportText(const SummaryStatisticsData& data) {
    std::vector<std::string> lines;
    AddHeader(data, lines);
    AddHeadings(data, lines);
    for (const ExportRow& row : kValueRows) lines.push_back(ValueLine(data, row));
    if (data.segmentationValid) AddSegmentedData(data, lines);
    return JoinLines(lines);
}

// The whole text is built before anything is written.
void WriteSummaryStatisticsExport(const std::string& path, const SummaryStatisticsData& data) {
    WriteFileAtomic(path, SummaryStatisticsExportText(data));
}

}  // namespace zelt
