// The Poincare plot window's recomputation over the shared model: the beat range of the
// selection, the automatic scale limits of both channels, and the plot and value captions of
// both graphs. The window draws what this leaves; its export and report read the captions.
#pragma once

#include <array>
#include <span>

#include "model/Variable.h"
#include "statistics/PoincareExport.h"
#include "statistics/PoincarePlot.h"
#include "statistics/PoincareTexts.h"

namespace zelt {

struct PoincareAnalysis {
    std::array<int, 2> channels{};  // the slot of graph 1 and graph 2
    std::array<PoincareGraph, 2> graphs;
    std::array<PoincareCaptions, 2> captions;
};

// The channel's beat values from RangeFirstBeat to RangeLastBeat; empty when the range holds
// no beat or the slot holds no values there.
std::span<const float> RangeBeats(const Variable& var, int slot);

// AnalysisBeatRange; AutoScaleMin and AutoScaleMax of both graphs' channels over their whole
// resampled series; then both graphs of Channel1 and Channel2 with their captions in
// Decimals2 places.
PoincareAnalysis RecomputePoincare(Variable& var);

// What the parameter texts and the export take of graph g (1 or 2) of the model.
PoincareGraphTexts PoincareGraphTextsOf(const Variable& var, const PoincareAnalysis& analysis,
                                        int graph);

// Everything the text export writes, from the model and the window's captions.
PoincareExportData PoincareExportDataOf(const Variable& var, const PoincareAnalysis& analysis);

}  // namespace zelt
