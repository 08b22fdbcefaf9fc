// The segmented statistics window: the selected range cut into time segments, each segment's
// mean and SD of Channel1 (upper chart) and Channel2 (lower chart) drawn against time, the
// indices SDANN, SDNN Index and SDASD, a read-out of the segment nearest to the mouse and a
// t-test between two segments picked with the mouse. It saves the "Segmented Statistics" text
// file and prints two reports: the charts with the indices, and the table of every segment.
#pragma once

#include <array>
#include <map>

#include "analysis/ui/AnalysisFrame.h"
#include "statistics/SegmentTTest.h"
#include "statistics/SegmentedDisplay.h"
#include "statistics/SegmentedStatistics.h"

class QFrame;
class QLabel;

namespace zelt {

namespace platform {
class ChartSeries;
}  // namespace platform

inline constexpr const char* kSegStatFormCaption = "Segmented Statistics";
inline constexpr int kSegStatSettingsPage = 3;

class TSegStatForm : public TAnalysisFrame {
    Q_OBJECT
  public:
    explicit TSegStatForm(QWidget* parent = nullptr);

    // Axis titles and scales, the t-test reset on other channels, then IzracunajGraf and
    // NarisiGraf.
    void NarisiClick();
    // Index texts and every segment series of both charts.
    void IzracunajGraf();
    // Which series show, the value range, the segment marks and the Group marks.
    void NarisiGraf();

    void Grid1Click();
    void sbValuesClick();
    void sbtTestClick();
    // The nearest segment under the mouse on chart 0 (upper) or 1 (lower), by that chart's own
    // pick points; in a mode the read-out and the circles follow it.
    void Chart2MouseMove(QPoint position, int chart = 0);
    // A pick of the two-segment test in t-test mode.
    void Chart2MouseDown(Qt::MouseButton button, QPoint position, int chart = 0);
    bool MeasurementMode() const { return measurementMode_; }
    bool TTestMode() const { return tTestMode_; }
    int NearestIndex() const { return nearest_; }
    const SegmentedStatisticsData& Data() const { return data_; }
    const SlotOutcomes& Outcomes() const { return outcomes_; }
    const SegShowFlags& ShowFlags() const { return flags_; }

    platform::Chart* ChartEBars = nullptr;  // upper chart, Channel1
    platform::Chart* Chart2 = nullptr;      // lower chart, Channel2
    QFrame* Panel13 = nullptr;

  protected:
    void CreationSteps() override;
    void Recompute() override { NarisiClick(); }
    void AutoScaleChanged(bool ticked) override;
    std::optional<ChartStyleSlots> StyleSlots(int graph) const override;
    void ApplyOwnSettings() override;
    void AfterDisplaySetChange() override { NarisiGraf(); }
    void AfterPreferences(bool) override { NarisiGraf(); }
    void LayOut() override;
    // The value rows and the t-test panel as built (it is stretched to the panel's bottom).
    int ValuePanelContentHeight() const override;
    std::optional<TextExportFormat> ExportFormat() const override;
    void WriteTextExport(const std::string& path, int filterIndex) override;
    void FillReport(int report, platform::ReportLayout& layout) override;
    void BeforeLeaving() override;

  public:
    // A row of the value panel: its caption and the value labels of the upper and the lower
    // chart.
    struct ValueRow {
        const char* caption;
        const char* upper;
        const char* lower;
    };

  private:
    // The series of one chart, by role.
    struct ChartSeriesSet {
        platform::ChartSeries* source = nullptr;
        platform::ChartSeries* meanPlusSD = nullptr;
        platform::ChartSeries* meanPlusMinusSD = nullptr;
        platform::ChartSeries* mean = nullptr;
        platform::ChartSeries* sd = nullptr;
        platform::ChartSeries* marks = nullptr;
        platform::ChartSeries* picks = nullptr;
        platform::ChartSeries* groups = nullptr;  // upper chart only
    };

    void BuildCharts();
    void BuildPanel3();
    void BuildPanel13();
    // Widens the value columns of both panels to their widest value; returns the width the
    // value panel needs.
    int SpreadValueColumns();
    // Spreads the value columns, and lays the window out again when the panel's width changes.
    void FitValueColumns();
    // Where the t-test panel starts: over the indices below the read-out.
    int Panel13Top() const;
    int panel13Height_ = 0;  // as built
    void BuildToolButtons();
    void BuildShowMenu();
    DisplayFlag FlagOf(const SegShowEntry& entry);
    QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text);
    // The caption and the two value labels of `row` at `top`.
    std::array<QLabel*, 3> AddValueRow(QWidget* panel, const ValueRow& row, int top);

    platform::Chart* ChartOf(int chart) const { return chart == 0 ? ChartEBars : Chart2; }
    int NearestSegment(int chart, QPoint position) const;
    int32_t ChannelOf(int chart) const { return chart == 0 ? Var.Channel1 : Var.Channel2; }
    DisplaySet& ActiveSetForWriting();
    double X(double seconds) const;

    void ApplySeriesLooks();
    void ApplyAxes(int chart);
    void FillSeries(int chart);
    void FillPickPoints();
    void DrawChart(int chart);
    void DrawSegmentMarks(int chart, double top);
    void DrawGroupMarks(double y);
    void ShowFlagControls();
    void ShowIndexTexts();
    void ShowTTestValues();
    void ResetTTestTexts();
    void ShowReadout(int segment);
    void ShowNearestCircles();
    void ShowReadoutLabels(bool shown);
    void SetMode(bool& mode, bool on, const char* otherModeButton);
    void ShowPickedSegment(PickButton button, int segment);

    SlotOutcomes outcomes_;
    SegmentedStatisticsData data_;
    SegShowFlags flags_{};
    bool drawingEnabled_ = false;
    bool measurementMode_ = false;
    bool tTestMode_ = false;
    bool savedSourceFlag_ = false;
    bool closingWithClose_ = false;
    int nearest_ = -1;
    std::array<ChartSeriesSet, 2> series_{};
    std::map<QString, QLabel*> labels_;
    std::vector<QWidget*> readoutCaptions_;
    std::vector<QLabel*> readoutValues_;
};

}  // namespace zelt
