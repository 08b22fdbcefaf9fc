// The Poincare plot window: for each of the two chosen parameters every beat value against the
// next one on a square chart, with the line of identity, the SD half-axes, the cross line and
// the SD ellipse, the indices of the cloud in value labels below, a cross cursor with its
// read-out, the text export in three layouts and the A4 or Letter report.
#pragma once

#include <QList>
#include <algorithm>
#include <array>

#include "analysis/ui/AnalysisFrame.h"
#include "statistics/PoincareAnalysis.h"
#include "statistics/PoincareDisplay.h"
#include "statistics/PoincareLayout.h"

class QCheckBox;
class QFrame;
class QLabel;
class QSpinBox;

namespace zelt {

namespace platform {
class ChartSeries;
class PanelScrollArea;
class WrappingLabel;
}  // namespace platform

class TScatForm : public TAnalysisFrame {
    Q_OBJECT
  public:
    explicit TScatForm(QWidget* parent = nullptr);

    // Computes and fills both graphs from the model (the tail of Gumbi).
    void NafilajSerije(int graph);
    // Captions, show flags, axis ranges and series visibility: every redraw.
    void NarisiGraf();

    // The point size of both point series; CommonSet slot 90 keeps it.
    void SpinEdit1Change(int value);

    // The cross cursor and read-out of graph 1 (ChartScat) or 2 (Chart2) at `position`.
    void ChartMouseMove(int graph, QPoint position);

    const PoincareAnalysis& Analysis() const { return analysis_; }

    platform::Chart* ChartScat = nullptr;
    platform::Chart* Chart2 = nullptr;
    QFrame* Panel4 = nullptr;     // the charts
    QFrame* PanelScat = nullptr;  // the value labels of both graphs, in a scroll area
    QSpinBox* SpinEdit1 = nullptr;
    QCheckBox* CheckSGAuto = nullptr;  // the frame's autoscale box

  protected:
    void Recompute() override;
    void AutoScaleChanged(bool ticked) override;
    std::optional<ChartStyleSlots> StyleSlots(int graph) const override;
    void ApplyOwnSettings() override;
    void AfterDisplaySetChange() override;
    void AfterPreferences(bool accepted) override;
    void LayOut() override;
    std::optional<TextExportFormat> ExportFormat() const override;
    void WriteTextExport(const std::string& path, int filterIndex) override;
    void FillReport(int report, platform::ReportLayout& layout) override;

  private:
    struct GraphSeries {
        platform::ChartSeries* points = nullptr;
        platform::ChartSeries* identity = nullptr;
        platform::ChartSeries* cross = nullptr;
        platform::ChartSeries* sd1 = nullptr;
        platform::ChartSeries* sd2 = nullptr;
        // Upper half falling and rising in x, lower half rising and falling.
        std::array<platform::ChartSeries*, 4> ellipse{};
    };

    void BuildCharts();
    void BuildValuePanels();
    void BuildToolControls();
    void BuildShowMenu();
    void BindShowFlags();
    void AdoptButtonPanelNames();
    void ShowValueCaptions(int graph);
    void ApplySeriesLooks();
    // The show flags with their buttons, items and CommonSet slots.
    std::vector<DisplayFlag> ShowFlagCommands();
    void ApplyAxes(int graph);
    void ApplyPointSize();
    platform::Chart* ChartOf(int graph) const;
    QLabel* Label(const QString& name) const;

    PoincareAnalysis analysis_;
    PoincareShowFlags flags_;
    int pointSize_ = kMinPointSize;
    std::array<GraphSeries, 2> series_;
    // Height of a value panel (0 or 1) at this width: its designed height, or what wrapped
    // values need.
    int ValuePanelHeight(std::size_t panel, int width) const;
    // Lays the window out again when the values need taller panels or wider columns (or, with
    // `shrink`, less than the panels have).
    void FitValuePanels(bool shrink);
    // The value labels of panel 0 or 1.
    QList<platform::WrappingLabel*> Values(std::size_t panel) const;
    // A value of panel 0 or 1 needs a wider column than it has (or, with `shrink`, a narrower).
    bool ValueColumnsChanged(std::size_t panel, bool shrink) const;
    // Gives the values of panel 0 or 1 what `width` leaves beside the captions, and each value
    // at least its own width; returns the width the panel needs to show every caption and value
    // whole (`width`, or more).
    int FitValueColumns(std::size_t panel, int width);
    // Where the two value panels stand in PanelScat, and their sizes.
    struct ValuePlaces {
        int graph2Left = 0;
        std::array<int, 2> widths{};
        std::array<int, 2> heights{};
        int Width() const { return graph2Left + widths[1]; }
        int Height() const { return std::max(heights[0], heights[1]); }
    };
    // The value panels' places when PanelScat is `width` wide.
    ValuePlaces PlaceValues(const PoincareLayout& layout, int width);

    std::array<QFrame*, 2> valuePanels_{};
    std::array<int, 2> valueWidths_{};  // the least width of a value column of each panel
    platform::PanelScrollArea* valueArea_ = nullptr;  // holds PanelScat
};

}  // namespace zelt
