// The FFT window: its components, menus, tool buttons, creation hooks and layout.
#include "spectral/ui/FFTAnForm.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/ParameterCatalogue.h"
#include "platform/Chart.h"
#include "platform/QtText.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftTexts.h"
#include "spectral/FftWindowState.h"

namespace zelt {

namespace {

constexpr int kPanel3Width = 170;
constexpr int kSettingsPage = 6;

const char* const kWindowListItems[] = {"Rectangular", "Hanning",   "Hamming",   "FlatTop",
                                        "Bartlet",     "Blackman",  "Exponent",  "Bl. Exact",
                                        "Bl. Harris",  "Chebyshev", "Cosine T.", "Kaiser"};

AnalysisWindowTraits FftTraits() {
    AnalysisWindowTraits traits;
    traits.kind = Launcher::FFT;
    traits.formName = "FFTAnForm";
    traits.caption = "FFT";
    traits.settingsPage = kSettingsPage;
    traits.reportTitle = "FFT Spectrum Analysis";
    traits.chartCount = 2;
    return traits;
}

// A tool-button picture: a short text in a rounded frame.
QIcon TextIcon(const QString& text) {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x60), 3));
    painter.setBrush(QColor(0xF4, 0xF4, 0xFF));
    painter.drawRoundedRect(QRectF(3, 3, 42, 42), 8, 8);
    QFont font("DejaVu Sans", text.size() > 2 ? 11 : 17, QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

QLabel* PanelLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QAction* AddMenuItem(QMenu& menu, const char* name, const QString& caption, bool checkable) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    return item;
}

}  // namespace

TFFTAnForm::TFFTAnForm(QWidget* parent) : TAnalysisFrame(FftTraits(), parent) {
    BuildCharts();
    BuildToolButtons();
    BuildPanel3();
    if (auto* menu = findChild<QMenuBar*>("MainMenu")) AddDisplayMenu(*menu);
    ConnectControls();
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
        BuildGrid(g);
    }
    SetCharts(ChartFFT, Chart2);
}

void TFFTAnForm::BuildGrid(int graph) {
    platform::Chart* chart = graph == 1 ? ChartFFT : Chart2;
    auto* grid = new QTableWidget(0, 6, chart);
    grid->setObjectName(graph == 1 ? "FFTStringGrid" : "FFTStringGrid2");
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setFont(QFont("DejaVu Sans Mono", 8));
    grid->setCursor(Qt::SizeAllCursor);
    grid->viewport()->setCursor(Qt::SizeAllCursor);
    grid->viewport()->installEventFilter(this);
    grid->hide();
    grids[static_cast<std::size_t>(graph)] = grid;
}

void TFFTAnForm::BuildToolButtons() {
    auto add = [this](const char* name, const char* hint, const QString& glyph) {
        QAbstractButton* button = AddToolButton(name, hint, TextIcon(glyph));
        button->setCheckable(true);
        return button;
    };
    sbBarPlot = add("sbBarPlot", "Bar Plot", "▮▮");
    sbLinePlot = add("sbLinePlot", "Line Plot", "╱╲");
    sbAreaPlot = add("sbAreaPlot", "Area", "▲");
    sbSmootPlot = add("sbSmootPlot", "Smooth", "∿");
    sbNU = add("sbNU", "NU", "NU");
    sbRes = add("sbRes", "Show Results", "▦");
    sbYscale = add("sbYscale", "Axis Scale", "↕");
    sbYscale->setCheckable(false);
    SpeedButton9 = add("SpeedButton9", "Area Limits", "↔");
    SpeedButton9->setCheckable(false);
    sbA = add("sbA", "Amplitude", "A");
    sbR = add("sbR", "RMS", "R");
    sbP = add("sbP", "Power", "P");
}

void TFFTAnForm::BuildPanel3() {
    Panel3 = new QWidget(Client());
    Panel3->setObjectName("Panel3");
    Panel3->resize(kPanel3Width, 400);
    auto* layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    ComboBox1 = new QComboBox(Panel3);
    ComboBox1->setObjectName("ComboBox1");
    for (const char* item : kWindowListItems) ComboBox1->addItem(item);
    layout->addWidget(PanelLabel(Panel3, "LabelWindow", "Window"));
    layout->addWidget(ComboBox1);
    SpinEdit1 = new QSpinBox(Panel3);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(1, 100000);
    SpinEdit1->setValue(10);
    // Typing is disabled: only the arrows change the index.
    if (auto* text = SpinEdit1->findChild<QLineEdit*>()) text->setReadOnly(true);
    layout->addWidget(PanelLabel(Panel3, "LabelSmoothIndex", "Smooth Index"));
    layout->addWidget(SpinEdit1);
    layout->addSpacing(6);
    CheckBox2 = new QCheckBox("A.S. AutoSc.", Panel3);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox1 = new QCheckBox("R.S. AutoSc.", Panel3);
    CheckBox1->setObjectName("CheckBox1");
    CheckYAuto = new QCheckBox("P.S. AutoSc.", Panel3);
    CheckYAuto->setObjectName("CheckYAuto");
    for (QCheckBox* box : {CheckBox2, CheckBox1, CheckYAuto}) layout->addWidget(box);
    layout->addSpacing(8);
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
    const char* ratioNames[3][5] = {
        {},
        {"LabelLFHF", "Labellflfhf", "Labelhflfhf", "LabelCCVLF", "LabelCCVHF"},
        {"LabelLFHF2", "Labellflfhf2", "Labelhflfhf2", "LabelCCVLF2", "LabelCCVHF2"}};
    const char* ratioCaptions[5] = {"LF/HF", "LF/(LF+HF)", "HF/(LF+HF)", "CCVLF (%)", "CCVHF (%)"};
    for (int g = 1; g <= 2; ++g) {
        layout->addSpacing(8);
        layout->addWidget(PanelLabel(Panel3, g == 1 ? "LabelRatios" : "LabelRatios2",
                                     g == 1 ? "Graph1" : "Graph2"));
        RatioLabels& labels = ratioLabels[static_cast<std::size_t>(g)];
        QLabel** targets[5] = {&labels.lfhf, &labels.lfShare, &labels.hfShare, &labels.ccvLf,
                               &labels.ccvHf};
        for (int k = 0; k < 5; ++k) {
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(ratioCaptions[k], Panel3));
            *targets[k] = PanelLabel(Panel3, ratioNames[g][k]);
            (*targets[k])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row->addWidget(*targets[k]);
            layout->addLayout(row);
        }
    }
    layout->addStretch();
}

