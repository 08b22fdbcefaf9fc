// "P&rinter Setup...": the system's printer dialog, with which the user chooses the program's
// printer and its paper for the following prints.
#pragma once

class QWidget;

namespace zelt {

// The caller repaints its charts after.
void PrinterSetup(QWidget* parent);

}  // namespace zelt
