// The FFT window: its components, menus, tool buttons, creation hooks and layout.
#include "spectral/ui/FFTAnForm.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/ParameterCatalogue.h"
#include "platform/Chart.h"
#include "platform/QtText.h"
#include "spectral/FftReport.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftTexts.h"
#include "spectral/FftWindowState.h"
#include "spectral/ui/SpectralReportLayouts.h"
#include "spectral/ui/SpectralWindowParts.h"

namespace zelt {

namespace {

constexpr int kPanel3Width = 170;
constexpr int kSettingsPage = 6;

const char* const kWindowListItems[] = {"Rectangular", "Hanning",   "Hamming",   "FlatTop",
                                        "Bartlet",     "Blackman",  "Exponent",  "Bl. Exact",
                                        "Bl. Harris",  "Chebyshev", "Cosine T.", "Kaiser"};

AnalysisWindowTraits FftTraits() {
    return SpectralWindowTraits(Launcher::FFT, "FFTAnForm", "FFT", kSettingsPage, kFftReportTitle,
                                FftReportLayouts());
}

}  // namespace

TFFTAnForm::TFFTAnForm(QWidget* parent) : TAnalysisFrame(FftTraits(), parent) {
    BuildCharts();
    BuildTools();
    BuildPanel3();
    BuildMenus();
}

void TFFTAnForm::BuildCharts() {
    const char* names[3][10] = {
        {},
        {"Series1", "Series2", "Series7", "Series8", "Series3", "Series4", "Series5", "Series9"},
        {"VolumeSeries2", "Series6", "LineSeries2", "AreaSeries4", "AreaSeries1", "AreaSeries2",
         "AreaSeries3", "AreaSeries5"},
    };
    for (int g = 1; g <= 2; ++g) {
        auto* chart = new platform::Chart(Client());
        chart->setObjectName(g == 1 ? "ChartFFT" : "Chart2");
        GraphSeries& s = series_[static_cast<std::size_t>(g)];
        // The band areas lie under the spectrum.
        for (int b = 1; b <= BandCount; ++b)
            s.areas[static_cast<std::size_t>(b)] =
                &chart->addSeries(platform::SeriesKind::Area, names[g][2 + b]);
        s.bars = &chart->addSeries(platform::SeriesKind::Bar, names[g][0]);
        s.line = &chart->addSeries(platform::SeriesKind::Line, names[g][1]);
        s.smooth = &chart->addSeries(platform::SeriesKind::Line, names[g][2]);
        chart->bottomAxis().setTitle(kFftFrequencyAxisTitle);
        chart->installEventFilter(this);
        connect(chart, &platform::Chart::mouseMoved, this, &TFFTAnForm::ChartFFTMouseMove);
        connect(chart, &platform::Chart::mouseLeft, this, [this] {
            EraseCross();
            ClearReadout();
        });
        (g == 1 ? ChartFFT : Chart2) = chart;
        grids[static_cast<std::size_t>(g)] =
            MakeBandGrid(chart, g == 1 ? "FFTStringGrid" : "FFTStringGrid2", this);
    }
    SetCharts(ChartFFT, Chart2);
}

void TFFTAnForm::BuildTools() {
    auto toggle = [this](const char* name, const char* hint, const QString& glyph,
                         const QString& group = {}) {
        return AddToggleButton(name, hint, SpectralToolIcon(glyph), group);
    };
    sbA = toggle("sbA", "Amplitude", "A", "SpectrumType");
    sbR = toggle("sbR", "RMS", "R", "SpectrumType");
    sbP = toggle("sbP", "Power", "P", "SpectrumType");
    QStringList windows;
    for (const char* item : kWindowListItems) windows << item;
    ComboBox1 = AddToolCombo("ComboBox1", "Window", windows, 100);
    sbBarPlot = toggle("sbBarPlot", "Bar Plot", "▮▮");
    sbLinePlot = toggle("sbLinePlot", "Line Plot", "╱╲");
    sbAreaPlot = toggle("sbAreaPlot", "Area", "▲");
    sbSmootPlot = toggle("sbSmootPlot", "Smooth", "∿");
    SpinEdit1 = AddToolSpinEdit("SpinEdit1", "Smooth Index", 1, 100000, 1, 10);
    sbNU = toggle("sbNU", "NU", "NU");
    sbRes = toggle("sbRes", "Show Results", "▦");
    sbYscale = AddToolButton("sbYscale", "Axis Scale", SpectralToolIcon("↕"));
    SpeedButton9 = AddToolButton("SpeedButton9", "Area Limits", SpectralToolIcon("↔"));
    CheckBox2 = AddToolCheckBox("CheckBox2", "A.S. AutoSc.");
    CheckBox1 = AddToolCheckBox("CheckBox1", "R.S. AutoSc.");
    CheckYAuto = AddToolCheckBox("CheckYAuto", "P.S. AutoSc.");

    auto clicked = [this](QAbstractButton* button, const std::function<void(bool)>& handler) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    clicked(sbA, [this](bool) { SetSpectrumType(1); });
    clicked(sbR, [this](bool) { SetSpectrumType(2); });
    clicked(sbP, [this](bool) { SetSpectrumType(3); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showingState_) SetWindowIndex(index);
    });
    clicked(sbBarPlot, [this](bool down) { SetBarsAndLine(down, FftState().showLine); });
    clicked(sbLinePlot, [this](bool down) { SetBarsAndLine(FftState().showBars, down); });
    clicked(sbAreaPlot, [this](bool down) { SetShowAreas(down); });
    clicked(sbSmootPlot, [this](bool down) { SetSmoothed(down); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int value) {
        if (!showingState_) SpinEdit1Change(value);
    });
    clicked(sbNU, [this](bool down) { SetNormalized(down); });
    clicked(sbRes, [this](bool) { sbResClick(); });
    clicked(sbYscale, [this](bool) { YAxisScaleClick(); });
    clicked(SpeedButton9, [this](bool) { AreaLimitsClick(); });
    const std::pair<QCheckBox*, int> boxes[] = {{CheckBox2, 1}, {CheckBox1, 2}, {CheckYAuto, 3}};
    for (const auto& [box, type] : boxes)
        connect(box, &QCheckBox::clicked, this,
                [this, type](bool checked) { AutoScaleBoxClick(type, checked); });
}

