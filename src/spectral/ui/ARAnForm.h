// The autoregressive spectrum window: the Burg spectra of the selected range for the
// parameters of both graphs as lines with optional band areas, the floating band tables, the
// LF/HF ratios and "CCV" values, the cursor read-out, the model order, the axis-scale,
// band-limit and order dialogs, the three text-export layouts and the A4 and Letter reports.
#pragma once

#include <array>

#include "analysis/ui/AnalysisFrame.h"
#include "spectral/BandPowers.h"
#include "spectral/ui/SpectralWindowParts.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace zelt {

namespace platform {
class ChartSeries;
}

class TARAnForm : public TAnalysisFrame {
    Q_OBJECT
  public:
    explicit TARAnForm(QWidget* parent = nullptr);

    // Computes and draws graph 1 or 2.
    void NarisiFFT(int graph);
    // Axis ranges and grid lines of both charts.
    void GrafAxe();

    // The display commands; each recomputes both graphs.
    void SetNormalized(bool normalized);
    void SetShowAreas(bool shown);
    void Grid1Click();
    void Results1Click();
    void SpinEdit1Change(int value);
    void SeyIndex1Click();
    void AreaLimitsClick();
    void YAxisScaleClick();
    // Shows or hides the band tables without recomputing.
    void sbResultsClick();
    // Slot 71 from the box, then the axes.
    void CheckYAutoClick(bool checked);
    // The read-out at a mouse position of either chart (in the upper chart's coordinates).
    void ChartARMouseMove(QPoint position);

    platform::Chart* ChartAR = nullptr;
    platform::Chart* Chart2 = nullptr;
    std::array<QTableWidget*, 3> grids{};  // 1 ARStringGrid, 2 ARStringGrid2
    QAbstractButton *sbAreaPlot = nullptr, *SpeedButton9 = nullptr, *sbNU = nullptr,
                    *sbResults = nullptr, *sbYscale = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QCheckBox* CheckYAuto = nullptr;
    QLabel *freqlabel = nullptr, *spectrumlabel = nullptr, *spectrumlabel2 = nullptr;
    QLabel *Label8 = nullptr, *Label3 = nullptr;
    QLabel* orderLabel = nullptr;  // the order the fits used
    std::array<RatioLabels, 3> ratioLabels{};

  protected:
    void CreationSteps() override;
    void CreationFinished() override;
    void Recompute() override;
    std::optional<ChartStyleSlots> StyleSlots(int graph) const override;
    void ApplyOwnSettings() override;
    void AfterDisplaySetChange() override;
    void AfterPreferences(bool accepted) override;
    void FillPreferencesPage(TDesktopForm& settings) override;
    void LayOut() override;
    std::optional<TextExportFormat> ExportFormat() const override;
    void WriteTextExport(const std::string& path, int filterIndex) override;
    void FillReport(int report, platform::ReportLayout& layout) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct GraphSeries {
        platform::ChartSeries* line = nullptr;
        std::array<platform::ChartSeries*, BandCount + 1> areas{};
    };

    void BuildCharts();
    void BuildTools();
    void BuildPanel3();
    void BuildMenus();
    void RedrawBoth();
    void ShowState();
    void ShowOrder();
    void FillSeries(int graph);
    void ShowTexts();
    void ShowTables();
    void PlaceTables();
    void AlignCharts();
    void ApplySeriesLooks();
    void ClearReadout();
    void DrawCross(QPoint position);
    void EraseCross();

    std::array<GraphSeries, 3> series_{};
    bool showingState_ = false;  // the controls are being set from the state
    BandGridDrag drag_;
    // A table the user put aside stays there until the next resize centres both again.
    bool tablesMoved_ = false;
};

}  // namespace zelt
