/*
 * Turns SegmentedStatisticsData into the strings shown by the read-outs, the text export and the
 * reports, so all of them format numbers the same way. Every decimal setting is passed through
 * ClampedDecimals before it reaches FixedText. Each chart is looked up by index in data.channels,
 * and a chart that was not computed gives empty strings instead of numbers.
 */
#include "statistics/SegmentedStatisticsTexts.h"

#include <algorithm>

#include "common/NumberText.h"
#include "common/TimeText.h"

namespace zelt {

int ClampedDecimals(int decimals) {
    // A setting of 20 becomes 15 and a setting of -1 becomes 0.
    return std::clamp(decimals, 0, 15);
}

std::string UpperFileName(const SegmentedStatisticsData& data) {
    std::string text = data.fileName;
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string SegmentCountText(const SegmentedStatisticsData& data) {
    return FixedText(data.SegmentCount(), 0);
}

SegmentIndexTexts IndexTexts(const SegmentedStatisticsData& data, int chart) {
    const SegmentedChannel& channel = data.channels[static_cast<std::size_t>(chart)];
    // {} leaves all three strings empty.
    if (!channel.computed) return {};
    const int places = ClampedDecimals(data.indexDecimals);
    return {FixedText(channel.sdann, places), FixedText(channel.sdnnIndex, places),
            FixedText(channel.sdasd, places)};
}

std::string TValueText(double t) {
    return FixedText(t, 6);
}

std::string SegmentTimeText(double seconds, bool hms) {
    return hms ? TimeOfDayText(seconds) : FixedText(seconds, 1);
}

std::string SegmentTableLine(const SegmentedStatisticsData& data, int chart, int32_t segment,
                             int timeWidth, int timePlaces, int valueWidth) {
    const SegmentedChannel& channel = data.channels[static_cast<std::size_t>(chart)];
    const int places = ClampedDecimals(data.decimals2);
    // segment must lie in 0..SegmentCount()-1, since the vectors below are indexed without a
    // check; the callers loop over exactly that range.
    const auto s = static_cast<std::size_t>(segment);
    std::string line =
        FixedText(segment + 1, 3, 0) + FixedText(data.Middle(segment), timeWidth, timePlaces);
    // The column order is mean, SD, SE, CI95, CI99, matching the table captions.
    for (const std::vector<double>* column :
         {&channel.mean, &channel.sd, &channel.se, &channel.ci95, &channel.ci99})
        line += FixedText((*column)[s], valueWidth, places);
    return line;
}

SegmentReadout ReadoutOf(const SegmentedStatisticsData& data, int32_t segment, bool hms) {
    SegmentReadout readout;
    // A segment outside the range, such as a negative index, gives a read-out with every string
    // empty.
    if (segment < 0 || segment >= data.SegmentCount()) return readout;
    readout.number = std::to_string(segment + 1);
    readout.time = SegmentTimeText(data.Middle(segment), hms);
    const int places = ClampedDecimals(data.decimals2);
    const auto s = static_cast<std::size_t>(segment);
    for (std::size_t chart = 0; chart < data.channels.size(); ++chart) {
        const SegmentedChannel& channel = data.channels[chart];
        // A chart whose statistics failed keeps its five empty strings.
        if (!channel.computed) continue;
        readout.values[chart] = {FixedText(channel.mean[s], places),
                                 FixedText(channel.sd[s], places), FixedText(channel.se[s], places),
                                 FixedText(channel.ci95[s], places),
                                 FixedText(channel.ci99[s], places)};
    }
    return readout;
}

}  // namespace zelt
