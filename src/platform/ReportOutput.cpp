#include "platform/ReportOutput.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <optional>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "platform/ReportPrinter.h"

namespace zelt::platform {

namespace {

QPageLayout PaperLayout(const ReportLayout& layout) {
    const QPageSize size(layout.paper() == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter);
    const auto orientation = layout.orientation() == PaperOrientation::Portrait
                                 ? QPageLayout::Portrait
                                 : QPageLayout::Landscape;
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

[[noreturn]] void Fail(const QString& text) {
    throw EPrinterError(ToStd(text));
}

// Paints the pages `copies` times over on a device whose painter is already active.
void PaintCopies(QPainter& painter, QPagedPaintDevice& device, const ReportPrinter& printer,
                 int copies, const QString& target) {
    bool first = true;
    for (int copy = 0; copy < copies; ++copy)
        for (int index : printer.pagesToPrint()) {
            if (!first && !device.newPage())
                Fail(QString("Printing to \"%1\" failed: a new page could not be started.")
                         .arg(target));
            first = false;
            printer.paintPage(painter, index);
        }
}

// The pages go to the print system as a PDF file, so its answer to the job can be read: a
// refused job raises EPrinterError instead of vanishing.
void PrintOnPrinter(const ReportPrinter& report, const PrintTarget& target, int copiesPerJob) {
    const QTemporaryDir spool;
    if (!spool.isValid())
        Fail(QString("Printing to \"%1\" failed: no temporary file: %2")
                 .arg(target.name, spool.errorString()));
    const QString file = spool.filePath("report.pdf");
    WriteReportPdf(report, file);
    Printers().submit(target, {file, report.title(), PaperLayout(report.layout()).pageSize().key(),
                               copiesPerJob});
}

std::optional<QString> AskPdfPath(const ReportPrinter& printer, QWidget* parent) {
    FileRequest request;
    request.caption = QString(kPdfTargetName);
    request.folder = QDir::homePath();
    QString name = printer.title().isEmpty() ? QStringLiteral("Report") : printer.title();
    name.replace(QRegularExpression(R"([/\\:*?"<>|])"), "_");
    request.fileName = name + ".pdf";
    request.filters = {"PDF files (*.pdf)"};
    request.defaultSuffix = "pdf";
    std::optional<FileChoice> choice = Dialogs().saveFile(parent, request);
    if (!choice || choice->path.isEmpty()) return std::nullopt;
    return choice->path;
}

}  // namespace

void WriteReportPdf(const ReportPrinter& printer, const QString& path, int copies) {
    // Through a link to the file it names; a pipe or a device is refused and left alone.
    QString target;
    try {
        target = ToQ(RewriteTarget(ToStd(path)));
    } catch (const EInOutError& error) {
        Fail(QString::fromUtf8(error.what()));
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        Fail(QString("The PDF file \"%1\" could not be written: %2").arg(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(PaperLayout(printer.layout()));
        writer.setTitle(printer.title());
        writer.setCreator(QStringLiteral("ZELT"));
        QPainter painter;
        if (!painter.begin(&writer))
            Fail(QString("The PDF file \"%1\" could not be written.").arg(path));
        PaintCopies(painter, writer, printer, copies, path);
        if (!painter.end()) Fail(QString("The PDF file \"%1\" could not be written.").arg(path));
    }
    if (!file.commit())
        Fail(QString("The PDF file \"%1\" could not be written: %2").arg(path, file.errorString()));
}

bool PrintPreparedReport(const ReportPrinter& printer, const CopiesPlan& plan, QWidget* parent) {
    if (printer.pagesToPrint().empty()) return true;
    const PrintTarget& target = printer.printer();
    if (target.pdfFile) {
        const std::optional<QString> path = AskPdfPath(printer, parent);
        if (!path) return false;
        BusyCursor busy;
        WriteReportPdf(printer, *path, plan.printJobs * plan.copiesPerJob);
        return true;
    }
    BusyCursor busy;
    for (int job = 0; job < plan.printJobs; ++job)
        PrintOnPrinter(printer, target, plan.copiesPerJob);
    return true;
}

}  // namespace zelt::platform
