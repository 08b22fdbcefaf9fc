/*
 * Finds, by two linear scans of an ascending beat-time array, the indices of the first and last
 * beat of a time range and their count.
 */
#include "statistics/BeatRange.h"

#include <algorithm>

namespace zelt {

BeatRange FindBeatRange(std::span<const float> beatTime, double rangeStart, double endBound,
                        bool toRecordEnd) {
    const auto firstInRange = std::find_if(beatTime.begin(), beatTime.end(), [&](float time) {
        return static_cast<double>(time) >= rangeStart;
    });
    const auto firstAfterBound = std::find_if(beatTime.begin(), beatTime.end(), [&](float time) {
        return static_cast<double>(time) > endBound;
    });
    BeatRange range;
    range.first = static_cast<int32_t>(firstInRange - beatTime.begin());
    // For example, times {1, 2, 3, 4} with start 1.5 and bound 3 give first 1, last 2 and count 2.
    // A start past every beat gives first 4 and a count clamped to 0.
    range.last = toRecordEnd ? static_cast<int32_t>(beatTime.size()) - 1
                             : static_cast<int32_t>(firstAfterBound - beatTime.begin()) - 1;
    range.count = std::max(0, range.last - range.first + 1);
    return range;
}

}  // namespace zelt
