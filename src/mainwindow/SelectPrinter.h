// The printer choice behind the preview's Print button: the printer (or the PDF file on a
// machine without a printer), whether its driver makes copies, and the number of copies.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zelt {

namespace platform {
class ReportPrinter;
}

class TfrmSelectPrinter : public QDialog {
    Q_OBJECT
  public:
    // Filled and ready when constructed, whether it is then shown or answered by a test.
    TfrmSelectPrinter(QWidget* owner, platform::ReportPrinter& printer, int printerIndex);

    QComboBox* cbPrinters = nullptr;
    QLabel* StatusLbl = nullptr;
    QSpinBox* CopiesSe = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // What OK leaves: the chosen list index, the copies and the page range (0, 0: all pages).
    int chosenPrinterIndex() const;
    int copies() const { return copies_; }
    int firstPage() const { return firstPage_; }
    int lastPage() const { return lastPage_; }

  public slots:
    void cbPrintersChange();
    void BitBtn1Click();

  private:
    void FormShow();

    platform::ReportPrinter& printer_;
    int printerIndex_;
    int copies_ = 0;
    int firstPage_ = 0;
    int lastPage_ = 0;
};

}  // namespace zelt
