// The autoregressive spectrum window: the Burg spectra of the selected range for the
// parameters of both graphs as lines with optional band areas, the floating band tables, the
// LF/HF ratios and "CCV" values, the cursor read-out, the model order, the axis-scale,
// band-limit and order dialogs, the three text-export layouts and the A4 and Letter reports.
#pragma once

#include <QPoint>

#include "spectral/ui/SpectralWindow.h"

namespace zelt {

class TARAnForm : public TSpectralWindow {
    Q_OBJECT
  public:
    explicit TARAnForm(QWidget* parent = nullptr);

    void GrafAxe() override;

    void YAxisScaleClick();
    // Slot 71 from the box, then the axes.
    void CheckYAutoClick(bool checked);
    // The read-out at a mouse position over the upper chart, in its pixels.
    void ChartARMouseMove(QPoint position) { ChartMouseMove(*ChartAR, position); }

    platform::Chart* ChartAR = nullptr;
    QAbstractButton* sbResults = nullptr;
    QCheckBox* CheckYAuto = nullptr;
    QLabel *freqlabel = nullptr, *spectrumlabel = nullptr, *spectrumlabel2 = nullptr;
    QLabel *Label8 = nullptr, *Label3 = nullptr;
    QLabel* orderLabel = nullptr;  // the order the fits used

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
    void Recompute() override;
    void AfterPreferences(bool accepted) override;
    void FillPreferencesPage(TDesktopForm& settings) override;
    void WriteTextExport(const std::string& path, int filterIndex) override;
    void FillReport(int report, platform::ReportLayout& layout) override;

  private:
    void BuildTools();
    void BuildPanel3();
    void BuildMenus();
    // The value autoscale box follows slot 71.
    void ShowYAutoBox();
};

}  // namespace zelt
