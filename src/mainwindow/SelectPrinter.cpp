/*
 * A printer choice dialog that works directly on a ReportPrinter. It has a combo box of the
 * printer's targets, a status line saying whether the selected printer can make multiple copies,
 * and a copies spin box. The constructor fills the fields through FormShow before it connects the
 * combo box. cbPrintersChange tests the selected printer by briefly switching the ReportPrinter's
 * index and copies, then restoring both. OK stores the copies, zeroes the page range members and
 * accepts.
 */
#include "mainwindow/SelectPrinter.h"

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

#include "common/CopiesPlan.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/ReportPrinter.h"

namespace zelt {

TfrmSelectPrinter::TfrmSelectPrinter(QWidget* owner, platform::ReportPrinter& printer,
                                     int printerIndex)
    : QDialog(owner), printer_(printer), printerIndex_(printerIndex) {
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
    // Copies are limited to kMinCopies..kMaxCopies from CopiesPlan.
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

    // Called before the combo box signal is connected. The status line is set here by the explicit
    // cbPrintersChange call.
    FormShow();
    connect(cbPrinters, &QComboBox::currentIndexChanged, this,
            platform::Guarded(this, &TfrmSelectPrinter::cbPrintersChange));
}

int TfrmSelectPrinter::chosenPrinterIndex() const {
    // An index into the combo box's list; -1 if nothing is selected.
    return cbPrinters->currentIndex();
}

void TfrmSelectPrinter::FormShow() {
    StatusLbl->setText("Please wait...");
    // Copies are at least 1.
    copies_ = std::max(copies_, 1);
    CopiesSe->setValue(copies_);
    {
        // While the blocker lives, clearing, filling and selecting do not emit
        // currentIndexChanged.
        const QSignalBlocker quiet(cbPrinters);
        cbPrinters->clear();
        for (const platform::PrintTarget& target : printer_.printers())
            cbPrinters->addItem(target.name);
        // Out-of-range indices are pulled into the list: index 7 with three printers selects 2,
        // and -1 selects 0.
        cbPrinters->setCurrentIndex(std::clamp(printerIndex_, 0, cbPrinters->count() - 1));
    }
    // Lets "Please wait..." be shown before the printer is tested.
    QApplication::processEvents();
    cbPrintersChange();
}

void TfrmSelectPrinter::cbPrintersChange() {
    // The printer's own settings are saved so that the test leaves it as it was.
    const int keptIndex = printer_.printerIndex();
    const int keptCopies = printer_.requestedCopies();
    printer_.setPrinterIndex(cbPrinters->currentIndex());
    // Asks for two copies: a printer that reports fewer cannot make multiple copies.
    printer_.setCopies(2);
    StatusLbl->setText(printer_.copies() < 2 ? "Printer does not supports multiple copies"
                                             : "Printer supports multiple copies");
    // Copies are restored while the tested printer is still selected, then the index is restored.
    printer_.setCopies(keptCopies);
    printer_.setPrinterIndex(keptIndex);
}

void TfrmSelectPrinter::BitBtn1Click() {
    // The page range members are reset to 0 on every OK.
    firstPage_ = 0;
    lastPage_ = 0;
    copies_ = CopiesSe->value();
    accept();
}

}  // namespace zelt
