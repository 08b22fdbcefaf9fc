/*
 * Builds the portrait histogram report for A4 and Letter: HistReportLayouts hands out one shared
 * layout pair whose detail band is filled by AddDetail. AddDetail splits that band between two
 * charts, and AddGraph puts each chart above two sets of label, value and unit memos made by
 * AddMemo. FillHistReport then fills a layout built from that pair with the report's texts.
 */
#include "statistics/ui/HistReportLayout.h"

#include <array>
#include "common/ui/ReportHeaderLayout.h"

#include "platform/ReportPages.h"
#include "platform/ReportTextFill.h"
#include "statistics/HistogramReport.h"

namespace zelt {

namespace {

using namespace platform;

constexpr ReportMargins kMargins{15.0, 12.0, 15.0, 12.0};
constexpr double kMemoGap = 2.0;  // between the chart and its memos
constexpr double kMemoLines = 6;
constexpr double kLabelWidth = 30.0;
constexpr double kValueWidth = 24.0;
constexpr double kUnitWidth = 16.0;
constexpr double kColumnGap = 8.0;

ReportFont MemoFont() {
    return ReportFont::Sans(8.5);
}

void AddMemo(ReportBand& band, const char* name, double left, double top, double width,
             TextAlign align) {
    // Every memo gets room for six lines of the memo font plus 1 mm, and AddGraph reserves the
    // same height below each chart.
    ReportMemo& memo =
        band.add<ReportMemo>(name, {left, top, width, kMemoLines * LineHeightMm(MemoFont()) + 1});
    memo.font = MemoFont();
    memo.align = align;
    // With stretching off, each memo keeps the fixed six-line height set above.
    memo.autoStretch = false;
}

// A chart and below it its six memos: labels, values, units, twice.
void AddGraph(ReportBand& band, const char* chart, const HistogramReportMemos& memos, double top,
              double height, double width) {
    const double memoHeight = kMemoLines * LineHeightMm(MemoFont()) + 1;
    // The chart takes what the band share leaves after the memo row and the gap.
    const double chartHeight = height - memoHeight - kMemoGap;
    band.add<ReportChart>(chart, {0, top, width, chartHeight});
    const double memoTop = top + chartHeight + kMemoGap;
    // Labels, values and units, twice, the second column set apart.
    const std::array<std::array<const char*, 3>, 2> columns = {
        {{memos.labels, memos.values, memos.units}, {memos.labels2, memos.values2, memos.units2}}};
    constexpr double kWidths[] = {kLabelWidth, kValueWidth, kUnitWidth};
    constexpr TextAlign kAligns[] = {TextAlign::Left, TextAlign::Right, TextAlign::Left};
    // Starting 4 mm in, with 2 mm after each memo and kColumnGap after each set, the first set's
    // memos start at 4, 36 and 62, and the second set's at 88, 120 and 146.
    double left = 4;
    for (const auto& names : columns) {
        for (std::size_t k = 0; k < names.size(); ++k) {
            AddMemo(band, names[k], left, memoTop, kWidths[k], kAligns[k]);
            left += kWidths[k] + 2;
        }
        left += kColumnGap;
    }
}

// Below the shared header: the two charts, each over its memos.
void AddDetail(ReportLayout& layout) {
    const double height = ReportDetailHeight(layout);
    ReportBand& detail = layout.addBand(BandKind::Detail, height);
    const double width = layout.bandWidthMm();
    // Leaves 2 mm above the first graph, 2 mm between the two graphs and 2 mm below the second, so
    // the second graph ends at height minus 2.
    const double graphHeight = (height - 6) / 2;
    AddGraph(detail, "QRChart1", kHistReportMemos[0], 2, graphHeight, width);
    AddGraph(detail, "QRChart2", kHistReportMemos[1], 4 + graphHeight, graphHeight, width);
}

}  // namespace

const ReportLayoutPair& HistReportLayouts() {
    // Built once, on the first call; later calls return the same pair.
    static const ReportLayoutPair pair{kHistReportA4, kHistReportLetter, PaperOrientation::Portrait,
                                       kMargins, AddDetail};
    return pair;
}

void FillHistReport(ReportLayout& layout, const AnalysisReportTexts& texts) {
    ApplyReportTexts(texts, layout);
}

}  // namespace zelt
