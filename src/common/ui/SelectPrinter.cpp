/*
 * Lists the given print targets, shows whether the chosen one's driver makes copies, and on OK
 * records the copies with the page range left at all pages. The constructor fills everything
 * through FormShow. Before accepting, OK checks that a chosen printer is still installed. If it
 * has gone, the list is rebuilt from the current targets and the dialog stays open.
 * ExecPrinterChoice first warns about a setup printer that is no longer present.
 */
#include "common/ui/SelectPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/CopiesPlan.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"

namespace zelt {

TfrmSelectPrinter::TfrmSelectPrinter(QWidget* owner, std::vector<platform::PrintTarget> printers,
                                     int printerIndex)
    : QDialog(owner), printers_(std::move(printers)), printerIndex_(printerIndex) {
    setObjectName("frmSelectPrinter");
    setWindowTitle("Select the printer");

    auto* printerLabel = new QLabel("&Printer", this);
    cbPrinters = new QComboBox(this);
    cbPrinters->setObjectName("cbPrinters");
    cbPrinters->setMinimumWidth(280);
    printerLabel->setBuddy(cbPrinters);
    StatusLbl = new QLabel(this);
    StatusLbl->setObjectName("StatusLbl");
    auto* copiesLabel = new QLabel("Number of &copies:", this);
    CopiesSe = new QSpinBox(this);
    CopiesSe->setObjectName("CopiesSe");
    CopiesSe->setRange(kMinCopies, kMaxCopies);
    CopiesSe->setValue(1);
    copiesLabel->setBuddy(CopiesSe);

    const platform::DialogButtons foot =
        platform::AddDialogButtons(*this, {}, {.confirm = "BitBtn1", .cancel = "BitBtn2"});
    BitBtn1 = foot.confirm;
    BitBtn2 = foot.cancel;
    connect(BitBtn1, &QPushButton::clicked, this,
            platform::Guarded(this, &TfrmSelectPrinter::BitBtn1Click));

    auto* fields = new QGridLayout;
    fields->addWidget(printerLabel, 0, 0);
    fields->addWidget(cbPrinters, 0, 1);
    fields->addWidget(StatusLbl, 1, 1);
    fields->addWidget(copiesLabel, 2, 0);
    fields->addWidget(CopiesSe, 2, 1, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(foot.row);

    FormShow();
    // The change handler is connected after FormShow, which has already refreshed the status once.
    connect(cbPrinters, &QComboBox::currentIndexChanged, this,
            platform::Guarded(this, &TfrmSelectPrinter::cbPrintersChange));
}

int TfrmSelectPrinter::chosenPrinterIndex() const {
    return cbPrinters->currentIndex();
}

void TfrmSelectPrinter::FormShow() {
    StatusLbl->setText("Please wait...");
    // copies_ starts at 0, so the first showing offers 1 copy.
    copies_ = std::max(copies_, 1);
    CopiesSe->setValue(copies_);
    ListPrinters();
    // Lets "Please wait..." paint before the driver is asked about copies.
    QApplication::processEvents();
    cbPrintersChange();
}

void TfrmSelectPrinter::ListPrinters() {
    // The blocker keeps clear and addItem from emitting currentIndexChanged for each passing
    // index.
    const QSignalBlocker quiet(cbPrinters);
    cbPrinters->clear();
    for (const platform::PrintTarget& target : printers_) cbPrinters->addItem(target.name);
    // The stored index is kept inside the list: for example, 5 with three printers selects index
    // 2, and -1 selects 0.
    cbPrinters->setCurrentIndex(std::clamp(printerIndex_, 0, cbPrinters->count() - 1));
}

void TfrmSelectPrinter::cbPrintersChange() {
    const int index = cbPrinters->currentIndex();
    // The bounds check comes first, so that no selection reads as "no copies" without asking the
    // driver.
    const bool copying =
        index >= 0 && index < static_cast<int>(printers_.size()) &&
        platform::Printers().driverMakesCopies(printers_[static_cast<size_t>(index)]);
    StatusLbl->setText(copying ? "Printer supports multiple copies"
                               : "Printer does not supports multiple copies");
}

void TfrmSelectPrinter::BitBtn1Click() {
    if (!ChosenPrinterListed()) return;
    // An accepted choice prints all pages (0, 0). copies_ takes the spin box value only on OK, so
    // Cancel keeps the earlier count.
    firstPage_ = 0;
    lastPage_ = 0;
    copies_ = CopiesSe->value();
    accept();
}

bool TfrmSelectPrinter::ChosenPrinterListed() {
    const int index = cbPrinters->currentIndex();
    // No selection, or the PDF file, is accepted without asking the print system; only a real
    // printer is looked up by name among the current targets.
    if (index < 0 || index >= static_cast<int>(printers_.size())) return true;
    const platform::PrintTarget& chosen = printers_[static_cast<size_t>(index)];
    if (chosen.pdfFile) return true;
    std::vector<platform::PrintTarget> now = platform::CurrentTargets();
    if (platform::IsListed(chosen.name, now)) return true;
    // The printer went away while the list was shown: the list is renewed and the dialog stays
    // open, so that the user chooses again or cancels.
    const QString gone = chosen.name;
    printers_ = std::move(now);
    printerIndex_ = platform::StartingTarget(printers_);
    ListPrinters();
    cbPrintersChange();
    platform::ShowMessage(this,
                          QString("The printer \"%1\" is no longer available. Choose the printer "
                                  "to print on, or cancel.")
                              .arg(gone),
                          platform::MsgIcon::Warning);
    return false;
}

bool ExecPrinterChoice(TfrmSelectPrinter& dialog, QWidget* parent) {
    // The warning only precedes the dialog; the dialog runs either way.
    const QString missing = platform::MissingProgramPrinter(dialog.printers());
    if (!missing.isEmpty())
        platform::ShowMessage(
            parent,
            platform::PrinterGoneText(missing) + " Choose the printer to print on, or cancel.",
            platform::MsgIcon::Warning);
    return platform::Dialogs().exec(dialog) == QDialog::Accepted;
}

}  // namespace zelt