void TFFTAnForm::BuildPanel3() {
    Panel3 = new QWidget(Client());
    Panel3->setObjectName("Panel3");
    Panel3->resize(kPanel3Width, 400);
    auto* layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    layout->addWidget(PanelLabel(Panel3, "LabelFreq", "Frequency (Hz)"));
    freqLabel = PanelLabel(Panel3, "freqLabel");
    layout->addWidget(freqLabel);
    struct Readout {
        QLabel** caption;
        const char* captionName;
        QLabel** value;
        const char* valueName;
    };
    const Readout readouts[] = {{&Label7, "Label7", &SpectrumLabel, "SpectrumLabel"},
                                {&Label9, "Label9", &SmoothLabel, "SmoothLabel"},
                                {&Label3, "Label3", &SpectrumLabel2, "SpectrumLabel2"},
                                {&Label8, "Label8", &SmoothLabel2, "SmoothLabel2"}};
    for (const Readout& r : readouts) {
        *r.caption = PanelLabel(Panel3, r.captionName);
        *r.value = PanelLabel(Panel3, r.valueName);
        layout->addWidget(*r.caption);
        layout->addWidget(*r.value);
    }
    for (int g = 1; g <= 2; ++g)
        ratioLabels[static_cast<std::size_t>(g)] = AddRatioLabels(
            Panel3, *layout, g, {"LF/HF", "LF/(LF+HF)", "HF/(LF+HF)", "CCVLF (%)", "CCVHF (%)"});
    layout->addStretch();
}

