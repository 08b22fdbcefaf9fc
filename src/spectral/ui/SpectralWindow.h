// What both spectrum windows are built of: two charts of a spectrum with its band areas and a
// floating band table each, the value panel with the cursor read-out and the band ratios, the
// shared display commands, the band-limit and index dialogs, the cross cursor, dragging the
// tables, and the axes, titles and looks both windows draw alike. What tells the two windows
// apart is data (SpectralWindowSpec: names, captions and slots) and the hooks below.
#pragma once

#include <QPoint>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/ui/AnalysisFrame.h"
#include "spectral/BandLimitEntry.h"
#include "spectral/BandPowers.h"
#include "spectral/SpectralViewState.h"
#include "spectral/ui/SpectralWindowParts.h"

class QAbstractButton;
class QColor;
class QCheckBox;
class QLabel;
class QMenu;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

namespace zelt {

namespace platform {
class ChartSeries;
}

// The names, captions and slots of one spectrum window.
struct SpectralWindowSpec {
    const char* chartName = "";              // the upper chart (the lower one is Chart2)
    std::array<const char*, 3> gridNames{};  // the band tables of graph 1 and 2
    // The band areas of graph 1 and 2, index 1..5 (ULF .. VHF).
    std::array<std::array<const char*, BandCount + 1>, 3> areaNames{};
    std::array<const char*, 5> ratioCaptions{};  // LF/HF .. CCVHF
    // Display-set slots.
    int lineColour = 0, wideLine = 0, cursorColour = 0, backWall = 0;
    std::array<int, BandCount + 1> areaColours{}, areaBrushes{};
    ChartStyleSlots style;
    // Common-set slots.
    SpectralViewSlots view;
    int tableLeft = 0, tableTop = 0;  // where a dragged table was put
    int indexSlot = 0;                // the smoothing index or the model order
    int exportFilterSlot = 0;
    const char* exportFilter = "";
    // The index dialog's caption and label, and the texts of the band-limit loop.
    const char* indexCaption = "";
    const char* indexLabel = "";
    SpectrumWindowKind bandKind = SpectrumWindowKind::FFT;
};

class TSpectralWindow : public TAnalysisFrame {
    Q_OBJECT
  public:
    TSpectralWindow(const AnalysisWindowTraits& traits, SpectralWindowSpec spec,
                    QWidget* parent = nullptr);

    // Computes and draws graph 1 or 2.
    void NarisiFFT(int graph);
    // Axis ranges and grid lines of both charts.
    virtual void GrafAxe() = 0;

    // The display commands both windows have; each recomputes both graphs.
    void SetNormalized(bool normalized);
    void SetShowAreas(bool shown);
    void Grid1Click();
    void Results1Click();
    void SpinEdit1Change(int value);
    void SeyIndex1Click();
    void AreaLimitsClick();
    // Shows or hides both band tables as the results button says, without recomputing.
    void ResultsButtonClick();

    platform::Chart* Chart2 = nullptr;
    std::array<QTableWidget*, 3> grids{};  // the band tables of graph 1 and 2
    std::array<RatioLabels, 3> ratioLabels{};
    QAbstractButton *sbAreaPlot = nullptr, *SpeedButton9 = nullptr, *sbNU = nullptr,
                    *sbYscale = nullptr;
    QSpinBox* SpinEdit1 = nullptr;  // the smoothing index or the model order

  protected:
    // The window's state: the shared choices, the index, and reading it from the common set.
    virtual SpectralViewState& View() const = 0;
    virtual int& IndexValue() const = 0;
    virtual void ReadCommonSet() = 0;
    // The controls follow the state (ShowViewState for the shared part).
    virtual void ShowState() = 0;
    // The read-out at frequency x of the upper chart's bottom axis.
    virtual void ShowReadout(double x) = 0;
    // Colours and widths of the window's own series beside the line and the areas.
    virtual void ApplyOwnSeriesLooks(const DisplaySet&) {}
    // Drawing a graph: computing it into the window's results, filling its series, the chart
    // titles and foot, and what its band table and ratio labels show.
    virtual void ComputeGraph(int graph) = 0;
    virtual void FillSeries(int graph) = 0;
    virtual void ShowTexts() = 0;
    struct GraphBands {
        const BandPowers& bands;
        const BandRatioTexts& ratios;
        std::string absHeading;  // the heading of the absolute-power column
    };
    virtual GraphBands BandsOf(int graph) const = 0;

