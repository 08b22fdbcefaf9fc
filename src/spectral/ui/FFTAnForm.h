// The FFT spectrum window: the amplitude, RMS or power spectrum of the selected range for the
// parameters of both graphs, with bars, line, smoothed curve and band areas, the floating band
// tables, the LF/HF ratios and "CCV" values, the cursor read-out, the axis-scale, band-limit
// and index dialogs, the three text-export layouts and the A4 and Letter reports.
#pragma once

#include <QPoint>
#include <array>

#include "analysis/ui/AnalysisFrame.h"
#include "spectral/BandPowers.h"
#include "spectral/ui/SpectralWindowParts.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace zelt {

namespace platform {
class ChartSeries;
}

class TFFTAnForm : public TAnalysisFrame {
    Q_OBJECT
  public:
    explicit TFFTAnForm(QWidget* parent = nullptr);

    // Computes and draws graph 1 or 2.
    void NarisiFFT(int graph);
    // Axis ranges and grid lines of both charts.
    void GrafAxe();

    // The display commands; each recomputes both graphs.
    void SetSpectrumType(int type);
    void SetWindowIndex(int index);
    void SetBarsAndLine(bool bars, bool line);
    void SetNormalized(bool normalized);
    void SetSmoothed(bool smoothed);
    void SetShowAreas(bool shown);
    void SetAreaSource(int source);
    void Grid1Click();
    void Results1Click();
    void sbResClick();
    void SpinEdit1Change(int value);
    void SeyIndex1Click();
    void AreaLimitsClick();
    void YAxisScaleClick();
    void AutoScaleBoxClick(int type, bool checked);
    // The read-out at a mouse position of either chart (in the upper chart's coordinates).
    void ChartFFTMouseMove(QPoint position);

    platform::Chart* ChartFFT = nullptr;
    platform::Chart* Chart2 = nullptr;
    std::array<QTableWidget*, 3> grids{};  // 1 FFTStringGrid, 2 FFTStringGrid2
    QAbstractButton *sbA = nullptr, *sbR = nullptr, *sbP = nullptr;
    QAbstractButton *sbBarPlot = nullptr, *sbLinePlot = nullptr, *sbAreaPlot = nullptr,
                    *sbSmootPlot = nullptr, *sbNU = nullptr, *sbRes = nullptr, *sbYscale = nullptr,
                    *SpeedButton9 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr, *CheckBox1 = nullptr, *CheckYAuto = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel *freqLabel = nullptr, *SpectrumLabel = nullptr, *SmoothLabel = nullptr,
           *SpectrumLabel2 = nullptr, *SmoothLabel2 = nullptr;
    QLabel *Label7 = nullptr, *Label9 = nullptr, *Label3 = nullptr, *Label8 = nullptr;
    std::array<RatioLabels, 3> ratioLabels{};

  protected:
    void CreationSteps() override;
    void CreationFinished() override;
    void Recompute() override;
    std::optional<ChartStyleSlots> StyleSlots(int graph) const override;
    void ApplyOwnSettings() override;
    void AfterDisplaySetChange() override;
    // Both graphs are drawn again after the settings page closed, OK or Cancel.
    void AfterPreferences(bool) override { AfterDisplaySetChange(); }
    void LayOut() override;
    std::optional<TextExportFormat> ExportFormat() const override;
    void WriteTextExport(const std::string& path, int filterIndex) override;
    void FillReport(int report, platform::ReportLayout& layout) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct GraphSeries {
        platform::ChartSeries* bars = nullptr;
        platform::ChartSeries* line = nullptr;
        platform::ChartSeries* smooth = nullptr;
        std::array<platform::ChartSeries*, BandCount + 1> areas{};
    };

    void BuildCharts();
    void BuildTools();
    void BuildPanel3();
    void BuildMenus();
    void RedrawBoth();
    void ShowState();
    void FillSeries(int graph);
    void ShowTexts();
    void ShowTable(int graph);
    // Centres both band tables on their charts.
    void PlaceTables();
    void AlignCharts();
    void ApplySeriesLooks();
    void ClearReadout();
    void SetAutoScaleBoxes();
    void DrawCross(QPoint position);
    void EraseCross();

    std::array<GraphSeries, 3> series_{};
    std::array<QAction*, 12> windowItems_{};
    bool showingState_ = false;  // the controls are being set from the state
    BandGridDrag drag_;
    // A table the user took hold of stays where it was put until the window is laid out again.
    std::array<bool, 3> gridMoved_{};
};

}  // namespace zelt
