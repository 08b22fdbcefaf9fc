// The import preview of a Finometer file: the first lines of the file and the header offset.
#pragma once

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QLabel;
class QPushButton;

namespace zelt {
namespace platform {
class NumericEdit;
}

class TTXTFileDlgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTXTFileDlgForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    platform::NumericEdit* HeaderEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  public slots:
    void OffsetEditInvalidEntry();

  private:
    void OKBtnClick();
};

extern QPointer<TTXTFileDlgForm> TXTFileDlgForm;

}  // namespace zelt
