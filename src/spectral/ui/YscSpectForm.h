// The axis-scale dialog of the FFT window: fixed value ranges of the amplitude, RMS and power
// spectra in absolute and normalised units for the parameter of each graph, their "Automatic"
// boxes, and the fixed frequency range.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "spectral/FftAxisScaleEntry.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace zelt {
namespace platform {
class NumericEdit;
}

class TYscSpectForm : public QDialog {
    Q_OBJECT
  public:
    explicit TYscSpectForm(QWidget* parent = nullptr);

    // The edits of one graph panel, index 1..3 by spectrum type.
    struct GraphEdits {
        std::array<platform::NumericEdit*, 4> absMin{}, absMax{}, nuMin{}, nuMax{};
    };

    QLabel* Label2 = nullptr;                // amplitude unit
    QLabel* Label12 = nullptr;               // RMS unit
    QLabel* Label21 = nullptr;               // power unit
    std::array<QCheckBox*, 4> typeChecks{};  // CheckAYAuto, CheckRYauto, CheckPYAuto
    QCheckBox* CheckXauto = nullptr;
    platform::NumericEdit* minEdit = nullptr;
    platform::NumericEdit* maxEdit = nullptr;
    QFrame* PanelZgGr = nullptr;
    QFrame* PanelSpGr = nullptr;
    QLabel* ZgGr = nullptr;
    QLabel* SpGr = nullptr;
    GraphEdits graph1, graph2;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Fills the dialog; the graph-2 panel is shown only when `graph2Shown`.
    void load(const FftAxisScaleEntry& entry, bool graph2Shown);
    const FftAxisScaleEntry& entry() const { return entry_; }

  public slots:
    // The six edits of a spectrum type are enabled exactly when its box is not checked, the
    // frequency edits when CheckXauto is not.
    void FormCreate();
    void minEditInvalidEntry();
    void maxEditInvalidEntry();

  private:
    void BuildTypeRows(QGridLayout& grid);
    void BuildGraphPanel(QGridLayout& grid, int column, const char* panelName, const char* suffix,
                         QFrame*& panel, QLabel*& caption, GraphEdits& edits);
    void OKBtnClick();
    bool AllAccepted();

    std::vector<QWidget*> graph2Widgets_;
    FftAxisScaleEntry entry_;
};

}  // namespace zelt
