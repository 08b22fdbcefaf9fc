// Sending prepared pages to a printer or to a PDF file: the one road of the reports and the
// slide print.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

#include "common/CopiesPlan.h"
#include "platform/PrintError.h"

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace zelt::platform {

class ReportPrinter;
struct PrintTarget;

// Pages to print: `pageCount` pages on the paper of `page`, each painted by `paintPage` on a
// device whose painter is active and starts at the top left corner inside the page's margins.
struct PrintDocument {
    QString title;    // the PDF's title and the job's name in the queue
    QString pdfName;  // the PDF file name offered, without ".pdf"; the title when empty
    QPageLayout page;
    int pageCount = 1;
    std::function<void(QPainter&, const QPagedPaintDevice&, int page)> paintPage;
};

// Prints `document` on `target` as `plan` says. For the PDF file the user names the file first
// ("Print to PDF file", dialog seam); false when the user cancels that, and nothing is printed.
// Throws EPrinterError when printing fails, also when the print system refuses the job: nothing
// is printed then and no PDF file is changed.
bool PrintDocumentOn(const PrintDocument& document, const PrintTarget& target,
                     const CopiesPlan& plan, QWidget* parent);

// Writes the pages of `document` to a PDF file, `copies` times one after the other. A name that
// is not a regular file (a folder, a device, a named pipe) is refused before anything is opened;
// through a link the file it names is written. The file appears only when complete (the atomic
// rewrite of common/TextFile), so a failure, a full disk included, leaves an existing file as it
// was. Throws EPrinterError.
void WritePdf(const PrintDocument& document, const QString& path, int copies = 1);

// The prepared pages in the page range of `printer`, on its paper.
PrintDocument ReportDocument(const ReportPrinter& printer);

// PrintDocumentOn for the report printer's pages and chosen printer.
bool PrintPreparedReport(const ReportPrinter& printer, const CopiesPlan& plan, QWidget* parent);

// WritePdf for the report printer's pages.
void WriteReportPdf(const ReportPrinter& printer, const QString& path, int copies = 1);

}  // namespace zelt::platform
