// The trend window: least-squares lines of the two shown parameters against beat time over the
// whole record, the selected range and every time segment, drawn with the resampled parameter
// and read out beside the charts; measurement mode reads the segment under the mouse. The text
// export lists every coefficient; a graphs report and a coefficient-table report print them.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/ui/AnalysisFrame.h"
#include "statistics/TrendChartData.h"
#include "statistics/TrendDisplay.h"
#include "statistics/TrendTexts.h"

class QCheckBox;
class QLabel;

namespace zelt {

namespace platform {
class ChartSeries;
}  // namespace platform

class TTrendForm : public TAnalysisFrame {
    Q_OBJECT
  public:
    explicit TTrendForm(QWidget* parent = nullptr);

    // Parameter change: Source visible, axis titles, then DefinirajSerije and NarisiTrend.
    void NarisiClick();
    // Every series' data and every fit, with the hourglass.
    void DefinirajSerije();
    // Lines, labels, visibility and axes from the fits and the display flags.
    void NarisiTrend();
    void sbValuesClick();
    // The coefficients of the segment whose centre mark is nearest to `position` (pixels of
    // either chart).
    void Chart2MouseMove(QPoint position);

    const TrendDisplayFlags& Flags() const { return flags_; }
    bool TrendMeasureMode() const { return measureMode_; }
    int SelectedSegment() const { return selectedSegment_; }
    const TrendData& Data() const { return data_; }

    platform::Chart* ChartTrend = nullptr;  // Graph1
    platform::Chart* Chart2 = nullptr;      // Graph2
    QCheckBox* CheckYAuto = nullptr;

  protected:
    void CreationSteps() override;
    void Recompute() override { NarisiClick(); }
    void AutoScaleChanged(bool) override;
    std::optional<ChartStyleSlots> StyleSlots(int graph) const override;
    void ApplyOwnSettings() override;
    // The trend window redraws both graphs after its settings page, also after Cancel.
    void AfterPreferences(bool) override { NarisiTrend(); }
    std::optional<TextExportFormat> ExportFormat() const override;
    void WriteTextExport(const std::string& path, int filterIndex) override;
    void FillReport(int report, platform::ReportLayout& layout) override;

  private:
    // The series of one chart, by role.
    struct GraphSeries {
        platform::ChartSeries* source = nullptr;
        platform::ChartSeries* whole = nullptr;
        platform::ChartSeries* range = nullptr;
        platform::ChartSeries* segments = nullptr;
        platform::ChartSeries* marks = nullptr;
        platform::ChartSeries* timeSegments = nullptr;
    };

    void BuildCharts();
    void BuildToggles();
    void BuildPanel();
    void OrderPrintItems();
    void ApplyAxes(int graph);
    void ApplySeriesColours();
    void ShowFlags();
    void ShowPanelTexts();
    // Widens the value panel's columns to their widest value, and lays the window out again when
    // that changes the panel's width.
    void FitPanel();
    void ShowLines(int graph);
    void ShowMarks();
    void ShowSelectedCircles();
    void ApplyValueAxes();
    void ShowZoomAvailability();
    void ShowMeasurementFlags();
    QStringList MeasurementLockedCommands() const;
    DisplayFlag FlagOf(const TrendToggleInfo& info);
    platform::Chart& Chart(int graph) const { return graph == 2 ? *Chart2 : *ChartTrend; }
    GraphSeries& Series(int graph) { return series_[graph == 2 ? 1 : 0]; }
    // The extremes of the graph's Source as DefinirajSerije found them, for the value axis.
    TrendSource SourceExtent(int graph) const;
    double TimeX(double seconds) const;

    std::array<GraphSeries, 2> series_;
    std::array<std::pair<double, double>, 2> sourceExtents_{};
    TrendDisplayFlags flags_;
    bool measureMode_ = false;
    TrendMeasureHold measureHold_;
    int selectedSegment_ = -1;
    TrendData data_;
    std::map<std::string, QLabel*> valueLabels_;
    std::vector<QWidget*> rangeCaptions_;
    std::vector<QWidget*> segmentCaptions_;
};

}  // namespace zelt
