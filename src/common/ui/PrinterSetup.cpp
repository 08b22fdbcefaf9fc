#include "common/ui/PrinterSetup.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/ui/ChartSlide.h"
#include "common/ui/ProgramPrinter.h"
#include "model/Variable.h"
#include "platform/Dialogs.h"

namespace zelt {

namespace {

// The system's print dialog as a setup: it chooses the printer, or the PDF file, and the paper.
// The PDF file is named when a print goes to it. The dialog would open the name it shows to test
// it, and wait for ever on a named pipe: it shows none and tests a name of its own instead, in a
// temporary folder.
class PrintSetupDialog final : public QPrintDialog {
  public:
    PrintSetupDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QPrintDialog::showEvent(event);
        for (const char* name : {"lOutput", "filename", "fileBrowser"})
            if (auto* widget = findChild<QWidget*>(name)) widget->hide();
        if (auto* name = findChild<QLineEdit*>("filename"))
            name->setText(folder_.filePath("setup.pdf"));
    }

  private:
    const QTemporaryDir folder_;
};

}  // namespace

void PrinterSetup(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    LoadProgramPrinter(printer, DefaultSlidePage(Var.ReportFormat));
    PrintSetupDialog dialog(&printer, parent);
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
