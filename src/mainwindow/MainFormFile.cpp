// The file commands of the main window: open with validation, load, Save As.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <span>

#include "common/TextEncoding.h"
#include "common/TextFile.h"
#include "common/TextRoutines.h"
#include "import/FinometerFile.h"
#include "import/FormatCheck.h"
#include "import/ImportError.h"
#include "import/NiccomoFile.h"
#include "import/RecordingLoader.h"
#include "import/SaveAs.h"
#include "mainwindow/CommandState.h"
#include "mainwindow/IntroPanel.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ParameterPanel.h"
#include "mainwindow/ReadoutPanel.h"
#include "mainwindow/SpeedBar.h"
#include "mainwindow/TXTFileDlgForm.h"
#include "model/FileHelpers.h"
#include "model/PatientRecordFile.h"
#include "model/Variable.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"
#include "platform/Registry.h"

namespace zelt {

using platform::ToQ;
using platform::ToStd;

namespace {

QString FinometerFilter() {
    QString ext = ToQ(Var.FinometerExt);
    return QString("Finometer™ Format - Beatscope™ files (*.%1 *.%2)")
        .arg(ext.toUpper(), ext.toLower());
}

QString NiccomoFilter() {
    QString ext = ToQ(Var.NiccomoExt);
    return QString("Niccomo Text Format - (*.%1 *.%2)").arg(ext.toUpper(), ext.toLower());
}

std::string FolderOf(const std::string& path) {
    return ToStd(QFileInfo(ToQ(path)).absolutePath());
}

}  // namespace

// The dialog loop repeats until a file is accepted or the user cancels. pendingPath_ is set before
// the checks, because NaloziOUT and NaloziNIC read the file from it. Filter 2 selects Niccomo, and
// any other filter selects Finometer. An accepted file loads with the stored Finometer offset.
void TMainForm::FileOpen() {
    for (;;) {
        Uvod->hide();
        platform::FileRequest request;
        request.caption = "Open";
        request.folder = ToQ(Var.DataDir);
        request.filters = {FinometerFilter(), NiccomoFilter()};
        request.filterIndex = Var.ChosenInputFormat == 2 ? 2 : 1;
        auto choice = platform::Dialogs().openFile(this, request);
        if (!choice) return;
        std::string path = ToStd(choice->path);
        // The folder and the format take effect at once, also for a file then rejected.
        Var.DataDir = FolderOf(path);
        Var.ChosenInputFormat = static_cast<uint8_t>(choice->filterIndex == 2 ? 2 : 1);
        pendingPath_ = path;
        // A refused file reopens the dialog in the folder and format just chosen.
        const bool accepted = Var.ChosenInputFormat == 1 ? NaloziOUT() : NaloziNIC();
        if (!accepted) continue;
        FileNalozi(path, Var.ChosenInputFormat);
        return;
    }
}

// The preview comes before the validity check. A Finometer file that is then refused has still had
// its header count confirmed and saved. Cancelling the preview returns false without a message.
bool TMainForm::NaloziOUT() {
    const std::string bytes = ReadFileHead(pendingPath_, FormatCheckBytes);
    if (!ShowFinometerPreview(pendingPath_, PreviewFinometer(bytes))) return false;
    if (!FinometerLine31Valid(bytes)) {
        platform::ShowUserError(this, ToQ(FormatRefusalMessage(1, Var.FinometerExt)));
        return false;
    }
    return true;
}

// The header edit takes whole numbers from 0 to 100 and starts at the count the preview found.
// Cancelling stores nothing. Accepting stores the typed count in Var and in the ini file.
bool TMainForm::ShowFinometerPreview(const std::string& path, const FinometerPreview& preview) {
    TXTFileDlgForm->setWindowTitle(ToQ(" Finometer™ File - " + path));
    QStringList lines;
    for (const auto& line : preview.lines)
        // Exports of older monitors are Windows-1252; show their accented letters too.
        lines << ToQ(DecodeText(line, DetectTextEncoding(line)));
    // The marker tells the user that the memo shows only the head of the file.
    lines << "... etc. ...";
    TXTFileDlgForm->Memo1->setPlainText(lines.join('\n'));
    TXTFileDlgForm->HeaderEdit->setDecimals(0);
    TXTFileDlgForm->HeaderEdit->setRange(0, 100);
    TXTFileDlgForm->HeaderEdit->setValue(preview.headerCount);
    if (platform::Dialogs().exec(*TXTFileDlgForm) != QDialog::Accepted) return false;
    Var.FinometerOffset = static_cast<int32_t>(TXTFileDlgForm->HeaderEdit->value());
    // Kept for the files opened later without the open dialog (command line, Recent Files).
    SystemIni().WriteInteger("Finometer Format", "offset", Var.FinometerOffset);
    return true;
}

bool TMainForm::NaloziNIC() {
    if (NiccomoHeaderValid(ReadFileHead(pendingPath_, FormatCheckBytes))) return true;
    platform::ShowUserError(this, ToQ(FormatRefusalMessage(2, Var.FinometerExt)));
    return false;
}

// The format is decided by the file's content, not by the format argument. That argument only
// picks the refusal message. Example: a stored offset of 0 and a found count of 8 open the
// preview, and a confirmed 8 is the count used for the load. The result is false on a refusal, a
// cancelled preview or an import error. Other exceptions propagate to the caller.
bool TMainForm::LoadCheckedFile(const std::string& path, int format, int32_t finometerOffset) {
    const std::string head = ReadFileHead(path, FormatCheckBytes);
    const std::optional<int> accepted = AcceptingFormat(head);
    if (!accepted) {
        platform::ShowUserError(this, ToQ(FormatRefusalMessage(format, Var.FinometerExt)));
        return false;
    }
    if (*accepted == 1) {
        // Read with another header count the file would lose beats or take header lines for
        // beats: the user sees the count the preview finds and confirms one, as File > Open asks.
        const FinometerPreview preview = PreviewFinometer(head);
        if (preview.headerCount != finometerOffset) {
            if (!ShowFinometerPreview(path, preview)) return false;
            finometerOffset = Var.FinometerOffset;
        }
    }
    return FileNalozi(path, *accepted, finometerOffset);
}

// This reloads the current file with the chosen format and the stored offset, and the result is
// not used.
void TMainForm::FileNalozi() {
    FileNalozi(Var.DataFileName, Var.ChosenInputFormat);
}

bool TMainForm::FileNalozi(const std::string& path, int format) {
    return FileNalozi(path, format, Var.FinometerOffset);
}

// The file is read into a local Recording under the busy cursor. An ImportError shows its message
// and returns false, leaving Var untouched. Any other exception also leaves Var as it was. Only a
// successful load is committed, shown, and then given its patient record.
bool TMainForm::FileNalozi(const std::string& path, int format, int32_t finometerOffset) {
    Recording loaded;
    {
        platform::BusyCursor busy;
        LoadOptions options;
        options.format = format;
        options.finometerColumns = Var.FinometerColumns;
        options.finometerOffset = finometerOffset;
        options.sampleStep = Var.SampleStep;
        try {
            loaded = LoadRecording(path, options);
        } catch (const ImportError& error) {
            platform::ShowUserError(this, QString::fromUtf8(error.what()));
            return false;
        }
    }
    // The recording is moved into Var, and the moved-from local is not used again.
    Var.CommitRecording(std::move(loaded));
    Var.DataDir = FolderOf(path);
    ShowLoadedRecording();
    ReadPatientRecord();
    return true;
}

// The window takes the committed recording: format-dependent controls, read-out labels, no
// zoom, titles and captions, parameter buttons, the diagrams and the recording's commands.
void TMainForm::ShowLoadedRecording() {
    VrstaVhoda();
    ShowFormatControls();
    CaptionShowMenus();
    ShowParameterLabels();
    // The zoom is cleared and the cross is disarmed, so the first mouse move over the new data
    // draws no stale cross. The charts and panels stay hidden until NerediVidneUkaze shows them
    // again at the end.
    Var.ZoomActive = 0;
    CursorArmed = 0;
    for (platform::Chart* chart : {Chart1, Chart4}) {
        chart->undoZoom();
        chart->hide();
    }
    Panel5->hide();
    Panel8->hide();
    // The file is added to the list before the menu is refilled, so it appears as the first entry.
    platform::AddRecentFile(Var.DataFileName);
    FillRecentFilesMenu();
    const QString fileName = QFileInfo(ToQ(Var.DataFileName)).fileName();
    setWindowTitle(ToQ(Var.ProductTitle + " - ") + fileName);
    const QString title = "Data File: " + ToQ(StrUpperCase(ToStd(fileName)));
    for (platform::Chart* chart : {Chart1, Chart4}) chart->setTitle(title);
    ImeGumbov();
    // Both channels are moved to present slots before Gumbi. The marked buttons and the drawn
    // series then refer to parameters that exist in the new file.
    Var.Channel1 = NearestPresentSlot(Var, Var.Channel1);
    Var.Channel2 = NearestPresentSlot(Var, Var.Channel2);
    Gumbi();
    NerediVidneUkaze();
}

void TMainForm::ReadPatientRecord() {
    // The patient file name is derived from the data file name, and the record is read from that
    // file.
    Var.PatientFileName = PatientFileNameFor(Var.DataFileName);
    Var.PatientRecord = ReadPatientRecordFile(Var.PatientFileName);
}

namespace {

// Menu items and buttons of the commands that need a recording, by menu.
constexpr const char* kRecordingFileItems[] = {"SaveAsBMP1", "CopytoClipboard1", "PatientRecord1",
                                               "PrintForm1", "FilePrintItem",    "PrintPreview1"};
// NerediVidneUkaze enables every name in these lists once a recording is shown. A new command that
// needs a recording belongs in the list of its menu.
constexpr const char* kRecordingGraphItems[] = {
    "Show",          "Show4",          "SetZoom1", "Zoom1", "Unzoom1", "ShowTimeSegments1",
    "TimeSegments1", "imeAxisFormat1", "Yscale1",  "Grid1"};
constexpr const char* kRecordingAnalyseItems[] = {
    "Statistics1", "StatGraph1", "Trend1", "Histogram1", "Scatterogram1", "AR1", "FFT1"};
constexpr const char* kRecordingOptionsItems[] = {"Standard1",    "Presentation2", "Custom2",
                                                  "Preferences1", "ChartEditor2",  "ChartEditor4"};
constexpr const char* kRecordingButtons[] = {
    "SbUnzoom",  "sbEdZoom",     "SbZoom",    "sbTseg",      "SbPrint", "sbPreview",
    "sbPatient", "sbStatistics", "sbEBars",   "sbhistogram", "sbScat",  "SbTrend",
    "SbAR",      "sbFFT",        "sbExecKVX", "sbShowSeg",   "sbYScale"};

}  // namespace

// Save As is enabled by InputFormat, the format of the loaded recording, not by the format chosen
// for the next open. The segment swatch and SegmentLength are taken from CommonSet[0] and
// CommonSet[4], as Opcija does.
void TMainForm::NerediVidneUkaze() {
    SpeedBar->show();
    for (auto items : {std::span<const char* const>(kRecordingFileItems),
                       std::span<const char* const>(kRecordingGraphItems),
                       std::span<const char* const>(kRecordingAnalyseItems),
                       std::span<const char* const>(kRecordingOptionsItems)})
        for (const char* name : items) EnableCommand(MenuItem(name));
    for (const char* name : kRecordingButtons) EnableCommand(ToolButton(name));
    // Save As writes Finometer lines; a Niccomo recording has no such command.
    for (QObject* saveAs : {static_cast<QObject*>(MenuItem("FileSaveAsItem")),
                            static_cast<QObject*>(ToolButton("SbSaveAs"))})
        EnableCommand(saveAs, Var.InputFormat == 1);
    // The time-diagram items mark the window in view; they have no command of their own.
    MenuItem("imeDiagram1")->setEnabled(true);
    ToolButton("sbTD")->setEnabled(true);
    MenuItem("PatientRecord1")->setVisible(true);
    Panel5->show();
    Panel8->show();
    Chart1->show();
    Chart4->show();
    Uvod->hide();
    Panel5->TsegEdit1->setVisible(Var.CommonSet[0] != 0);
    Var.SegmentLength = Var.CommonSet[4];
}

// Only a loaded Finometer recording can be saved. The suggested name is the current file's name. A
// cancelled dialog or an empty path writes nothing. Only the drawn sample range, from
// DrawnFirstSample to DrawnLastSample, is written, under a busy cursor that lasts to the end.
void TMainForm::FileSaveAs() {
    if (Var.InputFormat != 1 || Var.DataFileName.empty()) return;
    platform::FileRequest request;
    request.caption = "Save As";
    request.folder = ToQ(Var.DataDir);
    request.filters = {FinometerFilter()};
    request.defaultSuffix = ToQ(Var.FinometerExt);
    request.fileName = QFileInfo(ToQ(Var.DataFileName)).fileName();
    auto choice = platform::Dialogs().saveFile(this, request);
    if (!choice || choice->path.isEmpty()) return;
    platform::BusyCursor busy;
    SaveRecordingRange(Var, Var.DrawnFirstSample, Var.DrawnLastSample, ToStd(choice->path));
}

}  // namespace zelt
