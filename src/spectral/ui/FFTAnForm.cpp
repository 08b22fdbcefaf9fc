// The FFT window: its components, menus, tool buttons, creation hooks and layout.
#include "spectral/ui/FFTAnForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "model/ParameterCatalogue.h"
#include "platform/Chart.h"
#include "platform/CommandGuard.h"
#include "spectral/FftExport.h"
#include "spectral/FftReport.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftWindowState.h"
#include "spectral/ui/SpectralReportLayouts.h"

namespace zelt {

namespace {

constexpr int kSettingsPage = 6;

// The combo's row index goes straight to SetWindowIndex, so an item's position in this list is the
// window number it selects.
const char* const kWindowListItems[] = {"Rectangular", "Hanning",   "Hamming",   "FlatTop",
                                        "Bartlet",     "Blackman",  "Exponent",  "Bl. Exact",
                                        "Bl. Harris",  "Chebyshev", "Cosine T.", "Kaiser"};

AnalysisWindowTraits FftTraits() {
    return SpectralWindowTraits(Launcher::FFT, "FFTAnForm", "FFT", kSettingsPage, kFftReportTitle,
                                FftReportLayouts());
}

// In gridNames and areaNames, index 0 is empty, so a graph number (1 or 2) and a band number (1 to
// 5) index the names directly.
SpectralWindowSpec FftSpec() {
    SpectralWindowSpec spec;
    spec.chartName = "ChartFFT";
    spec.gridNames = {"", "FFTStringGrid", "FFTStringGrid2"};
    spec.areaNames = {
        {{},
         {"", "Series8", "Series3", "Series4", "Series5", "Series9"},
         {"", "AreaSeries4", "AreaSeries1", "AreaSeries2", "AreaSeries3", "AreaSeries5"}}};
    // Five captions, one per ratio row that AddRatioRows builds on the value panel.
    spec.ratioCaptions = {"LF/HF", "LF/(LF+HF)", "HF/(LF+HF)", "CCVLF (%)", "CCVHF (%)"};
    spec.lineColour = 77;
    spec.wideLine = 94;
    spec.cursorColour = 83;
    spec.backWall = 79;
    // areaColours and areaBrushes are indexed by band number like areaNames, so their first
    // entries are never used for a band.
    spec.areaColours = {0, 14, 87, 88, 89, 15};
    spec.areaBrushes = {0, 30, 170, 171, 172, 24};
    spec.style = ChartStyleSlots{.background = 78,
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
    // These fftslot slots tell the shared window where in the common set this window keeps its
    // view, table position, smooth index and export filter.
    spec.view = fftslot::View;
    spec.tableLeft = fftslot::TableLeft;
    spec.tableTop = fftslot::TableTop;
    spec.indexSlot = fftslot::SmoothIndex;
    spec.exportFilterSlot = fftslot::ExportFilter;
    spec.exportFilter = kFftExportFilter;
    spec.indexCaption = "Smooth Index";
    spec.indexLabel = "Index";
    spec.bandKind = SpectrumWindowKind::FFT;
    return spec;
}

}  // namespace

TFFTAnForm::TFFTAnForm(QWidget* parent) : TSpectralWindow(FftTraits(), FftSpec(), parent) {
    // Bars, line and smoothed curve over the band areas.
    const char* names[3][3] = {
        {}, {"Series1", "Series2", "Series7"}, {"VolumeSeries2", "Series6", "LineSeries2"}};
    // The callback runs once per graph. It returns the line series to BuildCharts and keeps the
    // bars and the smoothed curve in own_ under the same graph number.
    BuildCharts([this, &names](int g, platform::Chart& chart) {
        OwnSeries& own = own_[static_cast<std::size_t>(g)];
        own.bars = &chart.addSeries(platform::SeriesKind::Bar, names[g][0]);
        platform::ChartSeries* line = &chart.addSeries(platform::SeriesKind::Line, names[g][1]);
        own.smooth = &chart.addSeries(platform::SeriesKind::Line, names[g][2]);
        return line;
    });
    // Chart1 exists only after BuildCharts has run, so ChartFFT is set here and not earlier.
    ChartFFT = Chart1();
    BuildTools();
    BuildPanel3();
    BuildMenus();
}

void TFFTAnForm::BuildTools() {
    auto toggle = [this](const char* name, const char* hint, const QString& glyph,
                         const QString& group = {}) {
        return AddToggleButton(name, hint, SpectralToolIcon(glyph), group);
    };
    // The three spectrum-type buttons share the group name "SpectrumType"; the other toggles have
    // no group.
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
    AddIndexEdit("Smooth Index", 100000);
    sbNU = toggle("sbNU", "NU", "NU");
    sbRes = toggle("sbRes", "Show Results", "▦");
    // sbRes is registered with the shared window as its results button, and its click goes to
    // ResultsButtonClick.
    SetResultsButton(sbRes);
    sbYscale = AddToolButton("sbYscale", "Axis Scale", SpectralToolIcon("↕"));
    SpeedButton9 = AddToolButton("SpeedButton9", "Area Limits", SpectralToolIcon("↔"));
    CheckBox2 = AddToolCheckBox("CheckBox2", "A.S. AutoSc.");
    CheckBox1 = AddToolCheckBox("CheckBox1", "R.S. AutoSc.");
    CheckYAuto = AddToolCheckBox("CheckYAuto", "P.S. AutoSc.");

    // Spectrum types are 1 for amplitude, 2 for RMS and 3 for power. The menu items and the
    // autoscale boxes below use the same numbers.
    OnClick(sbA, [this](bool) { SetSpectrumType(1); });
    OnClick(sbR, [this](bool) { SetSpectrumType(2); });
    OnClick(sbP, [this](bool) { SetSpectrumType(3); });
    // currentIndexChanged also fires when ShowState moves the combo to the stored window. The
    // showingState_ check keeps that from calling SetWindowIndex again.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, platform::Guarded([this](int index) {
                if (!showingState_) SetWindowIndex(index);
            }));
    // Each plot button changes only its own flag and passes the current value of the other, so
    // bars and line can be shown together.
    OnClick(sbBarPlot, [this](bool down) { SetBarsAndLine(down, FftState().showLine); });
    OnClick(sbLinePlot, [this](bool down) { SetBarsAndLine(FftState().showBars, down); });
    OnClick(sbAreaPlot, [this](bool down) { SetShowAreas(down); });
    OnClick(sbSmootPlot, [this](bool down) { SetSmoothed(down); });
    OnClick(sbNU, [this](bool down) { SetNormalized(down); });
    OnClick(sbRes, [this](bool) { ResultsButtonClick(); });
    OnClick(sbYscale, [this](bool) { YAxisScaleClick(); });
    OnClick(SpeedButton9, [this](bool) { AreaLimitsClick(); });
    // Each box is paired with a spectrum type: CheckBox2 amplitude, CheckBox1 RMS, CheckYAuto
    // power.
    const std::pair<QCheckBox*, int> boxes[] = {{CheckBox2, 1}, {CheckBox1, 2}, {CheckYAuto, 3}};
    for (const auto& [box, type] : boxes)
        connect(box, &QCheckBox::clicked, this,
                platform::Guarded(
                    [this, type = type](bool checked) { AutoScaleBoxClick(type, checked); }));
}

