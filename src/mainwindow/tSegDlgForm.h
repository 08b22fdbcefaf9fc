// The "Set Time Segment" dialog: the segment length in whole seconds.
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace zelt {
namespace platform {
class NumericEdit;
}

class TtSegDlgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TtSegDlgForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    platform::NumericEdit* tsegEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // tsegEdit := length, 0 decimals, limits 1..10000.
    void setLength(int32_t length);
    // The length accepted by OK.
    int32_t length() const { return length_; }

  public slots:
    void tsegEditInvalidEntry();

  private:
    void OKBtnClick();

    int32_t length_ = 0;
};

}  // namespace zelt
