/*
 * Fills the label and memo texts of the two segmented statistics reports. Both reports start with
 * FillHeader, which picks the A4 or letter layout from the report format, fills the common header
 * and sets the file label. The graphs report then writes each chart's values under the label names
 * held in that chart's row of kChartLabels. The table report instead appends both charts' segment
 * rows to the single memo QRMemo1.
 */
#include "statistics/SegmentedStatisticsReport.h"

#include <string>
#include <vector>

#include "statistics/SegmentedStatisticsTexts.h"

namespace zelt {

namespace {

// Label names of the graphs report per chart (upper, lower).
struct ChartLabels {
    // The fields are in the same order as the initializers below; row 0 names the upper chart's
    // labels and row 1 the lower chart's.
    const char *name, *length, *count, *sdann, *sdnnIndex, *sdasd, *t, *group1, *group2;
};
constexpr std::array<ChartLabels, 2> kChartLabels = {{
    {"QRLabel15", "QRSl", "QRSNo", "QRSDANN", "QRSDNNIND", "QRSDASD", "QRT", "QRGR1", "QRGR2"},
    {"QRaksa", "QRSl2", "QRSNo2", "QRSDANN2", "QRSDNNIND2", "QRSDASD2", "QRT2", "QRGR12", "QRGR22"},
}};

void FillHeader(AnalysisReportTexts& report, const SegmentedStatisticsData& data,
                const Variable& var, const char* a4, const char* letter) {
    report.paper = ReportPaperOf(var.ReportFormat);
    // Any paper other than A4 takes the letter layout name.
    report.layoutName = report.paper == ReportPaper::A4 ? a4 : letter;
    FillAnalysisReportHeader(report, var, kSegmentedReportTitle);
    // This is set after the common header, so it is the value kept even if the header also wrote
    // QRLabel2.
    report.labels["QRLabel2"] = UpperFileName(data);
}

void FillChartLabels(AnalysisReportTexts& report, const SegmentedStatisticsData& data,
                     const SegmentTTestState& test, int chart) {
    const ChartLabels& names = kChartLabels[static_cast<std::size_t>(chart)];
    const SegmentIndexTexts indices = IndexTexts(data, chart);
    // The name goes in as stored, unlike the export, which upper-cases it and adds the unit.
    report.labels[names.name] = data.channels[static_cast<std::size_t>(chart)].name;
    report.labels[names.length] = std::to_string(data.segmentLength);
    report.labels[names.count] = SegmentCountText(data);
    report.labels[names.sdann] = indices.sdann;
    report.labels[names.sdnnIndex] = indices.sdnnIndex;
    report.labels[names.sdasd] = indices.sdasd;
    // Without a t-test, the t label gets the not-performed text and both group labels are set to
    // empty strings, so stale values are cleared.
    const bool shown = test.TTestShown == 1;
    report.labels[names.t] =
        shown ? TValueText(test.TTestValues[static_cast<std::size_t>(chart)]) : kTTestNotPerformed;
    // The groups are shown from 1: a stored group of 0 is shown as "1".
    report.labels[names.group1] = shown ? std::to_string(test.TTestGroup1 + 1) : "";
    report.labels[names.group2] = shown ? std::to_string(test.TTestGroup2 + 1) : "";
}

void AddChannelRows(const SegmentedStatisticsData& data, int chart,
                    std::vector<std::string>& lines) {
    const SegmentedChannel& channel = data.channels[static_cast<std::size_t>(chart)];
    // The name and a blank line are written even for a chart whose statistics failed, so the
    // second chart's rows still follow a heading.
    lines.push_back(channel.name);
    lines.push_back(" ");
    if (!channel.computed) return;
    for (int32_t segment = 0; segment < data.SegmentCount(); ++segment)
        lines.push_back(SegmentTableLine(data, chart, segment, 12, 0, 14));
}

}  // namespace

AnalysisReportTexts SegmentedGraphsReport(const SegmentedStatisticsData& data,
                                          const SegmentTTestState& test, const Variable& var) {
    AnalysisReportTexts report;
    FillHeader(report, data, var, kSegmentedGraphsA4, kSegmentedGraphsLetter);
    for (int chart = 0; chart < 2; ++chart) FillChartLabels(report, data, test, chart);
    return report;
}

AnalysisReportTexts SegmentTableReport(const SegmentedStatisticsData& data, const Variable& var) {
    AnalysisReportTexts report;
    FillHeader(report, data, var, kSegmentTableA4, kSegmentTableLetter);
    // operator[] creates QRMemo1 if it is missing, and the rows are appended to it in place.
    std::vector<std::string>& memo = report.memos["QRMemo1"];
    AddChannelRows(data, 0, memo);
    // A blank line separates the first chart's rows from the second chart's.
    memo.push_back(" ");
    AddChannelRows(data, 1, memo);
    return report;
}

}  // namespace zelt
