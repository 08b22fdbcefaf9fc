// The segmented statistics of the two shown parameters over the selected range: the
// recomputation the window runs when it opens, and the plain data its charts, read-outs, text
// export and reports are built from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Variable.h"
#include "statistics/Segmentation.h"

namespace zelt {

// Which slots ParameterStatistics completed, by slot 1..14 (entry 0 unused). A slot whose
// statistics failed (a flat series, too few beats in a segment) shows no values at all.
struct SlotOutcomes {
    std::array<bool, ParamCount + 1> computed{};

    bool Computed(int slot) const {
        return slot >= 1 && slot <= ParamCount && computed[static_cast<std::size_t>(slot)];
    }
};

// ParameterStatistics of every slot the recording has. A slot whose segment tables could not be
// filled (a segment of one beat) is not computed; the others are.
SlotOutcomes RecomputeSegmentedStatistics();

// One parameter's segment table, m rows each, and the indices over it.
struct SegmentedChannel {
    int slot = 0;
    std::string name, unit, caption;  // long name, unit and button caption
    bool computed = false;            // false: every value below is empty
    double sdann = 0, sdnnIndex = 0, sdasd = 0;
    std::vector<double> mean, sd, se, ci95, ci99, count;
};

struct SegmentedStatisticsData {
    int inputFormat = 0;
    std::string fileName;  // DataFileName without its folder
    double rangeStart = 0, rangeEnd = 0, rangeEndClamped = 0;
    double recordDuration = 0;
    int32_t segmentLength = 0;  // seconds
    SegmentGrid grid;           // count 0 when the range cannot be segmented
    int decimals2 = 0;
    int indexDecimals = 0;                     // common-set slot 6: SDANN, SDNN Index and SDASD
    std::array<SegmentedChannel, 2> channels;  // upper chart (Channel1), lower (Channel2)

    int32_t SegmentCount() const { return grid.count; }
    // Seconds at the middle of segment i: step × (first index + i) + length / 2.
    double Middle(int32_t segment) const { return grid.Start(segment) + grid.length / 2.0; }
};

// What the window shows, read from the model after RecomputeSegmentedStatistics.
SegmentedStatisticsData CollectSegmentedStatistics(const Variable& var,
                                                   const SlotOutcomes& outcomes);

}  // namespace zelt
