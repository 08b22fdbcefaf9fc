// The FFT spectrum window: the amplitude, RMS or power spectrum of the selected range for the
// parameters of both graphs, with bars, line, smoothed curve and band areas, the floating band
// tables, the LF/HF ratios and "CCV" values, the cursor read-out, the axis-scale, band-limit
// and index dialogs, the three text-export layouts and the A4 and Letter reports.
#pragma once

#include <QPoint>
#include <array>

#include "spectral/ui/SpectralWindow.h"

class QComboBox;

namespace zelt {

class TFFTAnForm : public TSpectralWindow {
    Q_OBJECT
  public:
    explicit TFFTAnForm(QWidget* parent = nullptr);

    void GrafAxe() override;

    // The FFT window's own display commands; each recomputes both graphs.
    void SetSpectrumType(int type);
    void SetWindowIndex(int index);
    void SetBarsAndLine(bool bars, bool line);
    void SetSmoothed(bool smoothed);
    void SetAreaSource(int source);
    void YAxisScaleClick();
    void AutoScaleBoxClick(int type, bool checked);
    // The read-out at a mouse position over the upper chart, in its pixels.
    void ChartFFTMouseMove(QPoint position) { ChartMouseMove(*ChartFFT, position); }

    platform::Chart* ChartFFT = nullptr;
    QAbstractButton *sbA = nullptr, *sbR = nullptr, *sbP = nullptr;
    QAbstractButton *sbBarPlot = nullptr, *sbLinePlot = nullptr, *sbSmootPlot = nullptr,
                    *sbRes = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr, *CheckBox1 = nullptr, *CheckYAuto = nullptr;
    QLabel *freqLabel = nullptr, *SpectrumLabel = nullptr, *SmoothLabel = nullptr,
           *SpectrumLabel2 = nullptr, *SmoothLabel2 = nullptr;
    QLabel *Label7 = nullptr, *Label9 = nullptr, *Label3 = nullptr, *Label8 = nullptr;

  protected:
    SpectralViewState& View() const override;
    int& IndexValue() const override;
    void ReadCommonSet() override;
    void ShowState() override;
    void ShowReadout(double x) override;
    void ComputeGraph(int graph) override;
    void FillSeries(int graph) override;
    void ShowTexts() override;
    GraphBands BandsOf(int graph) const override;
    void ApplyOwnSeriesLooks(const DisplaySet& set) override;
    void CreationSteps() override;
    void Recompute() override;
    // Both graphs are drawn again after the settings page closed, OK or Cancel.
    void AfterPreferences(bool) override { AfterDisplaySetChange(); }
    void WriteTextExport(const std::string& path, int filterIndex) override;
    void FillReport(int report, platform::ReportLayout& layout) override;

  private:
    // The bars and the smoothed curve beside the line.
    struct OwnSeries {
        platform::ChartSeries* bars = nullptr;
        platform::ChartSeries* smooth = nullptr;
    };

    void BuildTools();
    void BuildPanel3();
    void BuildMenus();
    void SetAutoScaleBoxes();

    std::array<OwnSeries, 3> own_{};
    std::array<QAction*, 12> windowItems_{};
};

}  // namespace zelt
