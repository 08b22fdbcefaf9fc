// The "Y Axis Scale" dialog: the fixed Y range of the parameter of each graph and the
// automatic-scale box.
#pragma once

#include <QDialog>

#include "model/YScaleEntry.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace zelt {
namespace platform {
class NumericEdit;
}

class TYscDlgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TYscDlgForm(QWidget* parent = nullptr);

    QFrame* Panel2 = nullptr;  // Graph1, sky blue
    QFrame* Panel1 = nullptr;
    QLabel* Label3 = nullptr;
    platform::NumericEdit* minEdit = nullptr;
    platform::NumericEdit* maxEdit = nullptr;
    QFrame* Panel5 = nullptr;  // Graph2, money green
    QFrame* pANELfREQ = nullptr;
    QLabel* Label5 = nullptr;
    platform::NumericEdit* minEdit4 = nullptr;
    platform::NumericEdit* maxEdit4 = nullptr;
    QCheckBox* CheckYAuto = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Fills the dialog: the four edits (0 decimals; maxima 1..10000, minima 0..10000), the
    // automatic box, the two parameter titles; the Graph2 panels only when `graph2Shown`.
    void load(const YScaleEntry& entry, const QString& graph1Title, const QString& graph2Title,
              bool graph2Shown);
    // The entry accepted by OK.
    const YScaleEntry& entry() const { return entry_; }

  public slots:
    // Enables the edits of Graph1 and Label5 and applies the automatic box (on activation).
    void FormCreate();
    // Disables the four edits on the menu-bar colour while the automatic box is checked.
    void Check();
    void maxEdit4InvalidEntry();
    void minEdit4InvalidEntry();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void OKBtnClick();
    YScaleTexts texts() const;

    YScaleEntry entry_;
};

}  // namespace zelt
