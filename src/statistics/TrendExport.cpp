/*
 * Builds the "TREND ANALYSIS" text: a title with the file name and range, the curve-fit equation,
 * and then one block for graph 1 and one for graph 2, separated by two blank lines. Each block
 * starts with the upper-cased long name and unit, then gives a whole-record row from 0 to
 * recordDuration. A range row follows only while zoomed, and then one row per segment. Coefficient
 * cells come from TrendValueCells at width 14.
 */
#include "statistics/TrendExport.h"

#include <vector>

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "common/TextRoutines.h"

namespace zelt {

namespace {

constexpr const char* kBlankLine = "  ";
constexpr const char* kHeading =
    "      from        to       Coef. A       Coef. B           R*R           SEE";
constexpr int kValueWidth = 14;

// Two 10-wide cells with three decimals each.
std::string TimeCells(double from, double to) {
    return FixedText(from, 10, 3) + FixedText(to, 10, 3);
}

// The segment number is 1-based and counted from the grid's first index, so with firstIndex 3 the
// row for p = 0 is numbered 4. Start and end have no decimals and sit in 7- and 10-wide cells.
std::string SegmentRow(const TrendData& data, const TrendGraphData& graph, int32_t p) {
    const int64_t k = data.segments.firstIndex + p;
    return FixedText(static_cast<double>(k + 1), 3, 0) + FixedText(data.segments.Start(p), 7, 0) +
           FixedText(data.segments.End(p), 10, 0) +
           TrendValueCells(graph.fits.Segment(p), kValueWidth, data.decimals2);
}

void AddBlock(const TrendData& data, const TrendGraphData& graph, std::vector<std::string>& lines) {
    lines.push_back(StrUpperCase(graph.longName) + " (" + graph.unit + ")");
    lines.push_back(kBlankLine);
    lines.push_back(kHeading);
    lines.push_back(kBlankLine);
    lines.push_back(TimeCells(0, data.recordDuration) +
                    TrendValueCells(graph.fits.whole, kValueWidth, data.decimals2));
    if (data.zoomActive) {
        lines.push_back(kBlankLine);
        lines.push_back(TimeCells(data.rangeStart, data.rangeEnd) +
                        TrendValueCells(graph.fits.range, kValueWidth, data.decimals2));
    }
    lines.push_back(kBlankLine);
    for (int32_t p = 0; p < data.segments.count; ++p) lines.push_back(SegmentRow(data, graph, p));
}

}  // namespace

// The equation name is looked up through the global CurveFitIndex, not taken from data.
std::string TrendExportText(const TrendData& data) {
    std::vector<std::string> lines = {
        "TREND ANALYSIS",
        "of " + StrUpperCase(data.fileName) + " from " + FloatToStr(data.rangeStart) + " to " +
            FloatToStr(data.rangeEnd) + " " + "s",
        kBlankLine,
        kBlankLine,
        std::string("  Curvefit Equation : ") + CurveFitNames[CurveFitIndex],
        kBlankLine,
        kBlankLine,
    };
    AddBlock(data, data.Graph(1), lines);
    lines.push_back(kBlankLine);
    lines.push_back(kBlankLine);
    AddBlock(data, data.Graph(2), lines);
    return JoinLines(lines);
}

void WriteTrendExport(const std::string& path, const TrendData& data) {
    WriteFileAtomic(path, TrendExportText(data));
}

}  // namespace zelt
