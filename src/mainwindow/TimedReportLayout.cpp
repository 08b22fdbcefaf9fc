#include "mainwindow/TimedReportLayout.h"

#include <cmath>

namespace zelt {

namespace {

using namespace platform;

constexpr double kHeaderHeight = 26.0;
constexpr double kFooterHeight = 8.0;
constexpr double kInfoTop = 2.0;
constexpr double kInfoHeight = 46.0;
constexpr double kChartsTop = kInfoTop + kInfoHeight + 4.0;
constexpr double kChartGap = 4.0;
constexpr double kRowHeight = 5.0;

// The left margin leaves room for binding.
constexpr ReportMargins kMargins{21.5, 15.0, 15.0, 15.0};

const QColor kLogoRed(160, 0, 0);
const QColor kProgramGrey(80, 80, 80);

ReportLabel& AddLabel(ReportBand& band, const QString& name, const QRectF& geometry,
                      const ReportFont& font, TextAlign align = TextAlign::Left,
                      const QString& text = {}) {
    ReportLabel& label = band.add<ReportLabel>(name, geometry);
    label.font = font;
    label.align = align;
    label.text = text;
    return label;
}

ReportShape& AddLine(ReportBand& band, const QString& name, ShapeKind kind, const QRectF& geometry,
                     double penWidthMm = 0.25, const QColor& color = Qt::black) {
    ReportShape& line = band.add<ReportShape>(name, geometry);
    line.shape = kind;
    line.penWidthMm = penWidthMm;
    line.penColor = color;
    return line;
}

void AddHeader(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    ReportBand& header = layout.addBand(BandKind::PageHeader, kHeaderHeight);
    header.add<ReportChart>("QRChart3", {0, 0, 32, 14});
    ReportLabel& logo =
        AddLabel(header, "QRLogo", {0, 14.5, 32, 5}, ReportFont::Sans(11, true), TextAlign::Center);
    logo.font.color = kLogoRed;

    const double textLeft = 38;
    ReportLabel& program = AddLabel(header, "QRprogram", {textLeft, 0, width - textLeft, 4},
                                    ReportFont::Sans(7.5), TextAlign::Right);
    program.font.color = kProgramGrey;
    ReportLabel& user = AddLabel(header, "QRUser", {textLeft, 4, width - textLeft, 4},
                                 ReportFont::Sans(7.5), TextAlign::Right);
    user.font.color = kProgramGrey;
    // The title and the file name share their baseline.
    AddLabel(header, "QRLabel1", {textLeft, 9, 90, 9}, ReportFont::Sans(18, true));
    AddLabel(header, "QRLabel2", {width - 80, 11.1, 80, 7}, ReportFont::Sans(12, true),
             TextAlign::Right);

    AddLine(header, "QRShape1", ShapeKind::HorizontalLine, {0, 20.5, width, 1});
    AddLine(header, "QRShape2", ShapeKind::HorizontalLine, {0, 22, width, 1.5}, 0.8, Qt::red);
}

void AddFooter(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    ReportBand& footer = layout.addBand(BandKind::PageFooter, kFooterHeight);
    AddLine(footer, "QRShape9", ShapeKind::HorizontalLine, {0, 0, width, 1});
    ReportSysData& printed = footer.add<ReportSysData>("QRSysData1", {width - 80, 2.5, 80, 4});
    printed.data = SysDataKind::DateTime;
    printed.font = ReportFont::Sans(7);
    printed.align = TextAlign::Right;
}

// Patient record: the captions, then the 12 fields line by line; the note's four lines start
// beside "Note:".
void AddPatientRecord(ReportBand& detail, double right) {
    const double top = kInfoTop + 3;
    ReportMemo& captions = detail.add<ReportMemo>("QRMemo1", {3, top, 26, kInfoHeight - 5});
    captions.lines = {"Patient Name:", "ID:",        "Date of Birth:", "Weight:", "Height:",
                      "Sex:",          "Physitian:", "Assistant:",     "Note:"};
    captions.font = ReportFont::Sans(8, true);
    captions.autoStretch = false;
    ReportMemo& fields = detail.add<ReportMemo>("QRMemo2", {30, top, right - 32, kInfoHeight - 5});
    fields.font = ReportFont::Sans(8);
    fields.autoStretch = false;
}

// File, duration and zoom: captions on the left, values right-aligned in a fixed-pitch font so
// their decimal points line up, units after them.
void AddFileAndTimes(ReportBand& detail, double left, double width) {
    const double subCaption = left + 20;
    const double valueRight = width - 12.5;
    const double valueLeft = subCaption + 9;
    const double unitLeft = valueRight + 1.5;
    const ReportFont caption = ReportFont::Sans(9, true);
    const ReportFont subFont = ReportFont::Sans(9);
    const ReportFont value = ReportFont::Fixed(9);

    struct Row {
        double top;
        const char* caption;
        const char* subCaption;
        const char* valueName;
        const char* unit;
    };
    const Row rows[] = {
        {kInfoTop + 3.5, "Size", "", "QRFileSize", "smpl."},
        {kInfoTop + 10.5, "Created -", "Date", "QRFileDate", ""},
        {kInfoTop + 10.5 + kRowHeight, "", "Time", "QRFileTime", ""},
        {kInfoTop + 24, "Duration", "", "QRDuration", "s"},
        {kInfoTop + 32.5, "Zoom", "from", "QRtmin", "s"},
        {kInfoTop + 32.5 + kRowHeight, "", "to", "QRtmax", "s"},
    };
    int index = 0;
    for (const Row& row : rows) {
        ++index;
        if (*row.caption)
            AddLabel(detail, QString("QRLabelCaption%1").arg(index), {left, row.top, 20, 4.5},
                     caption, TextAlign::Left, row.caption);
        if (*row.subCaption)
            AddLabel(detail, QString("QRLabelSub%1").arg(index), {subCaption, row.top, 9, 4.5},
                     subFont, TextAlign::Left, row.subCaption);
        AddLabel(detail, row.valueName, {valueLeft, row.top, valueRight - valueLeft, 4.5}, value,
                 TextAlign::Right);
        if (*row.unit)
            AddLabel(detail, QString("QRLabelUnit%1").arg(index), {unitLeft, row.top, 9, 4.5},
                     subFont, TextAlign::Left, row.unit);
    }
    AddLine(detail, "QRShape4", ShapeKind::HorizontalLine,
            {left - 1, kInfoTop + 21, width - left - 2, 1}, 0.15, Qt::gray);
    AddLine(detail, "QRShape5", ShapeKind::HorizontalLine,
            {left - 1, kInfoTop + 29.5, width - left - 2, 1}, 0.15, Qt::gray);
}

void AddDetail(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    const double height = layout.paperSizeMm().height() - layout.margins.top -
                          layout.margins.bottom - kHeaderHeight - kFooterHeight;
    ReportBand& detail = layout.addBand(BandKind::Detail, height);

    ReportShape& frame = detail.add<ReportShape>("QRShape3", {0, kInfoTop, width, kInfoHeight});
    frame.penWidthMm = 0.3;
    const double divider = std::round(width * 0.6);
    AddLine(detail, "QRShape6", ShapeKind::VerticalLine, {divider - 0.5, kInfoTop, 1, kInfoHeight});
    AddPatientRecord(detail, divider);
    AddFileAndTimes(detail, divider + 4, width);

    const double chartHeight = (height - kChartsTop - kChartGap - kChartGap) / 2;
    ReportChart& graph1 = detail.add<ReportChart>("QRChart1", {0, kChartsTop, width, chartHeight});
    graph1.frame = true;
    ReportChart& graph2 = detail.add<ReportChart>(
        "QRChart2", {0, kChartsTop + chartHeight + kChartGap, width, chartHeight});
    graph2.frame = true;
}

std::unique_ptr<ReportLayout> TimedReportLayout(PaperSize paper) {
    auto layout = std::make_unique<ReportLayout>(paper, PaperOrientation::Portrait);
    layout->title = "Time Diagram";
    layout->margins = kMargins;
    layout->headerOnFirstPage = true;
    layout->footerOnLastPage = true;
    AddHeader(*layout);
    AddFooter(*layout);
    AddDetail(*layout);
    return layout;
}

}  // namespace

std::unique_ptr<ReportLayout> TTimedQRForm() {
    return TimedReportLayout(PaperSize::A4);
}

std::unique_ptr<ReportLayout> TTimedQRLForm() {
    return TimedReportLayout(PaperSize::Letter);
}

}  // namespace zelt