void TFFTAnForm::BuildMenus() {
    auto item = [this](QMenu& menu, const char* name, const QString& caption, bool checkable,
                       std::function<void()> handler) {
        QAction* added = AddMenuItem(menu, name, caption, {}, std::move(handler));
        added->setCheckable(checkable);
        return added;
    };
    QMenu& graph = *AddDisplayMenu("&Graph", "Graph2Menu");
    item(graph, "Units1", "&Normalized Units", true,
         [this] { SetNormalized(!FftState().normalized); });
    QMenu& show = *graph.addMenu("&Show");
    show.setObjectName("Show1");
    item(show, "Bar1", "&Bar", true, [this] { SetBarsAndLine(!FftState().showBars, false); });
    item(show, "Line1", "&Line", true, [this] { SetBarsAndLine(false, !FftState().showLine); });
    item(show, "Both1", "B&oth", true, [this] { SetBarsAndLine(true, true); });
    item(show, "None1", "&None", true, [this] { SetBarsAndLine(false, false); });
    item(graph, "Smooth1", "&Smooth", true, [this] { SetSmoothed(!FftState().smoothed); });
    item(graph, "SeyIndex1", "Set &Index", false, [this] { SeyIndex1Click(); });
    item(graph, "YAxisScale1", "&Axis Scale", false, [this] { YAxisScaleClick(); });
    item(graph, "Grid1", "Grid", true, [this] { Grid1Click(); });

    QMenu& fft = *AddDisplayMenu("FFT", "FFT2");
    item(fft, "Amplitude1", "Amplitude", true, [this] { SetSpectrumType(1); });
    item(fft, "RMS1", "RMS", true, [this] { SetSpectrumType(2); });
    item(fft, "Power1", "Power", true, [this] { SetSpectrumType(3); });
    fft.addSeparator();
    for (int w = 0; w < FftWindowCount; ++w) {
        const QString name = (w < 1 ? "W" : "w") + QString::number(w);
        windowItems_[static_cast<std::size_t>(w)] =
            item(fft, name.toLatin1().constData(), WindowNames[static_cast<std::size_t>(w)], true,
                 [this, w] { SetWindowIndex(w); });
    }

    QMenu& area = *AddDisplayMenu("&Area", "Area1");
    item(area, "View2", "&Show", true, [this] { SetShowAreas(!FftState().showAreas); });
    QMenu& source = *area.addMenu("&Source");
    source.setObjectName("Source1");
    item(source, "Original1", "Original", true, [this] { SetAreaSource(0); });
    item(source, "Smoothed1", "Smoothed", true, [this] { SetAreaSource(1); });
    item(area, "Results1", "Results", true, [this] { Results1Click(); });
    item(area, "AreaLimits", "&Set Limits", false, [this] { AreaLimitsClick(); });
}

void TFFTAnForm::CreationSteps() {
    SpinEdit1->hide();
    PrepareFftAnalysis(Var);
}

void TFFTAnForm::CreationFinished() {
    SpinEdit1->show();
}

void TFFTAnForm::Recompute() {
    Label7->setText(ParameterAbbreviation(Var.Channel1) + " Sp. Density");
    Label3->setText(ParameterAbbreviation(Var.Channel2) + " Sp. Density");
    Label9->setText(ParameterAbbreviation(Var.Channel1) + " Smoothed");
    Label8->setText(ParameterAbbreviation(Var.Channel2) + " Smoothed");
    RedrawBoth();
}

void TFFTAnForm::AfterDisplaySetChange() {
    RedrawBoth();
}

void TFFTAnForm::RedrawBoth() {
    NarisiFFT(1);
    NarisiFFT(2);
}

std::optional<ChartStyleSlots> TFFTAnForm::StyleSlots(int) const {
    return ChartStyleSlots{.background = 78,
                           .gradientVisible = 93,
                           .gradientStart = 85,
                           .gradientDirection = 95,
                           .backWall = 79,
                           .backWallTransparent = 92,
                           .grid = 80,
                           .axis = 81,
                           .title = 82,
                           .foot = 91,
                           .widenedSeries = {}};
}

void TFFTAnForm::LayOut() {
    TAnalysisFrame::LayOut();
    SizeSpectrumValueAxes({ChartFFT, Chart2});
    gridMoved_ = {};
    PlaceTables();
    AlignCharts();
}

void TFFTAnForm::PlaceTables() {
    for (int g = 1; g <= 2; ++g) CentreBandGrid(*grids[static_cast<std::size_t>(g)]);
}

}  // namespace zelt
