// What the trend window's panel, text export and reports are formatted from, and the value
// texts they share. An empty fit, or a value a fit lacks, shows blank texts everywhere.
#pragma once

#include <array>
#include <map>
#include <string>

#include "model/Variable.h"
#include "statistics/TrendFits.h"

namespace zelt {

inline constexpr const char* kTrendFormCaption = "Trend";
inline constexpr const char* kTrendReportTitle = "Trend Analysis";

struct TrendGraphData {
    int slot = 0;
    std::string longName, unit;
    TrendGraphFits fits;
};

struct TrendData {
    std::string fileName;  // DataFileName without its folder
    double rangeStart = 0, rangeEnd = 0, recordDuration = 0;
    bool zoomActive = false;
    int decimals2 = 0;
    SegmentGrid segments;                  // the fitted segments
    std::array<TrendGraphData, 2> graphs;  // Graph1, Graph2

    const TrendGraphData& Graph(int graph) const {
        return graphs[static_cast<std::size_t>(graph == 2 ? 1 : 0)];
    }
};

TrendData CollectTrendData(const Variable& var, const TrendResults& results);

// The fit's A, B, R·R and SEE, each right-aligned in `width` with `decimals` places (x:w:d);
// a value the fit lacks (every value of an empty fit) is a cell of blanks.
std::string TrendValueCells(const TrendFit& fit, int width, int decimals);

// The value labels of the panel: A, B, R·R and SEE of Graph1, then of Graph2.
using TrendLabelNames = std::array<const char*, 8>;
inline constexpr TrendLabelNames kWholeValueLabels = {
    "LabelAA", "LabelBB", "LabelRR", "LabelSS", "LabelAA2", "LabelBB2", "LabelRR2", "LabelSS2"};
inline constexpr TrendLabelNames kRangeValueLabels = {
    "LabelAZ", "LabelBZ", "LabelRZ", "LabelSZ", "LabelAZ2", "LabelBZ2", "LabelRZ2", "LabelSZ2"};
inline constexpr TrendLabelNames kSegmentValueLabels = {"LabelA",  "LabelB",  "LabelR",  "LabelS",
                                                        "LabelA2", "LabelB2", "LabelR2", "LabelS2"};

// The panel's value labels of the whole record (LabelAA .. LabelSS, LabelAA2 .. LabelSS2) and
// of the range (LabelAZ .. LabelSZ, LabelAZ2 .. LabelSZ2), by label name: x:d with Decimals2.
std::map<std::string, std::string> TrendPanelTexts(const TrendData& data);

// The read-out of segment mark p: LabelNear (the segment number) and LabelA .. LabelS,
// LabelA2 .. LabelS2.
std::map<std::string, std::string> TrendSegmentTexts(const TrendData& data, int p);

}  // namespace zelt
