#include "statistics/ui/ScatReportLayout.h"

#include <algorithm>

#include "common/ui/ReportHeaderLayout.h"
#include "platform/ReportTextFill.h"
#include "statistics/PoincareReport.h"

namespace zelt {

namespace {

using namespace platform;

constexpr ReportMargins kMargins{12.0, 12.0, 12.0, 12.0};
constexpr double kTitleHeight = 7.0;  // QRLabellTitle
constexpr double kNameHeight = 6.0;   // QRann1, QRann2
constexpr double kGap = 4.0;
constexpr double kMemoGap = 5.0;  // between a chart and its memos
// Shares of the room right of a chart: labels, values, units.
constexpr double kLabelShare = 0.42, kValueShare = 0.33;

ReportFont MemoFont() {
    return ReportFont::Sans(9);
}

ReportMemo& AddMemo(ReportBand& band, const char* name, const QRectF& geometry, TextAlign align) {
    ReportMemo& memo = band.add<ReportMemo>(name, geometry);
    memo.font = MemoFont();
    memo.align = align;
    memo.autoStretch = false;
    return memo;
}

// One graph: its name, its square chart and its three memos, from `top` down.
void AddGraph(ReportBand& detail, int graph, double top, double side, double width) {
    const PoincareReportMemos& memos = kPoincareReportMemos[static_cast<std::size_t>(graph - 1)];
    AddReportLabel(detail, graph == 1 ? "QRann1" : "QRann2", {0, top, side, kNameHeight},
                   ReportFont::Sans(10, true));
    const double chartTop = top + kNameHeight;
    detail.add<ReportChart>(graph == 1 ? "QRChart1" : "QRChart2", {0, chartTop, side, side});
    const double left = side + kMemoGap;
    const double room = width - left;
    const double labelWidth = room * kLabelShare, valueWidth = room * kValueShare;
    const double memoTop = chartTop + side / 8;
    const double height = side - side / 8;
    AddMemo(detail, memos.labels, {left, memoTop, labelWidth, height}, TextAlign::Left);
    AddMemo(detail, memos.values, {left + labelWidth, memoTop, valueWidth, height},
            TextAlign::Right);
    AddMemo(
        detail, memos.units,
        {left + labelWidth + valueWidth + 2, memoTop, room - labelWidth - valueWidth - 2, height},
        TextAlign::Left);
}

void AddDetail(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    const double height = ReportDetailHeight(layout);
    ReportBand& detail = layout.addBand(BandKind::Detail, height);
    AddReportLabel(detail, "QRLabellTitle", {0, 1, width, kTitleHeight}, ReportFont::Sans(10));
    // Two squares with their names under the range line, as large as the paper allows while
    // leaving room for the memos beside them.
    const double side =
        std::min((height - kTitleHeight - 2 * (kNameHeight + kGap)) / 2, width * 0.55);
    const double firstTop = kTitleHeight + kGap;
    AddGraph(detail, 1, firstTop, side, width);
    AddGraph(detail, 2, firstTop + kNameHeight + side + kGap, side, width);
}

}  // namespace

const ReportLayoutPair& ScatReportLayouts() {
    static const ReportLayoutPair pair{kScatReportA4, kScatReportLetter, PaperOrientation::Portrait,
                                       kMargins, AddDetail};
    return pair;
}

void FillScatReport(ReportLayout& layout, const std::array<PoincareGraphTexts, 2>& graphs) {
    ApplyReportTexts(PoincareReport(graphs, Var), layout);
}

}  // namespace zelt