void TFFTAnForm::AddDisplayMenu(QMenuBar& menu) {
    QAction* before = nullptr;
    for (QAction* action : menu.actions())
        if (action->text() == "Analyse") before = action;
    auto* graph = new QMenu("&Graph", &menu);
    graph->setObjectName("Graph2Menu");
    AddMenuItem(*graph, "Units1", "&Normalized Units", true);
    QMenu* show = graph->addMenu("&Show");
    show->setObjectName("Show1");
    auto* showGroup = new QActionGroup(show);
    for (auto [name, caption] : {std::pair{"Bar1", "&Bar"}, std::pair{"Line1", "&Line"},
                                 std::pair{"Both1", "B&oth"}, std::pair{"None1", "&None"}})
        showGroup->addAction(AddMenuItem(*show, name, caption, true));
    showGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    AddMenuItem(*graph, "Smooth1", "&Smooth", true);
    AddMenuItem(*graph, "SeyIndex1", "Set &Index", false);
    AddMenuItem(*graph, "YAxisScale1", "&Axis Scale", false);
    AddMenuItem(*graph, "Grid1", "Grid", true);

    auto* fft = new QMenu("FFT", &menu);
    fft->setObjectName("FFT2");
    AddMenuItem(*fft, "Amplitude1", "Amplitude", true);
    AddMenuItem(*fft, "RMS1", "RMS", true);
    AddMenuItem(*fft, "Power1", "Power", true);
    fft->addSeparator();
    for (int w = 0; w < FftWindowCount; ++w) {
        const QString name = (w < 1 ? "W" : "w") + QString::number(w);
        windowItems_[static_cast<std::size_t>(w)] =
            AddMenuItem(*fft, name.toLatin1().constData(), WindowNames[w], true);
    }
    auto* area = new QMenu("&Area", &menu);
    area->setObjectName("Area1");
    AddMenuItem(*area, "View2", "&Show", true);
    QMenu* source = area->addMenu("&Source");
    source->setObjectName("Source1");
    AddMenuItem(*source, "Original1", "Original", true);
    AddMenuItem(*source, "Smoothed1", "Smoothed", true);
    AddMenuItem(*area, "Results1", "Results", true);
    AddMenuItem(*area, "AreaLimits", "&Set Limits", false);
    for (QMenu* added : {graph, fft, area}) menu.insertMenu(before, added);
}

void TFFTAnForm::CreationSteps() {
    SpinEdit1->hide();
    PrepareFftAnalysis(Var);
}

void TFFTAnForm::CreationFinished() {
    SpinEdit1->show();
}

void TFFTAnForm::Recompute() {
    const int format = Var.InputFormat;
    auto abbreviation = [format](int slot) {
        const bool known = format >= 1 && format <= 2 && slot >= 1 && slot <= ParamCount;
        return QString(known ? ParamAbbrevs[format][slot] : "");
    };
    Label7->setText(abbreviation(Var.Channel1) + " Sp. Density");
    Label3->setText(abbreviation(Var.Channel2) + " Sp. Density");
    Label9->setText(abbreviation(Var.Channel1) + " Smoothed");
    Label8->setText(abbreviation(Var.Channel2) + " Smoothed");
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
    ChartStyleSlots style;
    style.background = 78;
    style.gradientVisible = 93;
    style.gradientStart = 85;
    style.gradientDirection = 95;
    style.backWall = 79;
    style.backWallTransparent = 92;
    style.grid = 80;
    style.axis = 81;
    style.title = 82;
    return style;
}

void TFFTAnForm::LayOut() {
    TAnalysisFrame::LayOut();
    for (platform::Chart* chart : {ChartFFT, Chart2}) {
        chart->leftAxis().setLabelsSize(40);
        chart->leftAxis().setTitleSize(5);
    }
    PlaceTables();
}

void TFFTAnForm::PlaceTables() {
    for (int g = 1; g <= 2; ++g) {
        QTableWidget* grid = grids[static_cast<std::size_t>(g)];
        const QWidget* chart = grid->parentWidget();
        grid->move(chart->width() / 2 - grid->width() / 2,
                   chart->height() / 2 - (3 * grid->height()) / 4);
    }
}

}  // namespace zelt
