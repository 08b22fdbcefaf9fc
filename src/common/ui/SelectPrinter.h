// The printer choice behind the Print button of the report preview and of the slide preview:
// the printer (or the PDF file), whether its driver makes copies, and the number of copies.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/PrintTargets.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zelt {

class TfrmSelectPrinter : public QDialog {
    Q_OBJECT
  public:
    // Lists `printers` with `printerIndex` chosen. Filled and ready when constructed, whether it
    // is then shown or answered by a test.
    TfrmSelectPrinter(QWidget* owner, std::vector<platform::PrintTarget> printers,
                      int printerIndex);

    QComboBox* cbPrinters = nullptr;
    QLabel* StatusLbl = nullptr;
    QSpinBox* CopiesSe = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // What OK leaves: the chosen list index (into printers(), which OK renews when the chosen
    // printer has left the print system since the list was shown), the copies and the page range
    // (0, 0: all pages).
    int chosenPrinterIndex() const;
    int copies() const { return copies_; }
    int firstPage() const { return firstPage_; }
    int lastPage() const { return lastPage_; }
    const std::vector<platform::PrintTarget>& printers() const { return printers_; }

  public slots:
    void cbPrintersChange();
    void BitBtn1Click();

  private:
    void FormShow();
    void ListPrinters();
    // False, after a warning naming it and a renewed list, when the chosen printer is no longer
    // installed.
    bool ChosenPrinterListed();

    std::vector<platform::PrintTarget> printers_;
    int printerIndex_;
    int copies_ = 0;
    int firstPage_ = 0;
    int lastPage_ = 0;
};

// Runs `dialog` modally (dialog seam); true on OK. When the printer chosen in the printer setup
// is no longer installed, a warning naming it comes first, so that the printer the dialog
// starts on is not taken for it.
bool ExecPrinterChoice(TfrmSelectPrinter& dialog, QWidget* parent);

}  // namespace zelt
