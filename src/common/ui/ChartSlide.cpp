#include "common/ui/ChartSlide.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "common/ui/ProgramPrinter.h"
#include "model/TimedReportTexts.h"
#include "model/Variable.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/PrinterQueue.h"
#include "platform/QtText.h"
#include "platform/ReportOutput.h"

namespace zelt {

namespace {

constexpr double kScreenDpi = 96.0;
constexpr double kSlideMarginMm = 15.0;

// The size the chart is laid out for: the printable area at the screen's resolution, so that
// texts and lines keep their screen sizes and the chart takes the area's proportions.
QSize LayoutSizeOf(const QRectF& area, const QPaintDevice& device) {
    return QSize(std::max(1, qRound(area.width() * kScreenDpi / device.logicalDpiX())),
                 std::max(1, qRound(area.height() * kScreenDpi / device.logicalDpiY())));
}

QString SlidePdfPath() {
    const QString base = QFileInfo(platform::ToQ(Var.DataFileName)).completeBaseName();
    return QDir::home().filePath((base.isEmpty() ? QStringLiteral("Graph1") : base + " Graph1") +
                                 ".pdf");
}

}  // namespace

QPageLayout DefaultSlidePage(int reportFormat) {
    const QPageSize paper(reportFormat == 0 ? QPageSize::A4 : QPageSize::Letter);
    const QMarginsF margins(kSlideMarginMm, kSlideMarginMm, kSlideMarginMm, kSlideMarginMm);
    return QPageLayout(paper, QPageLayout::Landscape, margins, QPageLayout::Millimeter);
}

QRectF SlideRect(const QPageLayout& page, int dpi) {
    // A painter on a printer starts at the top left corner of the printable area.
    return QRectF(QPointF(), page.paintRectPixels(dpi).size());
}

void PaintChartSlide(QPagedPaintDevice& device, const platform::Chart& chart) {
    const platform::BusyCursor busy;
    QPainter painter;
    if (!painter.begin(&device)) throw platform::EPrinterError("The printer could not be started.");
    const QRectF area = SlideRect(device.pageLayout(), device.logicalDpiX());
    chart.render(painter, area, LayoutSizeOf(area, device));
    if (!painter.end()) throw platform::EPrinterError("Printing the chart failed.");
}

void PrintGraphAsSlide(QWidget* parent, const platform::Chart& chart) {
    QPrinter printer(QPrinter::HighResolution);
    LoadProgramPrinter(printer, DefaultSlidePage(Var.ReportFormat));
    const QString title = platform::ToQ(SlidePreviewTitle(Var.DataFileName));
    printer.setDocName(title);
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(SlidePdfPath());

    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("ChartPreviewer1");
    preview.setWindowTitle(title);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     platform::Guarded([&chart](QPrinter* target) {
                         if (platform::PrintsOnSystemPrinter(*target))
                             platform::PrintThroughQueue(
                                 *target, [&chart](QPrinter& pdf) { PaintChartSlide(pdf, chart); });
                         else
                             PaintChartSlide(*target, chart);
                     }));
    platform::Dialogs().exec(preview);
}

}  // namespace zelt
