// The file commands of the main window: open with validation, load, Save As.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

#include "import/FinometerFile.h"
#include "import/ImportError.h"
#include "import/NiccomoFile.h"
#include "import/RecordingLoader.h"
#include "import/SaveAs.h"
#include "common/TextFile.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/TXTFileDlgForm.h"
#include "model/FileHelpers.h"
#include "model/PatientRecordFile.h"
#include "model/Variable.h"
#include "platform/BusyCursor.h"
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
    return QString("Finometer™ Format - Beatscope™ files (*.%1 *.%2)").arg(ext.toUpper(), ext.toLower());
}

QString NiccomoFilter() {
    QString ext = ToQ(Var.NiccomoExt);
    return QString("Niccomo Text Format - (*.%1 *.%2)").arg(ext.toUpper(), ext.toLower());
}

std::string FolderOf(const std::string& path) {
    return ToStd(QFileInfo(ToQ(path)).absolutePath());
}

// The channel's own slot when present, else the nearest present slot below, else above.
int NearestPresentSlot(const Recording& rec, int slot) {
    if (slot < 1 || slot > ParamCount) slot = 1;
    for (int s = slot; s >= 1; --s)
        if (rec.SlotPresent(s)) return s;
    for (int s = slot + 1; s <= ParamCount; ++s)
        if (rec.SlotPresent(s)) return s;
    return slot;
}

}  // namespace

void TMainForm::FileOpen() {
    for (;;) {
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
        bool rejected = Var.ChosenInputFormat == 1 ? NaloziOUT() : NaloziNIC();
        if (rejected) continue;
        FileNalozi(path, Var.ChosenInputFormat);
        return;
    }
}

bool TMainForm::NaloziOUT() {
    std::string bytes = ReadWholeFile(pendingPath_);
    FinometerPreview preview = PreviewFinometer(bytes);
    TXTFileDlgForm->setWindowTitle(ToQ(" Finometer™ File - " + pendingPath_));
    QStringList lines;
    for (const auto& line : preview.lines) lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    lines << "... etc. ...";
    TXTFileDlgForm->Memo1->setPlainText(lines.join('\n'));
    TXTFileDlgForm->HeaderEdit->setDecimals(0);
    TXTFileDlgForm->HeaderEdit->setRange(0, 100);
    TXTFileDlgForm->HeaderEdit->setValue(preview.headerCount);
    if (platform::Dialogs().exec(*TXTFileDlgForm) != QDialog::Accepted) return true;
    Var.FinometerOffset = static_cast<int32_t>(TXTFileDlgForm->HeaderEdit->value());
    if (!FinometerLine31Valid(bytes)) {
        platform::ShowUserError(this, ToQ("Selected file is not a Finometer® " + Var.FinometerExt +
                                          " compatible file!"));
        return true;
    }
    return false;
}

bool TMainForm::NaloziNIC() {
    if (NiccomoHeaderValid(ReadWholeFile(pendingPath_))) return false;
    platform::ShowUserError(this, "Selected file is not a Niccomo® TXT compatible file!");
    return true;
}

void TMainForm::FileNalozi() { FileNalozi(Var.DataFileName, Var.ChosenInputFormat); }

void TMainForm::FileNalozi(const std::string& path, int format) {
    Recording loaded;
    {
        platform::BusyCursor busy;
        LoadOptions options;
        options.format = format;
        options.finometerColumns = Var.FinometerColumns;
        options.finometerOffset = Var.FinometerOffset;
        options.sampleStep = Var.SampleStep;
        try {
            loaded = LoadRecording(path, options);
        } catch (const ImportError& error) {
            platform::ShowUserError(this, QString::fromUtf8(error.what()));
            return;
        }
    }
    Var.CommitRecording(std::move(loaded));
    platform::AddRecentFile(path);
    Var.DataDir = FolderOf(path);
    Var.ZoomActive = 0;
    Var.Channel1 = NearestPresentSlot(Var, Var.Channel1);
    Var.Channel2 = NearestPresentSlot(Var, Var.Channel2);
    Var.RecordDuration = Var.ResampledCount * Var.SampleStep;
    Var.ViewStart = Var.RangeStart = 0;
    Var.ViewEnd = Var.RangeEnd = Var.RangeEndClamped = Var.RecordDuration;
    Var.RangeFirstSample = Var.DrawnFirstSample = 0;
    Var.RangeLastSample = Var.DrawnLastSample = Var.ResampledCount - 1;
    Var.RangeSampleCount = Var.HistSampleCount = Var.ResampledCount;
    setWindowTitle(ToQ(Var.ProductTitle + " - ") + QFileInfo(ToQ(path)).fileName());
    NerediVidneUkaze();
    ReadPatientRecord();
}

void TMainForm::NerediVidneUkaze() {
    fileSaveAsItem_->setEnabled(Var.InputFormat == 1);
    ShowRecordingSummary();
}

void TMainForm::ReadPatientRecord() {
    Var.PatientFileName = PatientFileNameFor(Var.DataFileName);
    Var.PatientRecord = ReadPatientRecordFile(Var.PatientFileName);
}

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