void TFFTAnForm::BuildPanel3() {
    QVBoxLayout& layout = BuildValuePanel();
    layout.addWidget(PanelLabel(Panel3, "LabelFreq", "Frequency (Hz)"));
    freqLabel = ReadoutLabel(Panel3, "freqLabel");
    layout.addWidget(freqLabel);
    struct Readout {
        QLabel** caption;
        const char* captionName;
        QLabel** value;
        const char* valueName;
    };
    // Each row points at the caption and value members to create, so the four read-outs are built
    // and added to the panel in this order.
    const Readout readouts[] = {{&Label7, "Label7", &SpectrumLabel, "SpectrumLabel"},
                                {&Label9, "Label9", &SmoothLabel, "SmoothLabel"},
                                {&Label3, "Label3", &SpectrumLabel2, "SpectrumLabel2"},
                                {&Label8, "Label8", &SmoothLabel2, "SmoothLabel2"}};
    for (const Readout& r : readouts) {
        *r.caption = PanelLabel(Panel3, r.captionName);
        *r.value = ReadoutLabel(Panel3, r.valueName);
        layout.addWidget(*r.caption);
        layout.addWidget(*r.value);
    }
    // The shared window receives the read-out labels in this order: frequency, then spectrum and
    // smoothed value for graph 1, then the same for graph 2.
    SetReadoutLabels({freqLabel, SpectrumLabel, SmoothLabel, SpectrumLabel2, SmoothLabel2});
    AddRatioRows(layout);
}

