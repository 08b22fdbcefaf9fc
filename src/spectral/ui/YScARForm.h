// The axis-scale dialog of the autoregressive window: fixed absolute and n.u. value ranges for
// the parameter of each graph with their "Automatic" box, and the fixed frequency range with
// its own.
#pragma once

#include <QDialog>
#include <vector>

#include "spectral/ArAxisScaleEntry.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace zelt {
namespace platform {
class NumericEdit;
}

class TYScARForm : public QDialog {
    Q_OBJECT
  public:
    explicit TYScARForm(QWidget* parent = nullptr);

    QFrame* pANELasd = nullptr;  // graph 1
    QFrame* Panel1 = nullptr;    // graph 2
    QLabel *Label10 = nullptr, *Label7 = nullptr, *Label15 = nullptr, *Label2 = nullptr;
    platform::NumericEdit *AminEdit = nullptr, *AmaxEdit = nullptr, *NUAminEdit = nullptr,
                          *NUAmaxEdit = nullptr;
    platform::NumericEdit *AminEdit2 = nullptr, *AmaxEdit2 = nullptr, *NUAminEdit2 = nullptr,
                          *NUAmaxEdit2 = nullptr;
    platform::NumericEdit *minEdit = nullptr, *maxEdit = nullptr;
    QCheckBox *CheckAYauto = nullptr, *CheckXauto = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;

    // Fills the dialog; the graph-2 panel is shown only when `graph2Shown`.
    void load(const ArAxisScaleEntry& entry, bool graph2Shown);
    const ArAxisScaleEntry& entry() const { return entry_; }

  public slots:
    // Each "Automatic" box disables its edits while it is set.
    void FormCreate();

  private:
    std::vector<platform::NumericEdit*> ValueEdits() const;
    void OKBtnClick();
    bool AllAccepted();

    std::vector<QWidget*> graph2Widgets_;
    ArAxisScaleEntry entry_;
};

}  // namespace zelt
