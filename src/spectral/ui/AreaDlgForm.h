// The band-limit dialog of both spectrum windows: from and to limits of the five frequency
// bands with their "Enabled" boxes, and the lower limit of the n.u. reference.
#pragma once

#include <QDialog>
#include <array>

#include "spectral/BandLimitEntry.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zelt {
namespace platform {
class NumericEdit;
}

class TAreaDlgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAreaDlgForm(QWidget* parent = nullptr);

    // Index 1..5: ULF, VLF, LF, HF, VHF (f0.. f4 in the edit names).
    std::array<QGroupBox*, BandCount + 1> groups{};
    std::array<platform::NumericEdit*, BandCount + 1> minEdits{}, maxEdits{};
    std::array<QCheckBox*, BandCount + 1> checks{};
    platform::NumericEdit* VLFEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Fills every field and applies the boxes to the edits.
    void load(const BandLimitEntry& entry);
    // The fields as accepted by OK.
    const BandLimitEntry& entry() const { return entry_; }

  public slots:
    // Enables the edits of a band whose box is checked (window colour), disables the others
    // (button-face colour).
    void FormCreate();

  private:
    void OKBtnClick();
    void InvalidEntry(platform::NumericEdit* edit, const char* message);

    BandLimitEntry entry_;
};

// The index / model-order dialog: one whole number from 1 to 100. Its caller sets the caption
// and the label each time.
class TSmDlgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSmDlgForm(QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;
    platform::NumericEdit* IndexEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void load(const QString& caption, const QString& label, int value);
    int value() const { return value_; }

  public slots:
    void EditInvalidEntry();

  private:
    void OKBtnClick();

    int value_ = 1;
};

}  // namespace zelt
