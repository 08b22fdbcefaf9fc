// The texts of the histogram window: the value labels of a graph, its class table and the
// cursor read-out. The text export and the report print the same texts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Variable.h"
#include "statistics/HistogramState.h"

namespace zelt {

// The value labels of one graph; empty where the slot has no such value.
struct HistogramLabels {
    std::string mean, sigma, dispersion, skewness, kurtosis;  // Decimals2
    std::string variabilityIndex;                             // Decimals2
    std::string mode, median;                                 // Decimals1
    std::string classInterval;                                // C[1] - C[0], 4 decimals
    bool operator==(const HistogramLabels&) const = default;
};

HistogramLabels HistogramLabelTexts(const HistogramSlot& slot, int decimals1, int decimals2);

// One row of the class table: the two cells.
using ClassTableRow = std::array<std::string, 2>;

// "   " + abbreviation and "Quantity"; per class its lower limit (0 when negative, 3 decimals)
// and its beat count; last "No. of Bars=" and the class count.
std::vector<ClassTableRow> ClassTableRows(const HistogramGraphResult& graph,
                                          const std::string& abbreviation);

struct HistogramCursorTexts {
    std::string midValue;  // Decimals1
    std::string quantity;  // no decimals; empty outside the bars
    bool operator==(const HistogramCursorTexts&) const = default;
};
HistogramCursorTexts CursorTexts(const HistogramGraphResult& graph, double x, int decimals1);

// The message of the graphs whose class grid was refused for more than MaxHistClasses classes
// (a class width from the settings against a wide x range): per graph its parameter, class
// width and x range. Empty when every grid was built.
std::string TooManyClassesText(const Variable& var, const HistogramState& hist);

// Everything the export and the report print of one graph.
struct HistogramGraphTexts {
    std::string longName, unit, abbreviation;
    HistogramLabels labels;
    std::string classWidth;                   // the slot's class width, 4 decimals
    std::string sem, gaussPeak, uncertainty;  // Decimals2
    std::vector<ClassTableRow> table;
};

// The texts of `graph` (1 or 2) from the model and the histogram results.
HistogramGraphTexts CollectHistogramGraphTexts(const Variable& var, const HistogramState& hist,
                                               int graph);

}  // namespace zelt
