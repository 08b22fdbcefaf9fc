// The "Set Class Interval" dialog: the class width of the parameter of each graph.
#pragma once

#include <QDialog>

#include "statistics/ClassIntervalEntry.h"

class QLabel;
class QPushButton;

namespace zelt {
namespace platform {
class NumericEdit;
}

class TBarDlgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TBarDlgForm(QWidget* parent = nullptr);

    QLabel* Label5 = nullptr;  // Graph1: long name
    QLabel* Label3 = nullptr;  // Graph1: "Width [unit] :"
    platform::NumericEdit* BarEdit = nullptr;
    QLabel* Label2 = nullptr;  // Graph2
    QLabel* Label1 = nullptr;
    platform::NumericEdit* BarEdit2 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Fills the labels and edits; `ranges` are the x ranges the widths are checked against.
    void load(const ClassIntervalDialogTexts& texts, const ClassIntervalRanges& ranges);
    // The widths accepted by OK.
    const ClassIntervalEntry& entry() const { return entry_; }

  public slots:
    // A beep, "Invalid entry!", then the focus on BarEdit.
    void BarEditInvalidEntry();

  private:
    void OKBtnClick();

    ClassIntervalRanges ranges_;
    ClassIntervalEntry entry_;
};

}  // namespace zelt
