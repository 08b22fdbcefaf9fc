// Printing on a QPrinter bound to a system printer without Qt's own hand-over to the print
// system, which drops the system's answer: the pages are painted on a PDF twin of the printer
// and submitted through Printers(), so a refused job reaches the user as EPrinterError.
#pragma once

#include <functional>

class QPrinter;

namespace zelt::platform {

// Whether painting on `printer` now prints on a system printer: neither a PDF file nor the
// pass in which a print preview collects its pages.
bool PrintsOnSystemPrinter(const QPrinter& printer);

// Paints through `paint` on a PDF printer with the paper, margins, resolution and full-page
// mode of `printer`, then hands the file to that printer's queue with its copy count. Throws
// EPrinterError.
void PrintThroughQueue(const QPrinter& printer, const std::function<void(QPrinter&)>& paint);

}  // namespace zelt::platform
