// The autoregressive window: its components, menus, tool buttons, creation hooks and layout.
#include "spectral/ui/ARAnForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "platform/Chart.h"
#include "spectral/ArBurg.h"
#include "spectral/ArExport.h"
#include "spectral/ArReport.h"
#include "spectral/ArWindowState.h"
#include "spectral/ui/SpectralReportLayouts.h"

namespace zelt {

namespace {

// The settings page this window passes into its traits.
constexpr int kSettingsPage = 8;

// The traits bundle the AR launcher kind, the object name, caption, settings page, report title
// and report layouts for the base window.
AnalysisWindowTraits ArTraits() {
    return SpectralWindowTraits(Launcher::AR, "ARAnForm", "Autoregressive Spectrum", kSettingsPage,
                                kArReportTitle, ArReportLayouts());
}

SpectralWindowSpec ArSpec() {
    SpectralWindowSpec spec;
    // Grid and area names are indexed by graph 1 and 2 with an empty entry 0, so graph numbers
    // index them directly.
    spec.chartName = "ChartAR";
    spec.gridNames = {"", "ARStringGrid", "ARStringGrid2"};
    // Outer index: graph (entry 0 empty); inner index: band 1..5, with an empty name at 0.
    spec.areaNames = {
        {{},
         {"", "Series6", "Series2", "Series3", "Series4", "Series7"},
         {"", "AreaSeries4", "AreaSeries1", "AreaSeries2", "AreaSeries3", "AreaSeries5"}}};
    spec.ratioCaptions = {"LF/HF:", "lf / (lf+hf):", "hf / (lf+hf):", "CCVLF:", "CCVHF:"};
    // These numbers are common-set slots, not colours; backWall's 206 appears both here and in
    // style.backWall, so both must change together.
    spec.lineColour = 197;
    spec.wideLine = 211;
    spec.cursorColour = 202;
    spec.backWall = 206;
    // Six entries so that the band number indexes colours and brushes the same way it indexes the
    // area names; entry 0 goes unused.
    spec.areaColours = {0, 16, 199, 200, 201, 18};
    spec.areaBrushes = {0, 41, 212, 213, 214, 29};
    spec.style = ChartStyleSlots{.background = 207,
                                 .gradientVisible = 210,
                                 .gradientStart = 208,
                                 .gradientDirection = 215,
                                 .backWall = 206,
                                 .backWallTransparent = 209,
                                 .grid = 203,
                                 .axis = 204,
                                 .title = 205,
                                 .foot = 198,
                                 .widenedSeries = {}};
    // The AR window's own slots for the frequency range, n.u. mode, results flag, table position
    // and export filter.
    spec.view = arslot::View;
    spec.tableLeft = arslot::TableLeft;
    spec.tableTop = arslot::TableTop;
    // The base window's generic index edit, caption and label all stand for the AR model order
    // here.
    spec.indexSlot = arslot::ModelOrder;
    spec.exportFilterSlot = arslot::ExportFilter;
    spec.exportFilter = kArExportFilter;
    spec.indexCaption = "Model Order";
    spec.indexLabel = "Order";
    spec.bandKind = SpectrumWindowKind::AR;
    return spec;
}

}  // namespace

// Order matters: the charts must exist before Chart1() is taken into ChartAR, and the tool buttons
// before the menus whose items call the same handlers.
TARAnForm::TARAnForm(QWidget* parent) : TSpectralWindow(ArTraits(), ArSpec(), parent) {
    const char* lines[3] = {"", "Series1", "Series5"};
    BuildCharts([&lines](int g, platform::Chart& chart) {
        // Each graph g (1 or 2) gets one line series named from lines[g]; lines[0] is never used.
        return &chart.addSeries(platform::SeriesKind::Line, lines[g]);
    });
    ChartAR = Chart1();
    BuildTools();
    BuildPanel3();
    BuildMenus();
}

void TARAnForm::BuildTools() {
    // Each button is created first and wired to its handler in the block below.
    sbAreaPlot = AddToggleButton("sbAreaPlot", "Area", SpectralToolIcon("▲"));
    SpeedButton9 = AddToolButton("SpeedButton9", "Area Limits", SpectralToolIcon("↔"));
    sbNU = AddToggleButton("sbNU", "Units - Absolute/Normalized", SpectralToolIcon("NU"));
    sbResults = AddToggleButton("sbResults", "Show Results", SpectralToolIcon("▦"));
    SetResultsButton(sbResults);
    sbYscale = AddToolButton("sbYscale", "Axis Scale", SpectralToolIcon("↕"));
    AddIndexEdit("AR Model Order", ArMaxModelOrder);
    CheckYAuto = AddToolCheckBox("CheckYAuto", "Y AutoScale");

    // Toggle buttons pass their down state on; plain buttons ignore the bool.
    OnClick(sbAreaPlot, [this](bool down) { SetShowAreas(down); });
    OnClick(SpeedButton9, [this](bool) { AreaLimitsClick(); });
    OnClick(sbNU, [this](bool down) { SetNormalized(down); });
    OnClick(sbResults, [this](bool) { ResultsButtonClick(); });
    OnClick(sbYscale, [this](bool) { YAxisScaleClick(); });
    OnClick(CheckYAuto, [this](bool checked) { CheckYAutoClick(checked); });
}

void TARAnForm::BuildPanel3() {
    // Widgets are added top to bottom in the order of the calls below.
    QVBoxLayout& layout = BuildValuePanel();
    QLabel* heading = PanelLabel(Panel3, "LabelAutoregressive", "Autoregressive");
    // Bold through the font: a style sheet would cut it off the panel's text colour.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout.addWidget(heading);
    auto* order = new QHBoxLayout;
    order->addWidget(PanelLabel(Panel3, "LabelOrder", "Model Order:"));
    orderLabel = PanelLabel(Panel3, "orderLabel");
    orderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    order->addWidget(orderLabel);
    layout.addLayout(order);
    layout.addSpacing(6);
    layout.addWidget(PanelLabel(Panel3, "LabelCursor", "Cursor Position"));
    layout.addWidget(PanelLabel(Panel3, "Label9", "Frequency"));
    freqlabel = ReadoutLabel(Panel3, "freqlabel");
    layout.addWidget(freqlabel);
    // Label8 and Label3 start with a generic caption that Recompute replaces with each channel's
    // abbreviation.
    Label8 = PanelLabel(Panel3, "Label8", "Spec. Density");
    spectrumlabel = ReadoutLabel(Panel3, "spectrumlabel");
    Label3 = PanelLabel(Panel3, "Label3", "Spec. Density");
    spectrumlabel2 = ReadoutLabel(Panel3, "spectrumlabel2");
    for (QLabel* label : {Label8, spectrumlabel, Label3, spectrumlabel2}) layout.addWidget(label);
    // The read-out labels in order: frequency, then graph 1, then graph 2.
    SetReadoutLabels({freqlabel, spectrumlabel, spectrumlabel2});
    AddRatioRows(layout);
}

void TARAnForm::BuildMenus() {
    QMenu& graph = *AddDisplayMenu("&Graph", "Graph2Menu");
    AddItem(graph, "Units1", "&Normalized Units", true,
            [this] { SetNormalized(!ArState().normalized); });
    AddItem(graph, "YAxisScale1", "&Axis Scale", false, [this] { YAxisScaleClick(); });
    AddItem(graph, "Grid1", "Grid", true, [this] { Grid1Click(); });
    // "Order" sits on the menu bar between the two menus and opens the order dialog at once.
    AddDisplayCommand("Order", "FFT2", [this] { SeyIndex1Click(); });

    QMenu& area = *AddDisplayMenu("&Area", "Area1");
    // Like Units1, toggles from the stored state rather than from the menu item.
    AddItem(area, "View2", "&Show", true, [this] { SetShowAreas(!ArState().showAreas); });
    AddItem(area, "Results1", "&Results", true, [this] { Results1Click(); });
    AddItem(area, "AreaLimits", "&Set Limits", false, [this] { AreaLimitsClick(); });
}

// Hands the base window the AR module state itself, so its shared-choice code changes ArState
// directly.
SpectralViewState& TARAnForm::View() const {
    return ArState();
}

// Returns a reference so the base window can write a new model order straight into ArState.
int& TARAnForm::IndexValue() const {
    return ArState().modelOrder;
}

void TARAnForm::ReadCommonSet() {
    // Rebuilds ArState from the variable's common set and then updates the grid slots.
    ApplyArCommonSet(Var);
}

void TARAnForm::Recompute() {
    // Cut to 15 characters: "ABC" gives "ABC Sp. Density" whole, while "ABCD" gives "ABCD Sp.
    // Densit".
    Label8->setText((ParameterAbbreviation(Var.Channel1) + " Sp. Density").left(15));
    Label3->setText((ParameterAbbreviation(Var.Channel2) + " Sp. Density").left(15));
    // The captions are set before both graphs are redrawn.
    RedrawBoth();
}

}  // namespace zelt
