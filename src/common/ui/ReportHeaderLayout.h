// The pieces every report layout of the program shares: the page header with the logo chart,
// the logo, the program line, the user line, the title and the data file over a black and a
// red rule, and the page footer with a rule and the date and time of printing. Windows fill
// their texts with FillAnalysisReportHeader (the header) and CopyChartToReport (the logo).
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "platform/ReportLayout.h"

namespace zelt {

inline constexpr double kReportHeaderHeight = 26.0;  // mm
inline constexpr double kReportFooterHeight = 8.0;   // mm

platform::ReportLabel& AddReportLabel(platform::ReportBand& band, const QString& name,
                                      const QRectF& geometry, const platform::ReportFont& font,
                                      platform::TextAlign align = platform::TextAlign::Left,
                                      const QString& text = {});

platform::ReportShape& AddReportLine(platform::ReportBand& band, const QString& name,
                                     platform::ShapeKind kind, const QRectF& geometry,
                                     double penWidthMm = 0.25, const QColor& color = Qt::black);

// The page header: QRChart3, QRLogo, QRprogram, QRUser, QRLabel1 (the title, left), QRLabel2
// (the data file, right-justified), QRShape1 (black) and QRShape2 (red).
platform::ReportBand& AddReportHeader(platform::ReportLayout& layout);

// The page footer: QRShape9 (black) and QRSysData1 (date and time of printing, right).
platform::ReportBand& AddReportFooter(platform::ReportLayout& layout);

// Room for the detail band of a one-page report: the paper less the margins, the header and
// the footer.
double ReportDetailHeight(const platform::ReportLayout& layout);

}  // namespace zelt
