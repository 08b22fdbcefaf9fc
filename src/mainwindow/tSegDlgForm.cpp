/*
 * A modal dialog that edits one time-segment length in whole seconds. The caller seeds it with
 * setLength, the user edits the numeric field, and OK parses the text into length_ before
 * accepting. An invalid entry shows the invalid-entry message and returns focus to the edit,
 * leaving the dialog open; the edit itself can report this, or OK can find it. length_ changes
 * only in setLength and on a successful OK, so after Cancel length() still returns what setLength
 * gave.
 */
#include "mainwindow/tSegDlgForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/TimeSegmentEntry.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"

namespace zelt {

TtSegDlgForm::TtSegDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("tSegDlgForm");
    setWindowTitle("Set Time Segment");
    setModal(true);

    Label1 = new QLabel("Time (s)", this);
    Label1->setObjectName("Label1");
    tsegEdit = new platform::NumericEdit(this);
    tsegEdit->setObjectName("tsegEdit");
    tsegEdit->setMaxLength(kTimeSegmentLimits.maxLength);
    tsegEdit->setDecimals(kTimeSegmentLimits.decimals);
    tsegEdit->setRange(kTimeSegmentLimits.minValue, kTimeSegmentLimits.maxValue);
    tsegEdit->setFixedWidth(90);
    connect(tsegEdit, &platform::NumericEdit::invalidEntry, this,
            platform::Guarded(this, &TtSegDlgForm::tsegEditInvalidEntry));

    const platform::DialogButtons foot = platform::AddDialogButtons(*this);
    OKBtn = foot.confirm;
    CancelBtn = foot.cancel;
    connect(OKBtn, &QPushButton::clicked, this, platform::Guarded(this, &TtSegDlgForm::OKBtnClick));

    auto* entry = new QHBoxLayout;
    entry->addWidget(Label1);
    entry->addWidget(tsegEdit);
    entry->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(foot.row);
}

void TtSegDlgForm::setLength(int32_t length) {
    // The segment limits are applied again before the value is written, so setValue works against
    // the same decimals and range the constructor set.
    tsegEdit->setDecimals(kTimeSegmentLimits.decimals);
    tsegEdit->setRange(kTimeSegmentLimits.minValue, kTimeSegmentLimits.maxValue);
    tsegEdit->setValue(length);
    length_ = length;
}

void TtSegDlgForm::OKBtnClick() {
    // The text is parsed afresh on OK. An empty result covers any text ReadTimeSegmentEntry
    // rejects, and then length_ keeps its old value.
    auto length = ReadTimeSegmentEntry(platform::ToStd(tsegEdit->text()));
    if (!length) {
        tsegEditInvalidEntry();
        return;
    }
    // length_ is set before accept(), so a caller reading length() once exec() returns sees the
    // new value.
    length_ = *length;
    accept();
}

void TtSegDlgForm::tsegEditInvalidEntry() {
    platform::ShowUserError(this, kTimeSegmentInvalidText);
    tsegEdit->setFocus();
}

}  // namespace zelt
