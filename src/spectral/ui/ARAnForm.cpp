// The autoregressive window: its components, menus, tool buttons, creation hooks and layout.
#include "spectral/ui/ARAnForm.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/Chart.h"
#include "spectral/ArBurg.h"
#include "spectral/ArReport.h"
#include "spectral/ArWindowState.h"
#include "spectral/FftTexts.h"
#include "spectral/ui/SpectralReportLayouts.h"
#include "spectral/ui/SpectralWindowParts.h"

namespace zelt {

namespace {

constexpr int kPanel3Width = 170;
constexpr int kSettingsPage = 8;

AnalysisWindowTraits ArTraits() {
    return SpectralWindowTraits(Launcher::AR, "ARAnForm", "Autoregressive Spectrum", kSettingsPage,
                                kArReportTitle, ArReportLayouts());
}

}  // namespace

TARAnForm::TARAnForm(QWidget* parent) : TAnalysisFrame(ArTraits(), parent) {
    BuildCharts();
    BuildTools();
    BuildPanel3();
    BuildMenus();
}

void TARAnForm::BuildCharts() {
    // Line, then the areas of ULF .. VHF.
    const char* names[3][6] = {
        {},
        {"Series1", "Series6", "Series2", "Series3", "Series4", "Series7"},
        {"Series5", "AreaSeries4", "AreaSeries1", "AreaSeries2", "AreaSeries3", "AreaSeries5"},
    };
    for (int g = 1; g <= 2; ++g) {
        auto* chart = new platform::Chart(Client());
        chart->setObjectName(g == 1 ? "ChartAR" : "Chart2");
        GraphSeries& s = series_[static_cast<std::size_t>(g)];
        // The band areas lie under the spectrum.
        for (int b = 1; b <= BandCount; ++b)
            s.areas[static_cast<std::size_t>(b)] =
                &chart->addSeries(platform::SeriesKind::Area, names[g][b]);
        s.line = &chart->addSeries(platform::SeriesKind::Line, names[g][0]);
        chart->bottomAxis().setTitle(kFftFrequencyAxisTitle);
        chart->installEventFilter(this);
        connect(chart, &platform::Chart::mouseMoved, this, &TARAnForm::ChartARMouseMove);
        connect(chart, &platform::Chart::mouseLeft, this, [this] {
            EraseCross();
            ClearReadout();
        });
        (g == 1 ? ChartAR : Chart2) = chart;
        grids[static_cast<std::size_t>(g)] =
            MakeBandGrid(chart, g == 1 ? "ARStringGrid" : "ARStringGrid2", this);
    }
    SetCharts(ChartAR, Chart2);
}

void TARAnForm::BuildTools() {
    sbAreaPlot = AddToggleButton("sbAreaPlot", "Area", SpectralToolIcon("▲"));
    SpeedButton9 = AddToolButton("SpeedButton9", "Area Limits", SpectralToolIcon("↔"));
    sbNU = AddToggleButton("sbNU", "Units - Absolute/Normalized", SpectralToolIcon("NU"));
    sbResults = AddToggleButton("sbResults", "Show Results", SpectralToolIcon("▦"));
    sbYscale = AddToolButton("sbYscale", "Axis Scale", SpectralToolIcon("↕"));
    SpinEdit1 = AddToolSpinEdit("SpinEdit1", "AR Model Order", 1, ArMaxModelOrder, 1, 10);
    CheckYAuto = AddToolCheckBox("CheckYAuto", "Y AutoScale");

    auto clicked = [this](QAbstractButton* button, const std::function<void(bool)>& handler) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    clicked(sbAreaPlot, [this](bool down) { SetShowAreas(down); });
    clicked(SpeedButton9, [this](bool) { AreaLimitsClick(); });
    clicked(sbNU, [this](bool down) { SetNormalized(down); });
    clicked(sbResults, [this](bool) { sbResultsClick(); });
    clicked(sbYscale, [this](bool) { YAxisScaleClick(); });
    clicked(CheckYAuto, [this](bool checked) { CheckYAutoClick(checked); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int value) {
        if (!showingState_) SpinEdit1Change(value);
    });
}

void TARAnForm::BuildPanel3() {
    Panel3 = new QWidget(Client());
    Panel3->setObjectName("Panel3");
    Panel3->resize(kPanel3Width, 400);
    auto* layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    QLabel* heading = PanelLabel(Panel3, "LabelAutoregressive", "Autoregressive");
    heading->setStyleSheet("font-weight: bold");
    layout->addWidget(heading);
    auto* order = new QHBoxLayout;
    order->addWidget(PanelLabel(Panel3, "LabelOrder", "Model Order:"));
    orderLabel = PanelLabel(Panel3, "orderLabel");
    orderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    order->addWidget(orderLabel);
    layout->addLayout(order);
    layout->addSpacing(6);
    layout->addWidget(PanelLabel(Panel3, "LabelCursor", "Cursor Position"));
    layout->addWidget(PanelLabel(Panel3, "Label9", "Frequency"));
    freqlabel = PanelLabel(Panel3, "freqlabel");
    layout->addWidget(freqlabel);
    Label8 = PanelLabel(Panel3, "Label8", "Spec. Density");
    spectrumlabel = PanelLabel(Panel3, "spectrumlabel");
    Label3 = PanelLabel(Panel3, "Label3", "Spec. Density");
    spectrumlabel2 = PanelLabel(Panel3, "spectrumlabel2");
    for (QLabel* label : {Label8, spectrumlabel, Label3, spectrumlabel2}) layout->addWidget(label);
    for (int g = 1; g <= 2; ++g)
        ratioLabels[static_cast<std::size_t>(g)] = AddRatioLabels(
            Panel3, *layout, g, {"LF/HF:", "lf / (lf+hf):", "hf / (lf+hf):", "CCVLF:", "CCVHF:"});
    layout->addStretch();
}

void TARAnForm::BuildMenus() {
    auto item = [this](QMenu& menu, const char* name, const QString& caption, bool checkable,
                       std::function<void()> handler) {
        QAction* added = AddMenuItem(menu, name, caption, {}, std::move(handler));
        added->setCheckable(checkable);
        return added;
    };
    QMenu& graph = *AddDisplayMenu("&Graph", "Graph2Menu");
    item(graph, "Units1", "&Normalized Units", true,
         [this] { SetNormalized(!ArState().normalized); });
    item(graph, "YAxisScale1", "&Axis Scale", false, [this] { YAxisScaleClick(); });
    item(graph, "Grid1", "Grid", true, [this] { Grid1Click(); });
    item(graph, "FFT2", "Order", false, [this] { SeyIndex1Click(); });

    QMenu& area = *AddDisplayMenu("&Area", "Area1");
    item(area, "View2", "&Show", true, [this] { SetShowAreas(!ArState().showAreas); });
    item(area, "Results1", "&Results", true, [this] { Results1Click(); });
    item(area, "AreaLimits", "&Set Limits", false, [this] { AreaLimitsClick(); });
}

void TARAnForm::CreationSteps() {
    SpinEdit1->hide();
}

void TARAnForm::CreationFinished() {
    SpinEdit1->show();
}

void TARAnForm::Recompute() {
    Label8->setText((ParameterAbbreviation(Var.Channel1) + " Sp. Density").left(15));
    Label3->setText((ParameterAbbreviation(Var.Channel2) + " Sp. Density").left(15));
    RedrawBoth();
}

void TARAnForm::AfterDisplaySetChange() {
    RedrawBoth();
}

void TARAnForm::RedrawBoth() {
    NarisiFFT(1);
    NarisiFFT(2);
}

std::optional<ChartStyleSlots> TARAnForm::StyleSlots(int) const {
    return ChartStyleSlots{.background = 207,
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
}

void TARAnForm::LayOut() {
    TAnalysisFrame::LayOut();
    SizeSpectrumValueAxes({ChartAR, Chart2});
    AlignCharts();
    tablesMoved_ = false;
    PlaceTables();
}

void TARAnForm::PlaceTables() {
    for (int g = 1; g <= 2; ++g) CentreBandGrid(*grids[static_cast<std::size_t>(g)]);
}

}  // namespace zelt
