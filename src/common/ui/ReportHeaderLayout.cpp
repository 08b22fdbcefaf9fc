/*
 * Builds the shared page header and footer bands of a report layout in millimetres. Each element
 * is placed by a fixed rectangle (left, top, width, height) and given a fixed object name, so that
 * windows can find and fill it later. Widths follow the layout's band width, so the same code
 * serves portrait and landscape pages. ReportDetailHeight derives the room left for the detail
 * band from the same header and footer heights.
 */
#include "common/ui/ReportHeaderLayout.h"

namespace zelt {

using namespace platform;

namespace {

const QColor kLogoRed(160, 0, 0);
const QColor kProgramGrey(80, 80, 80);

}  // namespace

ReportLabel& AddReportLabel(ReportBand& band, const QString& name, const QRectF& geometry,
                            const ReportFont& font, TextAlign align, const QString& text) {
    // The reference is returned so that callers can change a field, such as the font colour or
    // fitWidth, after the defaults are set.
    ReportLabel& label = band.add<ReportLabel>(name, geometry);
    label.font = font;
    label.align = align;
    label.text = text;
    return label;
}

ReportShape& AddReportLine(ReportBand& band, const QString& name, ShapeKind kind,
                           const QRectF& geometry, double penWidthMm, const QColor& color) {
    ReportShape& line = band.add<ReportShape>(name, geometry);
    line.shape = kind;
    line.penWidthMm = penWidthMm;
    line.penColor = color;
    return line;
}

ReportBand& AddReportHeader(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    // The header is 26 mm tall; the two rules at 20.5 mm and 22 mm (ending at 23.5 mm) lie inside
    // it.
    ReportBand& header = layout.addBand(BandKind::PageHeader, kReportHeaderHeight);
    header.add<ReportChart>("QRChart3", {0, 0, 32, 14});
    ReportLabel& logo = AddReportLabel(header, "QRLogo", {0, 14.5, 32, 5},
                                       ReportFont::Sans(11, true), TextAlign::Center);
    logo.font.color = kLogoRed;

    const double textLeft = 38;
    ReportLabel& program = AddReportLabel(header, "QRprogram", {textLeft, 0, width - textLeft, 4},
                                          ReportFont::Sans(7.5), TextAlign::Right);
    program.font.color = kProgramGrey;
    ReportLabel& user = AddReportLabel(header, "QRUser", {textLeft, 4, width - textLeft, 4},
                                       ReportFont::Sans(7.5), TextAlign::Right);
    user.font.color = kProgramGrey;
    // The title and the file name share their baseline and split the width beside the logo, so
    // that neither runs into the other on a narrow (portrait) page; a longer text is printed
    // smaller.
    const double gap = 4;
    // Example: a 190 mm band gives (190 - 38 - 4) * 0.58 = 85.84 mm for the title; the file name
    // then starts at 38 + 85.84 + 4 = 127.84 mm and has 62.16 mm.
    const double titleWidth = (width - textLeft - gap) * 0.58;
    const double fileLeft = textLeft + titleWidth + gap;
    AddReportLabel(header, "QRLabel1", {textLeft, 9, titleWidth, 9}, ReportFont::Sans(18, true))
        .fitWidth = true;
    AddReportLabel(header, "QRLabel2", {fileLeft, 11.1, width - fileLeft, 7},
                   ReportFont::Sans(12, true), TextAlign::Right)
        .fitWidth = true;

    AddReportLine(header, "QRShape1", ShapeKind::HorizontalLine, {0, 20.5, width, 1});
    AddReportLine(header, "QRShape2", ShapeKind::HorizontalLine, {0, 22, width, 1.5}, 0.8, Qt::red);
    return header;
}

ReportBand& AddReportFooter(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    ReportBand& footer = layout.addBand(BandKind::PageFooter, kReportFooterHeight);
    AddReportLine(footer, "QRShape9", ShapeKind::HorizontalLine, {0, 0, width, 1});
    // The printing date and time take an 80 mm field held against the right edge of the band.
    ReportSysData& printed = footer.add<ReportSysData>("QRSysData1", {width - 80, 2.5, 80, 4});
    printed.data = SysDataKind::DateTime;
    printed.font = ReportFont::Sans(7);
    printed.align = TextAlign::Right;
    return footer;
}

double ReportDetailHeight(const ReportLayout& layout) {
    // Example: 297 mm paper with 10 mm margins top and bottom leaves 297 - 20 - 26 - 8 = 243 mm.
    return layout.paperSizeMm().height() - layout.margins.top - layout.margins.bottom -
           kReportHeaderHeight - kReportFooterHeight;
}

}  // namespace zelt
