// Sending a prepared report to its printer or to a PDF file.
#pragma once

#include <QString>

#include "common/CopiesPlan.h"
#include "platform/PrintError.h"

class QWidget;

namespace zelt::platform {

class ReportPrinter;

// Prints the prepared pages in the page range on the report printer's chosen printer, as
// `plan` says. For the PDF file the user names the file first (dialog seam); false when the user
// cancels that, and nothing is printed. Throws EPrinterError when printing fails, also when the
// print system refuses the job: nothing is printed then and no PDF file is left behind.
bool PrintPreparedReport(const ReportPrinter& printer, const CopiesPlan& plan, QWidget* parent);

// Writes the prepared pages in the page range to a PDF file, `copies` times one after the
// other. The file appears only when complete: it is written under a temporary name in the same
// folder and renamed over `path` at the end. Throws EPrinterError.
void WriteReportPdf(const ReportPrinter& printer, const QString& path, int copies = 1);

}  // namespace zelt::platform
