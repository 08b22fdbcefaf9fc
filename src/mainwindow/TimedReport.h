// The time-diagram report: built from the two time diagrams, the logo chart and the model, then
// printed or previewed. Each command builds its own report and frees it, with its chart copies,
// as soon as the print or the preview has finished, also when printing fails. Printer and
// spooler failures leave as EPrinterError for the application's error box.
#pragma once

#include <memory>

#include "model/Variable.h"
#include "platform/ReportLayout.h"

class QWidget;

namespace zelt {

namespace platform {
class Chart;
}

// The report of the time diagrams Graph1 (`chart1`) and Graph2 (`chart4`) with the logo of
// `chart3`: the A4 layout for ReportFormat 0, else the Letter layout, filled from `var`.
std::unique_ptr<platform::ReportLayout> PrintForm1Click(const platform::Chart& chart1,
                                                        const platform::Chart& chart4,
                                                        const platform::Chart& chart3,
                                                        const Variable& var);

// "&Print": prints the report on the chosen printer (or into a PDF file the user names).
void PrintTimeDiagrams(QWidget* parent, const platform::Chart& chart1,
                       const platform::Chart& chart4, const platform::Chart& chart3);

// "Print Pre&view": shows the report in the program's preview and returns when it has closed.
void PreviewTimeDiagrams(const platform::Chart& chart1, const platform::Chart& chart4,
                         const platform::Chart& chart3);

}  // namespace zelt
