/*
 * Sends prepared pages to a PDF file or to a print target. A PrintDocument carries a title, a page
 * layout, a page count and a paint callback, and PrintDocumentOn picks the road, asking for a file
 * name first when the target is a PDF file. Both roads paint through WritePdf into an in-memory
 * PDF. The file road hands the bytes to WriteFileAtomic, and the printer road writes them into a
 * temporary folder and submits that file once per job. Errors from the file helpers are rethrown
 * as EPrinterError through Fail.
 */
#include "platform/ReportOutput.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>
#include <string_view>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/PrintTargets.h"
#include "platform/QtText.h"
#include "platform/ReportPrinter.h"

namespace zelt::platform {

namespace {

// Builds a zero-margin layout in millimetres; any paper other than A4 becomes Letter, and any
// orientation other than Portrait becomes Landscape.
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
void PaintCopies(QPainter& painter, QPagedPaintDevice& device, const PrintDocument& document,
                 int copies, const QString& target) {
    // `first` skips newPage before the first page, which the device opens itself. For example, 2
    // copies of 3 pages paint pages 0, 1, 2, 0, 1, 2 with five newPage calls, and zero copies or
    // zero pages paint nothing.
    bool first = true;
    for (int copy = 0; copy < copies; ++copy)
        for (int page = 0; page < document.pageCount; ++page) {
            if (!first && !device.newPage())
                Fail(QString("Printing to \"%1\" failed: a new page could not be started.")
                         .arg(target));
            first = false;
            document.paintPage(painter, device, page);
        }
}

// The pages go to the print system as a PDF file, so its answer to the job can be read: a
// refused job raises EPrinterError instead of vanishing.
void PrintOnPrinter(const PrintDocument& document, const PrintTarget& target, int copiesPerJob) {
    // QTemporaryDir removes the folder and the PDF in it when `spool` leaves scope, which happens
    // at the end of this call.
    const QTemporaryDir spool;
    if (!spool.isValid())
        Fail(QString("Printing to \"%1\" failed: no temporary file: %2")
                 .arg(target.name, spool.errorString()));
    const QString file = spool.filePath("print.pdf");
    WritePdf(document, file);
    Printers().submit(target, {file, document.title, document.page.pageSize().key(), copiesPerJob});
}

std::optional<QString> AskPdfPath(const PrintDocument& document, QWidget* parent) {
    FileRequest request;
    request.caption = QString(kPdfTargetName);
    request.folder = QDir::homePath();
    QString name = !document.pdfName.isEmpty() ? document.pdfName
                   : document.title.isEmpty()  ? QStringLiteral("Report")
                                               : document.title;
    // Characters not allowed in file names become underscores: a title "Q1/Q2: sales" is offered
    // as "Q1_Q2_ sales.pdf".
    name.replace(QRegularExpression(R"([/\\:*?"<>|])"), "_");
    request.fileName = name + ".pdf";
    request.filters = {"PDF files (*.pdf)"};
    request.defaultSuffix = "pdf";
    std::optional<FileChoice> choice = Dialogs().saveFile(parent, request);
    // A cancelled dialog and an empty path both count as no choice.
    if (!choice || choice->path.isEmpty()) return std::nullopt;
    return choice->path;
}

}  // namespace

void WritePdf(const PrintDocument& document, const QString& path, int copies) {
    // A pipe or a device is refused before anything is painted, and never opened (opening a
    // pipe waits for a reader).
    try {
        RewriteTarget(ToStd(path));
    } catch (const EInOutError& error) {
        Fail(QString::fromUtf8(error.what()));
    }
    // The pages are made in memory and written by the atomic rewrite, which reads every write's
    // answer: a full disk fails the print and leaves the old file as it was.
    QByteArray bytes;
    {
        // The buffer, writer and painter live in this block, so all of them are finished and
        // destroyed before `bytes` is handed on below.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(document.page);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("ZELT"));
        QPainter painter;
        if (!painter.begin(&writer))
            Fail(QString("The PDF file \"%1\" could not be written.").arg(path));
        PaintCopies(painter, writer, document, copies, path);
        if (!painter.end()) Fail(QString("The PDF file \"%1\" could not be written.").arg(path));
    }
    try {
        WriteFileAtomic(ToStd(path), std::string_view(bytes.constData(), bytes.size()));
    } catch (const EInOutError& error) {
        Fail(QString::fromUtf8(error.what()));
    }
}

bool PrintDocumentOn(const PrintDocument& document, const PrintTarget& target,
                     const CopiesPlan& plan, QWidget* parent) {
    // An empty document counts as printed, so no dialog is shown, no file is written and no job is
    // sent.
    if (document.pageCount <= 0) return true;
    if (target.pdfFile) {
        const std::optional<QString> path = AskPdfPath(document, parent);
        if (!path) return false;
        BusyCursor busy;
        // One PDF holds every copy, so 2 jobs of 3 copies write the pages six times over.
        WritePdf(document, *path, plan.printJobs * plan.copiesPerJob);
        return true;
    }
    BusyCursor busy;
    // Each job is submitted on its own; a failing job throws, and the later jobs are not sent.
    for (int job = 0; job < plan.printJobs; ++job)
        PrintOnPrinter(document, target, plan.copiesPerJob);
    return true;
}

PrintDocument ReportDocument(const ReportPrinter& printer) {
    PrintDocument document;
    document.title = printer.title();
    document.page = PaperLayout(printer.layout());
    const std::vector<int> pages = printer.pagesToPrint();
    document.pageCount = static_cast<int>(pages.size());
    // `pages` is copied but `printer` is held by reference, so the document may only be painted
    // while the printer lives. Page n paints entry n of pagesToPrint, and at() throws for an index
    // past the end.
    document.paintPage = [&printer, pages](QPainter& painter, const QPagedPaintDevice&, int page) {
        printer.paintPage(painter, pages.at(static_cast<size_t>(page)));
    };
    return document;
}

bool PrintPreparedReport(const ReportPrinter& printer, const CopiesPlan& plan, QWidget* parent) {
    return PrintDocumentOn(ReportDocument(printer), printer.printer(), plan, parent);
}

void WriteReportPdf(const ReportPrinter& printer, const QString& path, int copies) {
    WritePdf(ReportDocument(printer), path, copies);
}

}  // namespace zelt::platform