void TFFTAnForm::BuildMenus() {
    QMenu& graph = *AddDisplayMenu("&Graph", "Graph2Menu");
    AddItem(graph, "Units1", "&Normalized Units", true,
            [this] { SetNormalized(!FftState().normalized); });
    QMenu& show = *graph.addMenu("&Show");
    show.setObjectName("Show1");
    // "Bar" toggles the bars and hides the line, and "Line" does the reverse. Only "Both" shows
    // the two together, and "None" hides both.
    AddItem(show, "Bar1", "&Bar", true, [this] { SetBarsAndLine(!FftState().showBars, false); });
    AddItem(show, "Line1", "&Line", true, [this] { SetBarsAndLine(false, !FftState().showLine); });
    AddItem(show, "Both1", "B&oth", true, [this] { SetBarsAndLine(true, true); });
    AddItem(show, "None1", "&None", true, [this] { SetBarsAndLine(false, false); });
    AddItem(graph, "Smooth1", "&Smooth", true, [this] { SetSmoothed(!FftState().smoothed); });
    AddItem(graph, "SeyIndex1", "Set &Index", false, [this] { SeyIndex1Click(); });
    AddItem(graph, "YAxisScale1", "&Axis Scale", false, [this] { YAxisScaleClick(); });
    AddItem(graph, "Grid1", "Grid", true, [this] { Grid1Click(); });

    QMenu& fft = *AddDisplayMenu("FFT", "FFT2");
    AddItem(fft, "Amplitude1", "Amplitude", true, [this] { SetSpectrumType(1); });
    AddItem(fft, "RMS1", "RMS", true, [this] { SetSpectrumType(2); });
    AddItem(fft, "Power1", "Power", true, [this] { SetSpectrumType(3); });
    fft.addSeparator();
    for (int w = 0; w < FftWindowCount; ++w) {
        // The first window item is named W0 and the rest w1, w2 and so on. The items are kept in
        // windowItems_ by window number.
        const QString name = (w < 1 ? "W" : "w") + QString::number(w);
        windowItems_[static_cast<std::size_t>(w)] =
            AddItem(fft, name.toLatin1().constData(), WindowNames[static_cast<std::size_t>(w)],
                    true, [this, w] { SetWindowIndex(w); });
    }

    QMenu& area = *AddDisplayMenu("&Area", "Area1");
    AddItem(area, "View2", "&Show", true, [this] { SetShowAreas(!FftState().showAreas); });
    QMenu& source = *area.addMenu("&Source");
    source.setObjectName("Source1");
    // Area source 0 fills the band areas from the original spectrum, and 1 fills them from the
    // smoothed one.
    AddItem(source, "Original1", "Original", true, [this] { SetAreaSource(0); });
    AddItem(source, "Smoothed1", "Smoothed", true, [this] { SetAreaSource(1); });
    AddItem(area, "Results1", "Results", true, [this] { Results1Click(); });
    AddItem(area, "AreaLimits", "&Set Limits", false, [this] { AreaLimitsClick(); });
}

// Both accessors return references into the FFT state, so the shared window's view and index edits
// write straight into it.
SpectralViewState& TFFTAnForm::View() const {
    return FftState();
}

int& TFFTAnForm::IndexValue() const {
    return FftState().smoothIndex;
}

void TFFTAnForm::ReadCommonSet() {
    ApplyFftCommonSet(Var);
}

void TFFTAnForm::CreationSteps() {
    // The shared creation steps run first; the FFT analysis is prepared after them.
    TSpectralWindow::CreationSteps();
    PrepareFftAnalysis(Var);
}

void TFFTAnForm::Recompute() {
    // The read-out captions are renamed from the current channels' abbreviations before both
    // graphs are redrawn.
    Label7->setText(ParameterAbbreviation(Var.Channel1) + " Sp. Density");
    Label3->setText(ParameterAbbreviation(Var.Channel2) + " Sp. Density");
    Label9->setText(ParameterAbbreviation(Var.Channel1) + " Smoothed");
    Label8->setText(ParameterAbbreviation(Var.Channel2) + " Smoothed");
    RedrawBoth();
}

}  // namespace zelt
