// The zoom dialog: a time window typed in seconds or in hours, minutes and seconds, or the
// whole record by "X AutoScale". The caller fills the edits and their limits, runs the dialog
// and reads the entry back as a plain struct.
#pragma once

#include <QDialog>
#include <QPointer>

#include "model/ZoomEntry.h"

class QCheckBox;
class QFrame;
class QPushButton;

namespace zelt {
namespace platform {
class NumericEdit;
}

class TEdZoomDlgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TEdZoomDlgForm(QWidget* parent = nullptr);

    // Shows the h:m:s edits or the seconds edits and fills them from the view from .. to;
    // the hours allow the whole of recordDuration.
    void Fill(bool hms, double viewStart, double viewEnd);
    // What the dialog holds.
    ZoomEntryFields Fields() const;

    QFrame* PanelS = nullptr;
    platform::NumericEdit* MinEditS = nullptr;
    platform::NumericEdit* MaxEditS = nullptr;
    QFrame* PanelHMS = nullptr;
    platform::NumericEdit* MinEditHH = nullptr;
    platform::NumericEdit* MinEditMM = nullptr;
    platform::NumericEdit* MinEditSS = nullptr;
    platform::NumericEdit* MaxEditHH = nullptr;
    platform::NumericEdit* MaxEditMM = nullptr;
    platform::NumericEdit* MaxEditSS = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The record's duration, which "X AutoScale" puts into the edits.
    double recordDuration = 0;

  public slots:
    void OKBtnClick();
    void CheckBox1Click();
    void CheckBoxFalse();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ReportInvalidEntry(platform::NumericEdit* edit, const char* message);
    QList<platform::NumericEdit*> ShownEdits() const;

    // The view the edits were filled from, and the clocks shown for it.
    struct FilledView {
        double from = 0, to = 0;
        TimeOfDay fromClock, toClock;
    } filled_;
};

extern QPointer<TEdZoomDlgForm> EdZoomDlgForm;

}  // namespace zelt
