// The histogram window: for the parameters of Graph1 and Graph2 the distribution of the beat
// values of the selected range in classes of a set width, with the fitted Gauss curve, the
// marks of mean, ± one standard deviation, mode and median, the statistics beside the charts,
// a class table over each chart, a cursor read-out, the "HISTOGRAM ANALYSIS" text export and a
// portrait report.
#pragma once

#include <array>

#include "analysis/ui/AnalysisFrame.h"
#include "statistics/HistogramDisplay.h"
#include "statistics/HistogramState.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace zelt {

namespace platform {
class ChartSeries;
}

inline constexpr const char* kHistFormCaption = "Histogram";
inline constexpr int kHistSettingsPage = 5;

class THistForm : public TAnalysisFrame {
    Q_OBJECT
  public:
    explicit THistForm(QWidget* parent = nullptr);

    // The moments of every present slot.
    void IzracunajHist();
    // Class histogram, curve, marks, labels, table and bottom axis of one graph.
    void IzberiHist(int graph, int slot);
    // Series, tables, tool buttons and menu checks from the flags; writes the flags back.
    void NarisiHist();

    // The flag of a tool button follows its state.
    void sbBarPlotClick();
    void sbLinePlotClick();
    void sbGaussPlotClick();
    void sbStatPlotClick();
    void sbTableClick();
    // The "&Graph" items.
    void Bar1Click() { GraphCommand(HistogramCommand::Bar); }
    void Line1Click() { GraphCommand(HistogramCommand::Line); }
    void Both1Click() { GraphCommand(HistogramCommand::Both); }
    void None1Click() { GraphCommand(HistogramCommand::None); }
    void GaussFit1Click() { GraphCommand(HistogramCommand::Gauss); }
    void ShowStatistics1Click() { GraphCommand(HistogramCommand::Statistics); }
    void ShowTable1Click() { GraphCommand(HistogramCommand::Table); }
    void Grid1Click() { GraphCommand(HistogramCommand::Grid); }
    // The class-interval dialog.
    void SetBarWidth1Click();
    void SpinEdit1Change(int percent);
    // The cursor line over both charts and the read-out, for a mouse position on either chart.
    void ChartMouseMove(QPoint position);

    platform::Chart* ChartHist = nullptr;  // Graph1
    platform::Chart* Chart2 = nullptr;     // Graph2
    QTableWidget* SGrid1 = nullptr;
    QTableWidget* SGrid2 = nullptr;
    QCheckBox* CheckYAuto = nullptr;  // "X AutoScale", the frame's autoscale box
    QSpinBox* SpinEdit1 = nullptr;

    // The value label of `name` ("LabelMean", "LabelMean2", ..); nullptr when there is none.
    QLabel* ValueLabel(const QString& name) const;

  protected:
    void CreationSteps() override;
    void CreationFinished() override;
    void Recompute() override;
    // "X AutoScale" (acting only while AutoScaleBoxReady is 1): the x ranges and both graphs.
    void AutoScaleChanged(bool ticked) override;
    std::optional<ChartStyleSlots> StyleSlots(int graph) const override;
    void ApplyOwnSettings() override;
    void AfterDisplaySetChange() override;
    void AfterPreferences(bool accepted) override;
    void LayOut() override;
    // The height LayOut gave the panel: both graphs' value groups.
    int ValuePanelContentHeight() const override;
    std::optional<TextExportFormat> ExportFormat() const override;
    void WriteTextExport(const std::string& path, int filterIndex) override;
    void FillReport(int report, platform::ReportLayout& layout) override;

  private:
    // The five series of a graph, by role.
    struct GraphSeries {
        platform::ChartSeries* bars = nullptr;
        platform::ChartSeries* steps = nullptr;
        platform::ChartSeries* gauss = nullptr;
        platform::ChartSeries* height = nullptr;
        platform::ChartSeries* marks = nullptr;
        platform::ChartSeries* meanMark = nullptr;  // the black mark of the mean
    };

    void BuildCharts();
    void BuildToolButtons();
    void BuildValuePanel();
    void BuildClassTables();
    void BuildGraphMenu();
    platform::Chart* ChartOf(int graph) const;
    QTableWidget* TableOf(int graph) const;
    void ToolToggle(const char* button, bool HistogramFlags::*flag);
    void GraphCommand(HistogramCommand command);
    void ApplyChartTexts(int graph);
    void ApplySeriesStyle();
    void ApplyBarWidth();
    void ApplyXRange(int graph, const HistogramXRange& range);
    void RecomputeBothGraphs(bool rescanSeries);
    // Both graphs' class histograms from the moments and medians as they stand; a grid refused
    // for too many classes is told in a message box, during creation once the window is up.
    void ShowClassHistograms();
    void DrawSeries(int graph, const HistogramGraphResult& result);
    void ApplySeriesVisibility();
    void FillClassTable(int graph, int slot);
    // Sizes the class table to its texts and rows, within the plot of its chart.
    void FitClassTable(int graph);
    // Width of the value panel: its designed width, or what its widest value needs.
    int PanelWidth() const;
    // Lays the window out again when a value has outgrown the panel.
    void WidenPanelToValues();
    // The value labels of `graph` from the slot it shows.
    void FillLabels(int graph);
    void ClearReadout();

    std::array<GraphSeries, 3> series_{};  // by graph 1..2
    bool creating_ = false;                // from the first creation step to the last
};

}  // namespace zelt
