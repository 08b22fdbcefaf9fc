// The main window's share of its menu and tool-bar commands: each runs the command's body
// (MainCommands.h, the report and chart modules) and then brings the window up to date.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

#include "common/ui/AboutBox.h"
#include "common/ui/ChartEditorDialog.h"
#include "common/ui/ChartExports.h"
#include "common/ui/ChartSlide.h"
#include "common/ui/DesktopForm.h"
#include "common/ui/PrinterSetup.h"
#include "common/ui/ProgramStart.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ReadoutPanel.h"
#include "mainwindow/TimedReport.h"
#include "model/DiagramReadouts.h"
#include "model/DisplayChoices.h"
#include "model/SystemPage.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/QtText.h"
#include "platform/Registry.h"

namespace zelt {

using platform::ToQ;

namespace {
constexpr std::size_t kGradientDirectionSlot = 45;  // of the time diagrams
}  // namespace

void TMainForm::TimeSegments1Click() {
    TimeSegmentsCommand();
    Panel5->TsegLabel->setText(ToQ(SegmentLengthText(Var.SegmentLength, Var.HmsAxis == 1)));
    if (SegmentsShown == 1) NarisiSegmente();
    RepaintTimeDiagrams();
}

void TMainForm::Yscale1Click() {
    // The bars follow the new axis range, so they are drawn again with it.
    YscaleCommand(this, [this] {
        XYskala();
        NarisiSegmente();
        RepaintTimeDiagrams();
    });
    Panel5->CheckYAuto->setChecked(Var.YAutoScale == 1);
}

void TMainForm::sbPatientClick() {
    PatientRecordCommand(this);
    RepaintTimeDiagrams();
}

void TMainForm::System1Click() {
    TDesktopForm* settings = SettingsWindow();
    if (!settings) return;
    Var.SettingsPage = kSystemPage;
    settings->ShowSystemPage(SystemPageFrom(Var));
    if (settings->Execute() == QDialog::Accepted)
        ApplySystemPage(settings->SystemPage(), Var, SystemIni());
    RepaintTimeDiagrams();
}

void TMainForm::Preferences1Click() {
    TDesktopForm* settings = SettingsWindow();
    if (!settings || Var.ActiveDisplaySet != 3) return;
    Var.SettingsPage = kTimeDiagramPage;
    settings->FillPage(kTimeDiagramPage, Var.DisplaySets[3]);
    if (settings->Execute() == QDialog::Accepted) {
        Var.DisplaySets[3][kGradientDirectionSlot] = settings->ChosenGradientDirection();
        Opcija();
    }
    RepaintTimeDiagrams();
}

void TMainForm::SelectDisplaySetClick(int set) {
    SelectDisplaySet(set, SystemIni());
    Opcija();
}

void TMainForm::Standard1Click() {
    SelectDisplaySetClick(1);
}

void TMainForm::Presentation2Click() {
    SelectDisplaySetClick(2);
}

void TMainForm::Custom2Click() {
    SelectDisplaySetClick(3);
}

void TMainForm::ShowTimeSegments1Click() {
    SegmentsShown = ToggleSegmentsShown(SegmentsShown == 1) ? 1 : 0;
    const bool shown = SegmentsShown == 1;
    for (platform::ChartSeries* bars : {Series5, VolumeSeries2}) bars->setActive(shown);
    if (shown) NarisiSegmente();
    ToolButton("sbShowSeg")->setChecked(shown);
    MenuItem("ShowTimeSegments1")->setChecked(shown);
    // The swatch of the bar colour goes with the bars, as the display set shows it.
    Panel5->TsegEdit1->setVisible(shown);
    RepaintTimeDiagrams();
}

void TMainForm::Grid1Click() {
    GridShown = ToggleGridShown(GridShown == 1) ? 1 : 0;
    const bool shown = GridShown == 1;
    for (platform::Chart* chart : {Chart1, Chart4}) {
        chart->leftAxis().setGridVisible(shown);
        chart->bottomAxis().setGridVisible(shown);
    }
    MenuItem("Grid1")->setChecked(shown);
}

void TMainForm::HistoryListClick(const std::string& fileName) {
    OpenRecentFile(this, fileName, [this](const std::string& path) {
        LoadCheckedFile(path, Var.ChosenInputFormat, Var.FinometerOffset);
    });
}

// The "&Recent Files" menu holds one item per file of the list, newest first; unused items
// are hidden. The items stay in place, so an item may be the one whose load refreshes them.
void TMainForm::FillRecentFilesMenu() {
    const QStringList& files = platform::RecentFiles();
    const QList<QAction*> items = findChild<QMenu*>("History1")->actions();
    for (int k = 0; k < items.size(); ++k) {
        QAction* item = items[k];
        const bool used = k < files.size();
        item->setVisible(used);
        item->setData(used ? files[k] : QString());
        if (used) {
            QString caption = files[k];
            item->setText(QString("&%1 %2").arg((k + 1) % 10).arg(caption.replace('&', "&&")));
        }
    }
}

void TMainForm::HelpContents1Click() {
    HelpContentsCommand(this);
}

void TMainForm::About2Click() {
    ShowAboutBox(this);
}

void TMainForm::SaveAsBMP1Click() {
    if (SaveChartAsBmp(this, *Chart1)) RepaintTimeDiagrams();
}

void TMainForm::CopytoClipboard1Click() {
    CopyChartToClipboard(*Chart1);
}

void TMainForm::ChartEditor2Click() {
    if (EditChart(this, *Chart1)) RepaintTimeDiagrams();
}

void TMainForm::ChartEditor4Click() {
    if (EditChart(this, *Chart4)) RepaintTimeDiagrams();
}

void TMainForm::sbExecKVXClick() {
    ExecKVXCommand(this);
}

// Printer failures are left to the application's error box.
void TMainForm::SbPrintClick() {
    PrintTimeDiagrams(this, *Chart1, *Chart4, *Chart3);
}

void TMainForm::sbPreviewClick() {
    PreviewTimeDiagrams(*Chart1, *Chart4, *Chart3);
}

void TMainForm::PrintPreview1Click() {
    PrintGraphAsSlide(this, *Chart1);
    RepaintTimeDiagrams();
}

void TMainForm::FilePrintSetup() {
    PrinterSetup(this);
    RepaintTimeDiagrams();
}

}  // namespace zelt
