#include "common/ui/ChartSlide.h"

#include <QAction>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "common/CopiesPlan.h"
#include "common/ui/ProgramPrinter.h"
#include "common/ui/SelectPrinter.h"
#include "model/TimedReportTexts.h"
#include "model/Variable.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/PrintTargets.h"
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

void PaintSlidePage(QPainter& painter, const QPagedPaintDevice& device,
                    const platform::Chart& chart) {
    const QRectF area = SlideRect(device.pageLayout(), device.logicalDpiX());
    chart.render(painter, area, LayoutSizeOf(area, device));
}

// The name the PDF file dialog offers: the data file's name and the chart's.
QString SlidePdfName() {
    const QString base = QFileInfo(platform::ToQ(Var.DataFileName)).completeBaseName();
    return base.isEmpty() ? QStringLiteral("Graph1") : base + " Graph1";
}

// Print in the slide preview: the printer choice, then the chosen printer's queue or the PDF
// file through the program's own checks. The preview closes once the slide is printed.
void PrintSlide(QPrintPreviewDialog& preview, const QPrinter& printer,
                const platform::Chart& chart) {
    const std::vector<platform::PrintTarget> targets = platform::CurrentTargets();
    TfrmSelectPrinter choice(&preview, targets, platform::StartingTarget(targets));
    if (!ExecPrinterChoice(choice, &preview)) return;
    const platform::PrintTarget& target =
        choice.printers().at(static_cast<size_t>(std::max(choice.chosenPrinterIndex(), 0)));
    platform::PrintDocument document;
    document.title = printer.docName();
    document.pdfName = SlidePdfName();
    document.page = printer.pageLayout();
    document.paintPage = [&chart](QPainter& painter, const QPagedPaintDevice& device, int) {
        PaintSlidePage(painter, device, chart);
    };
    const CopiesPlan plan =
        PlanCopies(choice.copies(), platform::Printers().driverMakesCopies(target));
    if (platform::PrintDocumentOn(document, target, plan, &preview)) preview.accept();
}

}  // namespace

QAction* PreviewPrintAction(QPrintPreviewDialog& preview) {
    const QString caption = QPrintPreviewDialog::tr("Print");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == caption) return action;
    throw Error("The print preview has no Print command.");
}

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
    PaintSlidePage(painter, device, chart);
    if (!painter.end()) throw platform::EPrinterError("Printing the chart failed.");
}

void PrintGraphAsSlide(QWidget* parent, const platform::Chart& chart) {
    QPrinter printer(QPrinter::HighResolution);
    LoadProgramPrinter(printer, DefaultSlidePage(Var.ReportFormat));
    const QString title = platform::ToQ(SlidePreviewTitle(Var.DataFileName));
    printer.setDocName(title);

    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("ChartPreviewer1");
    preview.setWindowTitle(title);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    // The preview only draws the page; printing takes the program's road.
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested,
        platform::Guarded([&chart](QPrinter* target) { PaintChartSlide(*target, chart); }));
    // The preview's own Print would open the system's print dialog, which opens the output
    // file it is given to test it (waiting for ever on a named pipe) and then writes the PDF
    // straight into it.
    QAction* print = PreviewPrintAction(preview);
    QObject::disconnect(print, nullptr, &preview, nullptr);
    QObject::connect(
        print, &QAction::triggered, &preview,
        platform::Guarded([&preview, &printer, &chart] { PrintSlide(preview, printer, chart); }));
    platform::Dialogs().exec(preview);
}

}  // namespace zelt
