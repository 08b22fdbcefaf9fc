#include "common/ui/PrinterSetup.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "common/ui/ChartSlide.h"
#include "common/ui/ProgramPrinter.h"
#include "model/Variable.h"
#include "platform/Dialogs.h"

namespace zelt {

void PrinterSetup(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    LoadProgramPrinter(printer, DefaultSlidePage(Var.ReportFormat));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintSetupDialog");
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    // Only the printer and its paper: no page range, copies are asked for where a report prints.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // A setup dialog prints nothing: it confirms with OK, not with the print dialog's "Print".
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok)) confirm->setText("OK");
    if (platform::Dialogs().exec(dialog) == QDialog::Accepted) StoreProgramPrinter(printer);
}

}  // namespace zelt
