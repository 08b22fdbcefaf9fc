// The texts a spectrum window's report shows for each graph: the parameter's abbreviation and
// name, the ratio labels and the band memo in fixed-width fields.
#pragma once

#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"
#include "spectral/BandPowers.h"

namespace zelt {

// What the LF/HF, LF/(LF+HF) and HF/(LF+HF) labels show when the HF power is 0: nothing, or
// each label's own caption ("LF/HF= ", "LF/(LF+HF)= ", "HF/(LF+HF)= ") without a value.
enum class MissingHfRatios { Empty, CaptionOnly };

struct SpectralGraphTexts {
    int channel = 0;
    const BandPowers& bands;
    const BandRatioTexts& ratios;
};

// Fills the labels and the memo of graph 1 or 2: QRLabelA/QRLabel8, QRLabel23 .. QRLabel14 and
// QRMemo1 for graph 1; QRLabelB/QRLabel9, QRLabel16 .. QRLabel20 and QRMemo2 for graph 2. A
// memo line per enabled band (name, range, peak, power with `absDecimals` places, n.u. and
// percentage, 13 characters each), then the totals ending in 100. Without power in the bands
// their value columns are blank, like the window's table; an n.u. value that does not exist is
// blank too.
void FillSpectralGraphReport(AnalysisReportTexts& report, const Variable& var, int graph,
                             const SpectralGraphTexts& texts, MissingHfRatios missing,
                             int absDecimals);

}  // namespace zelt
