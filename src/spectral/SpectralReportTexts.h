// The texts a spectrum window's report shows for each graph: the parameter's abbreviation and
// name, the ratio labels and the band memo in fixed-width fields.
#pragma once

#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"
#include "spectral/BandPowers.h"

namespace zelt {

// What the LF/HF, LF/(LF+HF) and HF/(LF+HF) labels show when the HF power is 0: nothing, or the
// layout's caption "LF/HF= ".
enum class MissingHfRatios { Empty, LayoutCaption };

struct SpectralMemoStyle {
    int absDecimals = 3;              // of the absolute powers
    bool hundredWithoutPower = true;  // the total line's 100 also when the total power is 0
};

struct SpectralGraphTexts {
    int channel = 0;
    const BandPowers& bands;
    const BandRatioTexts& ratios;
};

// Fills the labels and the memo of graph 1 or 2: QRLabelA/QRLabel8, QRLabel23 .. QRLabel14 and
// QRMemo1 for graph 1; QRLabelB/QRLabel9, QRLabel16 .. QRLabel20 and QRMemo2 for graph 2. A
// memo line per enabled band (name, range, peak, power, n.u. and percentage, 13 characters
// each), then the totals; an n.u. value or percentage that does not exist is left blank.
void FillSpectralGraphReport(AnalysisReportTexts& report, const Variable& var, int graph,
                             const SpectralGraphTexts& texts, MissingHfRatios missing,
                             const SpectralMemoStyle& memo);

}  // namespace zelt
