// The components of the main window and its layout: the tool bar above an MDI area whose
// viewport holds the time-diagram page (side panels, the two diagrams, the intro panel; the
// read-out panel in a scroll area).
// Analysis windows open as maximised MDI children over that page.
#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QVBoxLayout>

#include "mainwindow/IntroPanel.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/NetScapePreview.h"
#include "mainwindow/ParameterPanel.h"
#include "mainwindow/ReadoutPanel.h"
#include "mainwindow/SpeedBar.h"
#include "model/ParameterCatalogue.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/CommandGuard.h"
#include "platform/PanelScrollArea.h"

namespace zelt {
namespace {

// Least room for the labels and the title of the left axes, in pixels.
constexpr int kLeftLabelsSize = 30;
constexpr int kLeftTitleSize = 5;

}  // namespace

void TMainForm::BuildComponents() {
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    SpeedBar = new TSpeedBar(client);
    column->addWidget(SpeedBar);
    mdiArea_ = new QMdiArea(client);
    mdiArea_->setObjectName("MdiArea");
    mdiArea_->setFrameShape(QFrame::NoFrame);
    mdiArea_->setBackground(palette().window());
    column->addWidget(mdiArea_, 1);
    setCentralWidget(client);

    diagramPage_ = new QWidget(mdiArea_->viewport());
    diagramPage_->setObjectName("TimeDiagramPage");
    diagramPage_->setAutoFillBackground(true);
    Panel8 = new TParameterPanel(diagramPage_);
    Panel8->hide();
    Panel5 = new TReadoutPanel(diagramPage_);
    readoutArea_ = new platform::PanelScrollArea(*Panel5, diagramPage_);
    readoutArea_->setObjectName("Panel5Area");
    // The area shows and hides with the panel.
    Panel5->hide();
    connect(Panel5, &TReadoutPanel::ContentChanged, this, [this] {
        platform::RunGuarded(
            [this] { PlaceReadouts(diagramPage_->width(), diagramPage_->height()); });
    });
    BuildCharts();
    Uvod = new TIntroPanel(diagramPage_);
    Uvod->hide();
    mdiArea_->viewport()->installEventFilter(this);
}

platform::Chart* TMainForm::BuildTimeDiagram(const char* name) {
    auto* chart = new platform::Chart(diagramPage_);
    chart->setObjectName(name);
    chart->bottomAxis().setValueFormat("###0.###");
    chart->bottomAxis().setRange(0, 1);
    chart->leftAxis().setValueFormat("#.##");
    connect(chart, &platform::Chart::mouseDown, this, &TMainForm::Chart1MouseDown);
    connect(chart, &platform::Chart::mouseMoved, this, &TMainForm::Chart1MouseMove);
    connect(chart, &platform::Chart::mouseLeft, this, &TMainForm::CursorLeft);
    return chart;
}

void TMainForm::BuildCharts() {
    Chart1 = BuildTimeDiagram("Chart1");
    Series1 = &Chart1->addSeries(platform::SeriesKind::FastLine, "Series1");
    Series5 = &Chart1->addSeries(platform::SeriesKind::Volume, "Series5");
    Chart4 = BuildTimeDiagram("Chart4");
    FastLineSeries2 = &Chart4->addSeries(platform::SeriesKind::FastLine, "FastLineSeries2");
    VolumeSeries2 = &Chart4->addSeries(platform::SeriesKind::Volume, "VolumeSeries2");
    for (platform::ChartSeries* bars : {Series5, VolumeSeries2}) bars->setActive(false);

    Chart3 = new platform::Chart(diagramPage_);
    Chart3->setObjectName("Chart3");
    LineSeries1 = &Chart3->addSeries(platform::SeriesKind::Line, "LineSeries1");
    // Hidden: it only holds the logo curve that reports copy.
    Chart3->hide();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize)
        platform::RunGuarded([this] { Velikost(); });
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::Velikost() {
    Var.ToolbarHeight = SpeedBar->height() + 1;
    const QSize area = mdiArea_->viewport()->size();
    diagramPage_->setGeometry(QRect(QPoint(0, 0), area));
    // Before the window is first laid out its area may be empty; the diagrams keep a size
    // they can be drawn at.
    const int height = std::max(area.height(), 2);
    const int width = std::max(area.width(), ReadoutWidth(height) + Panel8->width() + 1);
    Uvod->move(width / 2 - Uvod->width() / 2, height / 2 - Uvod->height() / 2);
    for (platform::Chart* chart : {Chart1, Chart4}) {
        chart->leftAxis().setLabelsSize(kLeftLabelsSize);
        chart->leftAxis().setTitleSize(kLeftTitleSize);
    }
    const int left = Panel8->width();
    const int chartWidth = width - PlaceReadouts(width, height) - left;
    const int chartHeight = height / 2;
    Chart1->setGeometry(left, 0, chartWidth, chartHeight);
    Chart4->setGeometry(left, Chart1->y() + Chart1->height() - 1, chartWidth,
                        height - chartHeight + 1);
    Panel8->setGeometry(0, 0, left, height);
    Panel8->PlaceButtonPanels(Chart1->y(), Chart4->y(), Var.NiccomoInput == 1);
    AlignDiagrams();
}

int TMainForm::ReadoutWidth(int height) const {
    // The designed width, and a vertical scroll bar's where the window is too low for the
    // panel; values wider than designed scroll sideways, so the diagrams keep their width as
    // the read-outs change.
    const QSize content = Panel5->ContentSize();
    const bool tall = content.height() > height;
    const int most = Panel5->DesignedWidth() + (tall ? readoutArea_->ScrollBarExtent() : 0);
    return readoutArea_->WidthFor(content, height, most);
}

int TMainForm::PlaceReadouts(int width, int height) {
    const int readout = ReadoutWidth(height);
    readoutArea_->Place({width - readout, 0, readout, height}, Panel5->ContentSize());
    return readout;
}

void TMainForm::AlignDiagrams() {
    platform::Chart* const diagrams[] = {Chart1, Chart4};
    platform::AlignPlotAreas(diagrams);
}

void TMainForm::RegisterReportPreview() {
    RegisterNetScapePreview();
}

void TMainForm::ShowPatientButton() {
    ToolButton("sbPatient")->setVisible(true);
}

void TMainForm::HideKVXButton() {
    ToolButton("sbExecKVX")->setVisible(false);
}

void TMainForm::ShowIntroPanel() {
    Chart1->hide();
    Chart4->hide();
    NapisiUvod();
    Uvod->show();
    Uvod->raise();
}

void TMainForm::PlaceLaunchers() {
    SpeedBar->PlaceLaunchers(Var.LauncherButtonWidth);
    ToolButton("sbHRVres")->setVisible(false);
    MenuItem("Results2")->setVisible(false);
}

// The controls that depend on the loaded format: the 13th parameter buttons and the show-menu
// items of slots 13 and 14 only for Niccomo recordings, the KVX button only for Finometer ones.
void TMainForm::ShowFormatControls() {
    const bool niccomo = Var.NiccomoInput == 1;
    for (int graph : {1, 2}) {
        ToolButton(ParameterButtonName(graph, 13))->setVisible(niccomo);
        for (int slot : {13, 14}) MenuItem(ShowMenuItemName(graph, slot))->setVisible(niccomo);
    }
    Panel8->PlaceButtonPanels(Chart1->y(), Chart4->y(), niccomo);
    ToolButton("sbExecKVX")->setVisible(Var.InputFormat != 2);
}

}  // namespace zelt
