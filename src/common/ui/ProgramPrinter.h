// The program's printer as the printer setup leaves it: reports start on it (see
// platform::StartingTarget) and the slide print also takes its paper and orientation. Before any
// setup, the system's default printer serves, or the PDF file on a machine without a printer.
#pragma once

#include <QPageLayout>

class QPrinter;

namespace zelt {

// Points `printer` at the program's printer (or a PDF file) with the paper chosen in the setup,
// else with `page`.
void LoadProgramPrinter(QPrinter& printer, const QPageLayout& page);

// Makes the printer and paper of `printer` the program's own.
void StoreProgramPrinter(const QPrinter& printer);

// Forgets the choice, as at start-up.
void ResetProgramPrinter();

}  // namespace zelt
