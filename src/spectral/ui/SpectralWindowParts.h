// Parts both spectrum windows build alike: tool-button pictures, read-out and ratio labels of
// the value panel, the band tables that float over the charts and are dragged aside, and the
// retry loop of their dialogs.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ui/AnalysisFrame.h"
#include "model/Variable.h"
#include "spectral/BandPowers.h"

class QAction;
class QDialog;
class QEvent;
class QIcon;
class QLabel;
class QObject;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace zelt {

namespace platform {
class Chart;
class ChartSeries;
}  // namespace platform

// The frame traits both spectral windows share: two charts and one report, printed with "&Print"
// and "Print Pre&view", whose file name stands in QRLabel3.
AnalysisWindowTraits SpectralWindowTraits(Launcher kind, const char* formName, const char* caption,
                                          int settingsPage, std::string reportTitle,
                                          const ReportLayoutPair& layouts);

// Checks or clears a menu item the window may lack.
void SetChecked(QAction* item, bool checked);

// A tool-button picture: a short text in a rounded frame.
QIcon SpectralToolIcon(const QString& text);

QLabel* PanelLabel(QWidget* parent, const char* name, const QString& text = {});
// A cursor read-out of the value panel: a long value wraps onto more lines rather than
// widening the panel while the mouse moves.
QLabel* ReadoutLabel(QWidget* parent, const char* name);

// The abbreviation of a parameter slot of the recording's format ("RR"); empty for a slot
// outside the format's parameters.
QString ParameterAbbreviation(int slot);

// The value axes of the spectrum charts: label size 40, title size 5.
void SizeSpectrumValueAxes(std::initializer_list<platform::Chart*> charts);

// The ratio labels of one graph: LF/HF, LF/(LF+HF), HF/(LF+HF), CCVLF, CCVHF.
struct RatioLabels {
    QLabel *lfhf = nullptr, *lfShare = nullptr, *hfShare = nullptr, *ccvLf = nullptr,
           *ccvHf = nullptr;
};

// Adds the heading "Graph1" or "Graph2" and the five captioned ratio labels of `graph` (named
// LabelLFHF .. LabelCCVHF, with "2" appended for graph 2) to the panel's layout.
RatioLabels AddRatioLabels(QWidget* panel, QVBoxLayout& layout, int graph,
                           const std::array<const char*, 5>& captions);

void ShowRatioTexts(const RatioLabels& labels, const BandRatioTexts& texts);

// A read-only band table floating over `chart`, hidden until shown; `filter` receives the
// mouse events of its viewport (for dragging).
QTableWidget* MakeBandGrid(QWidget* chart, const char* name, QObject* filter);

// Fills the table with the rows and sizes it to its columns and to the rows plus half a row.
void ShowBandGrid(QTableWidget& grid, const std::vector<BandTableRow>& rows);

// Places the table over `plot`, the plot area of its chart: centred across it, at half its
// height less three quarters of the table's, and never left of or above it, so that the table
// keeps clear of the axis labels and titles however wide the value labels make the margin.
void PlaceBandGrid(QTableWidget& grid, const QRect& plot);

// Colours and brush patterns of the five band areas (index 1..5) from their display-set slots.
void ApplyBandAreaLooks(const std::array<platform::ChartSeries*, BandCount + 1>& areas,
                        const DisplaySet& set, const std::array<int, BandCount + 1>& colourSlots,
                        const std::array<int, BandCount + 1>& brushSlots);

// Shows `dialog`, filled by `load`, until Cancel or until `store` finds nothing wrong. Each
// refusal beeps and shows its message in an error box with Retry; whatever closes the box
// opens the dialog again.
void RunUntilAccepted(QWidget* owner, QDialog& dialog, const std::function<void()>& load,
                      const std::function<std::optional<std::string>()>& store);

// Moves a band table with the mouse: a press on its viewport starts, moves follow, the release
// ends the drag and reports where the table came to rest.
class BandGridDrag {
  public:
    // Handles `event` when `watched` is the viewport of one of `grids`; returns whether it did.
    bool handle(QObject* watched, QEvent* event, const std::vector<QTableWidget*>& grids,
                const std::function<void()>& started, const std::function<void(QPoint)>& dropped);

  private:
    QWidget* dragged_ = nullptr;
    QPoint start_;
};

}  // namespace zelt