    platform::Chart* Chart1() const { return chart1_; }

    // Building: both charts with their band areas, then the series `addSpectrumSeries` adds
    // over them (it returns the spectrum line), and the band tables.
    using SpectrumSeriesMaker = std::function<platform::ChartSeries*(int graph, platform::Chart&)>;
    void BuildCharts(const SpectrumSeriesMaker& addSpectrumSeries);
    // The value panel Panel3 and its layout; AddRatioRows ends it with both graphs' ratios.
    QVBoxLayout& BuildValuePanel();
    void AddRatioRows(QVBoxLayout& layout);
    QAction* AddItem(QMenu& menu, const char* name, const QString& caption, bool checkable,
                     std::function<void()> handler);
    void OnClick(QAbstractButton* button, const std::function<void(bool)>& handler);
    // The tool-bar edit of the index, 1..maximum, starting at 10; a change the user makes
    // recomputes both graphs.
    void AddIndexEdit(const char* hint, int maximum);
    // The read-out labels, emptied when the mouse leaves the plot, and the results button.
    void SetReadoutLabels(std::vector<QLabel*> labels) { readouts_ = std::move(labels); }
    void SetResultsButton(QAbstractButton* button) { resultsButton_ = button; }

    // Drawing.
    void RedrawBoth();
    // Areas, n.u. mode and the tables: buttons, items and their common-set slots.
    void ShowViewState();
    // Empties the spectrum line and the band areas of the graph, the areas inactive.
    void ClearGraph(int graph);
    platform::ChartSeries& Line(int graph) const;
    // The band areas of the graph from `points(band)`, active for the enabled bands while the
    // areas are shown.
    void FillBandAreas(int graph, const BandPowers& bands,
                       const std::function<std::vector<std::pair<double, double>>(int)>& points);
    // The value-axis titles of both charts for `spectrumType` and the upper chart's title.
    void ShowChartTitles(int spectrumType, bool normalized, int32_t points);
    // Frequency axes from xMin to xMax, value axes from the tables (or automatic), grid lines.
    void SetAxes(double xMin, double xMax, const FormatParamTable& minTable,
                 const FormatParamTable& maxTable, bool valuesAutomatic, bool grid);
    void ShowBandTable(int graph, const BandPowers& bands, const std::string& absHeading);
    // Both tables shown or hidden as the state says, and its slot.
    void ShowTables();

    // Frame hooks both windows fill alike.
    void CreationSteps() override;
    void CreationFinished() override;
    std::optional<ChartStyleSlots> StyleSlots(int graph) const override;
    void ApplyOwnSettings() override;
    void AfterDisplaySetChange() override;
    void LayOut() override;
    std::optional<TextExportFormat> ExportFormat() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The cursor over `chart`, at a position in its own pixels. The plot areas of both charts
    // line up across, so one pixel column is one frequency on both; the cross marks it on
    // both, its horizontal line (when asked for) on the chart under the mouse.
    void ChartMouseMove(const platform::Chart& chart, QPoint position);

    bool showingState_ = false;  // the controls are being set from the state

  private:
    struct GraphSeries {
        platform::ChartSeries* line = nullptr;
        std::array<platform::ChartSeries*, BandCount + 1> areas{};
    };

    void ApplySeriesLooks();
    void ColourValuePanel(const QColor& colour);
    void ShowIndex();
    // The index and its common-set slot.
    void StoreIndex(int value);
    void ClearReadout();
    // Gives the value panel the width its values need, at least its designed width; without
    // `shrink` only a wider one (so the panel does not narrow under the mouse).
    void FitValuePanel(bool shrink);
    void DrawCross(const platform::Chart& under, QPoint position);
    void EraseCross();
    // Lines up the plot areas of both charts and puts each band table the user has not moved
    // over its chart's plot area.
    void AlignCharts();
    void PlaceBandGrids();

    SpectralWindowSpec spec_;
    platform::Chart* chart1_ = nullptr;
    std::array<GraphSeries, 3> series_{};
    std::vector<QLabel*> readouts_;
    QAbstractButton* resultsButton_ = nullptr;
    BandGridDrag drag_;
    // A table the user took hold of stays where it was put until the window is laid out again.
    std::array<bool, 3> gridMoved_{};
};

}  // namespace zelt
