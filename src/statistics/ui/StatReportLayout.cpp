#include "statistics/ui/StatReportLayout.h"

#include <cmath>

#include "common/ui/ReportHeaderLayout.h"
#include "model/AnalysisReportTexts.h"
#include "platform/QtText.h"
#include "platform/ReportPages.h"
#include "platform/ReportTextFill.h"
#include "statistics/SummaryStatisticsReport.h"

namespace zelt {

namespace {

using namespace platform;

constexpr ReportMargins kMargins{10.0, 15.0, 10.0, 15.0};
constexpr double kInfoTop = 5.0;
constexpr double kInfoWidth = 45.0;  // QRMemo8; QRMemo9 as wide, QRMemo10 three times
constexpr double kTableTop = 16.0;
constexpr double kRowLabelWidth = 26.0;  // QRCol
constexpr double kTablePadding = 1.5;    // inside the frame of QRLa
// The placement counts in tenths of a millimetre.
constexpr double kUnitsPerMm = 10.0;

// Small enough for the longest caption to fit a column of fourteen on Letter paper.
ReportFont TableFont() {
    return ReportFont::Narrow(6.5);
}

ReportMemo& AddMemo(ReportBand& band, const QString& name, const QRectF& geometry,
                    TextAlign align) {
    ReportMemo& memo = band.add<ReportMemo>(name, geometry);
    memo.font = TableFont();
    memo.align = align;
    memo.autoStretch = false;
    return memo;
}

void AddTable(ReportBand& detail, double width) {
    const double rowHeight = LineHeightMm(TableFont());
    const double tableHeight = kSummaryGridRows * rowHeight + 2 * kTablePadding;
    ReportShape& frame = detail.add<ReportShape>("QRLa", {0, kTableTop, width, tableHeight});
    frame.penWidthMm = 0.2;
    frame.penColor = Qt::darkGray;
    // Below the captions and units of the columns, clear of the first row of values.
    const double ruleY = kTableTop + kTablePadding + 2 * rowHeight - 0.2;
    AddReportLine(detail, "QRShape3", ShapeKind::HorizontalLine, {0, ruleY - 0.3, width, 0.6}, 0.15,
                  Qt::gray);

    const double top = kTableTop + kTablePadding;
    const double height = kSummaryGridRows * rowHeight + 1;
    AddMemo(detail, "QRCol", {kTablePadding, top, kRowLabelWidth, height}, TextAlign::Left);
    // Placed for the column count when the report is filled.
    for (const char* name : kStatColumnMemos)
        AddMemo(detail, name, {kTablePadding + kRowLabelWidth, top, 10, height}, TextAlign::Right);
}

void AddDetail(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    ReportBand& detail = layout.addBand(BandKind::Detail, ReportDetailHeight(layout));
    for (const char* name : {"QRMemo8", "QRMemo9", "QRMemo10"}) {
        ReportMemo& memo = AddMemo(detail, name, {0, kInfoTop, kInfoWidth, 5}, TextAlign::Left);
        memo.font = ReportFont::Narrow(9);
    }
    AddTable(detail, width);
}

int Units(double mm) {
    return static_cast<int>(std::lround(mm * kUnitsPerMm));
}

StatReportDesign DesignOf(const ReportLayout& layout) {
    const QRectF memo8 = layout.memo("QRMemo8").geometry;
    const QRectF table = layout.item<ReportShape>("QRLa").geometry;
    StatReportDesign design;
    design.memo8Left = Units(memo8.left());
    design.memo8Width = Units(memo8.width());
    // The columns share the inside of the frame.
    design.laLeft = Units(table.left() + kTablePadding);
    design.laWidth = Units(table.width() - 2 * kTablePadding);
    design.colWidth = Units(layout.memo("QRCol").geometry.width());
    return design;
}

}  // namespace

const ReportLayoutPair& StatReportLayouts() {
    static const ReportLayoutPair pair{kStatReportA4, kStatReportLetter,
                                       PaperOrientation::Landscape, kMargins, AddDetail};
    return pair;
}

void FillStatReport(ReportLayout& layout, const SummaryStatisticsGrid& grid, const Variable& var) {
    ApplyReportTexts(SummaryStatisticsReport(grid, var), layout);
    const int columns = static_cast<int>(grid.columns.size());
    for (const MemoPlace& place : StatReportPlaces(DesignOf(layout), columns)) {
        QRectF& geometry = layout.memo(ToQ(place.name)).geometry;
        geometry.setLeft(place.left / kUnitsPerMm);
        geometry.setWidth(place.width / kUnitsPerMm);
    }
    // Memos without a column (the last two of twelve) lie past the table; they print nothing.
    for (std::size_t k = 0; k < kStatColumnMemos.size(); ++k)
        layout.memo(kStatColumnMemos[k]).visible = static_cast<int>(k) < columns;
}

}  // namespace zelt
