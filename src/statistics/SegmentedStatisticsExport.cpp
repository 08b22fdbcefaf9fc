/*
 * Builds the plain-text export of the segmented statistics as a list of lines, then joins them.
 * The header gives the file name, the range, the duration, the segment length and the segment
 * count. Two chart blocks follow, one each for charts 0 and 1, with the name and unit, the three
 * indices, the t-test lines and the segment table. Number formatting comes from the
 * SegmentedStatisticsTexts helpers, which the reports also use, so the export and the reports show
 * the same figures.
 */
#include "statistics/SegmentedStatisticsExport.h"

#include <vector>

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "common/TextRoutines.h"
#include "statistics/SegmentedStatisticsTexts.h"

namespace zelt {

namespace {

void AddHeader(const SegmentedStatisticsData& data, std::vector<std::string>& lines) {
    lines.push_back("  ");
    lines.push_back("Segmented Statistics");
    // The range line ends at rangeEndClamped, while the duration below uses the unclamped
    // rangeEnd, so the two can disagree when the end was clamped.
    lines.push_back("of " + UpperFileName(data) + " from " + FloatToStr(data.rangeStart) + " to " +
                    FloatToStr(data.rangeEndClamped) + " " + "s");
    lines.push_back("  ");
    lines.push_back("  ");
    lines.push_back("  Duration=" + FloatToStr(data.rangeEnd - data.rangeStart) + " s");
    // segmentLength is a whole number of seconds, so it is printed without decimals.
    lines.push_back("  Segment Length=" + std::to_string(data.segmentLength) + " s");
    lines.push_back("  No. of Segments = " + SegmentCountText(data));
}

void AddTTest(const SegmentTTestState& test, int chart, std::vector<std::string>& lines) {
    // Only a TTestShown of exactly 1 prints values; any other value gives the single not-performed
    // line.
    if (test.TTestShown != 1) {
        lines.push_back(std::string("  ") + kTTestNotPerformed);
        return;
    }
    lines.push_back("  T value         = " +
                    TValueText(test.TTestValues[static_cast<std::size_t>(chart)]));
    // The groups are stored from 0 and printed from 1, so a TTestGroup1 of 0 prints "(Group 1
    // = 1)".
    lines.push_back("  (Group 1         = " + std::to_string(test.TTestGroup1 + 1) + ")");
    lines.push_back("  (Group 2         = " + std::to_string(test.TTestGroup2 + 1) + ")");
}

void AddChannelBlock(const SegmentedStatisticsData& data, const SegmentTTestState& test, int chart,
                     std::vector<std::string>& lines) {
    const SegmentedChannel& channel = data.channels[static_cast<std::size_t>(chart)];
    const SegmentIndexTexts indices = IndexTexts(data, chart);
    lines.push_back("  ");
    lines.push_back("  ");
    lines.push_back(StrUpperCase(channel.name) + " (" + channel.unit + ")");
    lines.push_back("  ");
    lines.push_back("  SDANN           = " + indices.sdann);
    lines.push_back("  SDNN Index      = " + indices.sdnnIndex);
    lines.push_back("  SDASD           = " + indices.sdasd);
    AddTTest(test, chart, lines);
    lines.push_back("  ");
    lines.push_back("  ");
    lines.push_back(" No.    time       mean      Std.Dev.    Std.Err.  95% Conf.I. 99% Conf.I.");
    lines.push_back("  ");
    // A chart whose statistics failed still gets its name, empty index fields and the column
    // captions, but no rows.
    if (!channel.computed) return;
    for (int32_t segment = 0; segment < data.SegmentCount(); ++segment)
        lines.push_back(SegmentTableLine(data, chart, segment, 10, 3, 12));
}

}  // namespace

std::string SegmentedStatisticsExportText(const SegmentedStatisticsData& data,
                                          const SegmentTTestState& test) {
    std::vector<std::string> lines;
    AddHeader(data, lines);
    // Exactly two charts are written, so data.channels must hold at least two entries.
    for (int chart = 0; chart < 2; ++chart) AddChannelBlock(data, test, chart, lines);
    return JoinLines(lines);
}

void WriteSegmentedStatisticsExport(const std::string& path, const SegmentedStatisticsData& data,
                                    const SegmentTTestState& test) {
    // The whole text is built before the write starts, so an exception while formatting happens
    // before the file is touched.
    WriteFileAtomic(path, SegmentedStatisticsExportText(data, test));
}

}  // namespace zelt
