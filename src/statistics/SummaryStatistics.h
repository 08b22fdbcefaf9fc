// The summary statistics of every parameter of the loaded recording over the selected range:
// the recomputation the window runs when it opens, and the plain data its table, text export
// and report are formatted from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Variable.h"

namespace zelt {

// The statistics shown per parameter, in the order of the table.
enum class SummaryStatistic {
    Maximum,
    Minimum,
    MaxMin,
    Range,
    Mean,
    Median,
    CI95,
    CI99,
    LnVariance,
    CoV,
    Variance,
    SD,
    SE,
    SDSD,
    RMSSD,
    SDANN,
    SDNNIndex,
    SDASD,
};
constexpr int kSummaryStatisticCount = 18;

// Which of the two decimal settings a statistic is shown with.
enum class DecimalsSetting { Decimals1, Decimals2 };

struct SummaryColumn {
    int slot = 0;
    // False when the recording lacks the slot: its value cells stay empty, whatever the result
    // tables still hold from an earlier recording.
    bool present = false;
    std::string abbreviation, caption, unit;
    // By SummaryStatistic; nothing for a statistic that could not be computed for the slot.
    std::array<std::optional<double>, kSummaryStatisticCount> values{};

    std::optional<double> Value(SummaryStatistic statistic) const {
        return values[static_cast<std::size_t>(statistic)];
    }
};

struct SummaryStatisticsData {
    int inputFormat = 0;
    std::string fileName;  // DataFileName without its folder
    double rangeStart = 0, rangeEnd = 0, rangeEndClamped = 0;
    int32_t beatCount = 0;  // beats of the range
    bool segmentationValid = false;
    int32_t segmentCount = 0;   // whole segments of the range
    int32_t segmentLength = 0;  // seconds
    int decimals1 = 0, decimals2 = 0;
    int32_t channel1 = 0, channel2 = 0;
    std::vector<SummaryColumn> columns;  // column c shows slot c + 1

    int DecimalPlaces(DecimalsSetting setting) const {
        return setting == DecimalsSetting::Decimals1 ? decimals1 : decimals2;
    }
};

// x as the format pattern "%<width>.<places>f" shows it (locale decimal separator); negative
// places count as none.
std::string PlacesText(double x, int width, int places);

// Parameter columns of the table: 12 for a Finometer recording (slots 1..12), 14 otherwise.
int StatColumnCount(const Variable& var);

// ParameterStatistics of every slot the recording has, each slot on its own.
void RecomputeSummaryStatistics();

// What the table shows, read from the model after RecomputeSummaryStatistics.
SummaryStatisticsData CollectSummaryStatistics(const Variable& var);

}  // namespace zelt
