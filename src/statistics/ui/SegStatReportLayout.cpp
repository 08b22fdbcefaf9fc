#include "statistics/ui/SegStatReportLayout.h"

#include <array>

#include "common/ui/ReportHeaderLayout.h"
#include "platform/ReportPages.h"
#include "platform/ReportTextFill.h"
#include "platform/ReportTextMetrics.h"
#include "statistics/SegmentedStatisticsReport.h"

namespace zelt {

namespace {

using namespace platform;

constexpr ReportMargins kMargins{20.0, 18.0, 21.5, 15.0};
constexpr double kNameHeight = 6.0;
constexpr double kInfoRowHeight = 5.0;
constexpr double kInfoRows = 2;
constexpr double kBlockGap = 4.0;

// The labels beside one chart: value label names in the order of kSegmentedGraphsCaptions.
struct GraphBlock {
    const char* chart;
    const char* name;
    std::array<const char*, 8> values;
};
constexpr std::array<GraphBlock, 2> kGraphBlocks = {{
    {"QRChart1",
     "QRLabel15",
     {"QRSl", "QRSNo", "QRSDANN", "QRSDNNIND", "QRSDASD", "QRT", "QRGR1", "QRGR2"}},
    {"QRChart2",
     "QRaksa",
     {"QRSl2", "QRSNo2", "QRSDANN2", "QRSDNNIND2", "QRSDASD2", "QRT2", "QRGR12", "QRGR22"}},
}};

// The title and the file name share the narrower portrait band.
void FitHeader(ReportLayout& layout) {
    layout.label("QRLabel1").font.pointSize = 14;
    layout.label("QRLabel2").font.pointSize = 10;
}

// Five caption and value pairs in the first row; the t-test's three in the second, where the
// t value has room for "t-test was not performed".
void AddInfoRows(ReportBand& detail, const GraphBlock& block, double top, double width) {
    const double pairWidth = width / 5;
    const double captionWidth = 19;
    constexpr std::array<int, 8> kColumn = {0, 1, 2, 3, 4, 0, 2, 3};
    constexpr std::array<int, 8> kSpan = {1, 1, 1, 1, 1, 2, 1, 1};
    for (std::size_t k = 0; k < block.values.size(); ++k) {
        const double left = kColumn[k] * pairWidth;
        const double y = top + (k < 5 ? 0 : kInfoRowHeight);
        AddReportLabel(detail, QString("%1Caption").arg(block.values[k]),
                       {left, y, captionWidth, kInfoRowHeight}, ReportFont::Sans(8),
                       TextAlign::Left, kSegmentedGraphsCaptions[k]);
        AddReportLabel(
            detail, block.values[k],
            {left + captionWidth, y, kSpan[k] * pairWidth - captionWidth - 1, kInfoRowHeight},
            ReportFont::Sans(8, true));
    }
}

void AddGraphsBody(ReportLayout& layout) {
    FitHeader(layout);
    const double width = layout.bandWidthMm();
    const double height = ReportDetailHeight(layout);
    ReportBand& detail = layout.addBand(BandKind::Detail, height);
    const double blockHeight = (height - kBlockGap) / 2;
    const double chartHeight = blockHeight - kNameHeight - kInfoRows * kInfoRowHeight - 2;
    for (std::size_t k = 0; k < kGraphBlocks.size(); ++k) {
        const GraphBlock& block = kGraphBlocks[k];
        const double top = static_cast<double>(k) * (blockHeight + kBlockGap);
        AddReportLabel(detail, block.name, {0, top, width, kNameHeight},
                       ReportFont::Sans(10, true));
        ReportChart& chart =
            detail.add<ReportChart>(block.chart, {0, top + kNameHeight, width, chartHeight});
        chart.frame = true;
        AddInfoRows(detail, block, top + kNameHeight + chartHeight + 1, width);
    }
}

// The table's characters: a fixed-pitch font, so the captions can stand over the columns.
ReportFont TableFont() {
    return ReportFont::Fixed(7.5);
}

// Width of one character of a fixed-pitch font on paper: at screen resolutions hinting rounds
// the advance up and the captions would drift off their columns.
double CharWidthMm(const ReportFont& font) {
    return TextWidthMm(QStringLiteral("0"), font.toQFont());
}

// Right edges of the columns, in characters of a table line: number, time and five values.
constexpr std::array<int, 7> kColumnEnds = {3, 15, 29, 43, 57, 71, 85};

// The column captions and the rule under them head every page of the table.
void AddTableBody(ReportLayout& layout) {
    FitHeader(layout);
    const double width = layout.bandWidthMm();
    const double charWidth = CharWidthMm(TableFont());
    const double lineHeight = LineHeightMm(TableFont());
    ReportBand& headings = layout.addBand(BandKind::ColumnHeader, 10);
    int start = 0;
    for (std::size_t k = 0; k < kColumnEnds.size(); ++k) {
        const double left = start * charWidth;
        const double right = kColumnEnds[k] * charWidth;
        AddReportLabel(headings, QString("QRColumn%1").arg(k + 1),
                       {left - 6, 2, right - left + 6, 5}, ReportFont::Sans(7.5, true),
                       TextAlign::Right, kSegmentTableCaptions[k]);
        start = kColumnEnds[k];
    }
    AddReportLine(headings, "QRShape4", ShapeKind::HorizontalLine, {0, 7.5, width, 1}, 0.2);
    ReportBand& detail = layout.addBand(BandKind::Detail, 2 + lineHeight);
    ReportMemo& memo = detail.add<ReportMemo>("QRMemo1", {0, 0, width, lineHeight});
    memo.font = TableFont();
    memo.autoStretch = true;
}

}  // namespace

const ReportLayoutPair& SegmentedGraphsLayouts() {
    static const ReportLayoutPair pair{kSegmentedGraphsA4, kSegmentedGraphsLetter,
                                       PaperOrientation::Portrait, kMargins, AddGraphsBody};
    return pair;
}

const ReportLayoutPair& SegmentTableLayouts() {
    static const ReportLayoutPair pair{kSegmentTableA4, kSegmentTableLetter,
                                       PaperOrientation::Portrait, kMargins, AddTableBody};
    return pair;
}

void FillSegmentedGraphsReport(ReportLayout& layout, const SegmentedStatisticsData& data,
                               const SegmentTTestState& test, const Variable& var) {
    ApplyReportTexts(SegmentedGraphsReport(data, test, var), layout);
}

void FillSegmentTableReport(ReportLayout& layout, const SegmentedStatisticsData& data,
                            const Variable& var) {
    ApplyReportTexts(SegmentTableReport(data, var), layout);
}

}  // namespace zelt
