// Sending a prepared report to its printer or to a PDF file.
#pragma once

#include <QString>

#include "common/CopiesPlan.h"
#include "common/Errors.h"

class QWidget;

namespace zelt::platform {

class ReportPrinter;

// A printer, the spooler or the PDF file failed; the text says which and why.
class EPrinterError : public Error {
  public:
    using Error::Error;
};

// Prints the prepared pages in the page range on the report printer's chosen printer, as
// `plan` says. For the PDF file the user names the file first (dialog seam); false when the user
// cancels that, and nothing is printed. Throws EPrinterError when printing fails: the spooler
// job is aborted and no PDF file is left behind.
bool PrintPreparedReport(const ReportPrinter& printer, const CopiesPlan& plan, QWidget* parent);

// Writes the prepared pages in the page range to a PDF file, `copies` times one after the
// other. The file appears only when complete: it is written under a temporary name in the same
// folder and renamed over `path` at the end. Throws EPrinterError.
void WriteReportPdf(const ReportPrinter& printer, const QString& path, int copies = 1);

}  // namespace zelt::platform
