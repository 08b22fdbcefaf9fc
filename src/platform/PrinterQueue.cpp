/*
 * Prints on a system printer by painting the pages onto a PDF printer that copies the target's
 * resolution, full-page mode, page layout and document name, and then handing the finished file to
 * Printers(). PrintsOnSystemPrinter tells whether a given QPrinter should take this route.
 * PrintThroughQueue keeps the PDF in a temporary folder that lasts until submit has returned.
 */
#include "platform/PrinterQueue.h"

#include <QPaintEngine>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/PrintError.h"
#include "platform/PrintTargets.h"
#include "platform/QtText.h"

namespace zelt::platform {

bool PrintsOnSystemPrinter(const QPrinter& printer) {
    // A system printer's engine writes PDF for the print system; a preview pass swaps in an
    // engine of another kind.
    const QPaintEngine* engine = printer.paintEngine();
    // Native format alone also holds during a preview pass, so the engine type is what tells the
    // two apart.
    return printer.outputFormat() == QPrinter::NativeFormat && engine &&
           engine->type() == QPaintEngine::Pdf;
}

void PrintThroughQueue(const QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    const QString name = printer.printerName();
    // The spool folder and its print.pdf are removed when `spool` leaves scope, so the file exists
    // only until submit returns.
    const QTemporaryDir spool;
    if (!spool.isValid())
        throw EPrinterError(ToStd(QString("Printing to \"%1\" failed: no temporary file: %2")
                                      .arg(name, spool.errorString())));
    const QString file = spool.filePath("print.pdf");
    {
        // The PDF printer lives only in this block, so it is destroyed before its file is handed
        // over.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(file);
        pdf.setResolution(printer.resolution());
        pdf.setFullPage(printer.fullPage());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setDocName(printer.docName());
        paint(pdf);
        if (pdf.printerState() == QPrinter::Error)
            throw EPrinterError(ToStd(QString("Printing to \"%1\" failed.").arg(name)));
    }
    // The PDF itself holds the pages once; the copy count of `printer` goes to the queue instead.
    Printers().submit({name, false}, {file, printer.docName(),
                                      printer.pageLayout().pageSize().key(), printer.copyCount()});
}

}  // namespace zelt::platform
