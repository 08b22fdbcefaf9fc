// The commands that run the shared time-segment, Y-scale and patient-record dialogs.
#include <QDialog>

#include "common/Errors.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainDialogs.h"
#include "mainwindow/PatientDlgForm.h"
#include "mainwindow/YscDlgForm.h"
#include "mainwindow/tSegDlgForm.h"
#include "model/PatientRecordFile.h"
#include "model/TimeSegmentEntry.h"
#include "model/Variable.h"
#include "model/YScaleEntry.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace zelt {

using platform::ToQ;

// The dialog always starts from the stored length; Cancel returns false and leaves SegmentLength
// as it was.
bool TimeSegmentsCommand() {
    tSegDlgForm->setLength(Var.SegmentLength);
    if (platform::Dialogs().exec(*tSegDlgForm) != QDialog::Accepted) return false;
    StoreSegmentLength(tSegDlgForm->length());
    return true;
}

void YscaleCommand(QWidget* parent, const std::function<void()>& XYskala) {
    // Format and channels are read once, so every retry edits and stores the same two channels.
    const int format = Var.InputFormat;
    const int channel1 = Var.Channel1;
    const int channel2 = Var.Channel2;
    for (;;) {
        // Each pass refills the dialog from Var; the last argument passes whether the two channels
        // differ.
        YscDlgForm->load(YScaleEntryFromSettings(Var, format, channel1, channel2),
                         ToQ(YScaleLabel(format, channel1)), ToQ(YScaleLabel(format, channel2)),
                         channel1 != channel2);
        // Cancel returns without calling XYskala.
        if (platform::Dialogs().exec(*YscDlgForm) != QDialog::Accepted) return;
        if (StoreYScaleEntry(Var, format, channel1, channel2, YscDlgForm->entry())) break;
        platform::Dialogs().beep();
        auto answer = platform::ShowMessage(parent, kInvalidYScaleText, platform::MsgIcon::Error,
                                            platform::MsgButtons::Retry);
        // Retry shows the dialog again; any other answer leaves the loop and still applies the
        // axes.
        if (answer != platform::MsgResult::Retry) break;
    }
    XYskala();
}

bool PatientRecordCommand(QWidget* parent) {
    // The encoding is taken from the record before editing, so the edited fields are stored in the
    // same encoding.
    const TextEncoding encoding = PatientRecordEncoding(Var.PatientRecord);
    PatientDlgForm->setFields(DecodePatientFields(Var.PatientRecord, encoding));
    if (platform::Dialogs().exec(*PatientDlgForm) != QDialog::Accepted) return false;
    Var.PatientRecord = EncodePatientFields(PatientDlgForm->fields(), encoding);
    try {
        // Var.PatientRecord already holds the new fields, so a failed write is only reported and
        // the result stays true.
        WritePatientRecordFile(Var.PatientFileName, Var.PatientRecord, Var.DataFileName);
    } catch (const EInOutError& error) {
        platform::ShowUserError(parent, ToQ(error.what()));
    }
    return true;
}

}  // namespace zelt
