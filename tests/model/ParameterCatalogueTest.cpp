/*
 * Checks the fixed text tables for both formats against their length limits and pins some entries
 * exactly as stored. Also checks that ResetVariable sizes the per-segment tables and that
 * CommitRecording replaces only the recording's part of Var.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/ParameterCatalogue.h"
#include "model/Variable.h"

namespace zelt {
namespace {

TEST(ParameterCatalogue, TextsKeepTheirLimitsAndSpellings) {
    // Both format and slot are counted from 1. The density units at indices 1 and 2 of each slot
    // must be the same text.
    for (int format = 1; format <= 2; ++format)
        for (int slot = 1; slot <= ParamCount; ++slot) {
            EXPECT_LE(std::strlen(ParamNames[format][slot]), 50u);
            EXPECT_LE(std::strlen(ParamUnits[format][slot]), 8u);
            EXPECT_LE(std::strlen(ParamAbbrevs[format][slot]), 3u);
            EXPECT_STREQ(DensityUnits[format][slot][1], DensityUnits[format][slot][2]);
        }
    // These spellings are the texts the program shows, so they are compared exactly as they stand.
    EXPECT_STREQ(ParamNames[1][14], "Pulse Imact");
    EXPECT_STREQ(WindowNames[10], "Cosine Tappered");
    EXPECT_EQ(AxisTitle(2, 8), "Heather Index (Ohm/s2)");
    EXPECT_STREQ(DensityUnits[2][11][3], "(1/100/s2)^2/Hz");
    EXPECT_STREQ(StatLabels[27], "Size:");
}

TEST(Variable, ResetSizesTablesAndCommitReplacesTheRecording) {
    ResetVariable();
    EXPECT_EQ(Var.SegMean[1].size(), static_cast<size_t>(MaxSegments));
    Recording rec;
    rec.LastBeatIndex = 4;
    rec.DataFileName = "a.OUT";
    rec.SlotColumns[3] = 2;
    // ZoomActive lies outside Recording, so its value set before the commit must survive it.
    Var.ZoomActive = 1;
    Var.CommitRecording(std::move(rec));
    EXPECT_EQ(Var.LastBeatIndex, 4);
    EXPECT_EQ(Var.DataFileName, "a.OUT");
    EXPECT_TRUE(Var.SlotPresent(3));
    EXPECT_FALSE(Var.SlotPresent(4));
    EXPECT_EQ(Var.ZoomActive, 1);  // not part of the recording
    EXPECT_EQ(FormatIndex(2, 1), 14);
}

}  // namespace
}  // namespace zelt
