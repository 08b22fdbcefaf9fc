/*
 * A modal dialog that edits a zoom range, either in seconds or as hours:minutes:seconds clocks,
 * with one panel shown at a time. Fill loads the range and the limits of each edit, and Fields
 * reads the entries back. OKBtnClick accepts only when every shown edit is valid. The X AutoScale
 * box fills in the whole record when checked. Any mouse press on an edit clears it again, so
 * Fields reports wholeRecord only while no edit has been touched since.
 */
#include "mainwindow/EdZoomDlgForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/TimeText.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"

namespace zelt {

// A guarded pointer, which becomes null when the dialog is destroyed.
QPointer<TEdZoomDlgForm> EdZoomDlgForm;

namespace {

constexpr const char* kMinimumMessage = "Invalid MINIMUM entry!";
constexpr const char* kMaximumMessage = "Invalid MAXIMUM entry!";
constexpr const char* kSixtyMessage = "You must enter the value between 0 and 59!";
// Hours of a time of day; a longer record allows the hours it lasts.
constexpr int kDayHours = 23;

// The bound named is the hour limit Fill gave the edit, cut to whole hours; for a record under a
// day it is 23.
std::string HoursMessage(double maxHours) {
    return "You must enter the value between 0 and " + std::to_string(static_cast<int>(maxHours)) +
           "!";
}

platform::NumericEdit* Edit(QWidget* parent, const char* name, int width) {
    auto* edit = new platform::NumericEdit(parent);
    edit->setObjectName(name);
    edit->setDecimals(0);
    edit->setFixedWidth(width);
    return edit;
}

QFrame* Panel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

// Hours, minutes and seconds edits in one row, separated by ":".
QHBoxLayout* ClockRow(QWidget* parent, platform::NumericEdit* hours, platform::NumericEdit* minutes,
                      platform::NumericEdit* seconds) {
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(hours);
    row->addWidget(new QLabel(":", parent));
    row->addWidget(minutes);
    row->addWidget(new QLabel(":", parent));
    row->addWidget(seconds);
    row->addStretch(1);
    return row;
}

// The clock of a time since the start of the record: hours run on past 23.
void SetClock(platform::NumericEdit* hours, platform::NumericEdit* minutes,
              platform::NumericEdit* seconds, double time) {
    const TimeOfDay clock = ElapsedTimeOf(time);
    hours->setValue(clock.hours);
    minutes->setValue(clock.minutes);
    seconds->setValue(clock.seconds);
}

TimeOfDay ClockOf(const platform::NumericEdit* hours, const platform::NumericEdit* minutes,
                  const platform::NumericEdit* seconds) {
    return {static_cast<int>(hours->value()), static_cast<int>(minutes->value()),
            static_cast<int>(seconds->value())};
}

}  // namespace

TEdZoomDlgForm::TEdZoomDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("EdZoomDlgForm");
    setWindowTitle("Zoom");
    setModal(true);

    PanelS = Panel(this, "PanelS");
    MinEditS = Edit(PanelS, "MinEditS", 90);
    MaxEditS = Edit(PanelS, "MaxEditS", 90);
    auto* seconds = new QGridLayout(PanelS);
    seconds->addWidget(new QLabel(" From (s) :", PanelS), 0, 0);
    seconds->addWidget(MinEditS, 0, 1, Qt::AlignLeft);
    seconds->addWidget(new QLabel(" To (s) :", PanelS), 1, 0);
    seconds->addWidget(MaxEditS, 1, 1, Qt::AlignLeft);
    seconds->setColumnStretch(1, 1);

    PanelHMS = Panel(this, "PanelHMS");
    MinEditHH = Edit(PanelHMS, "MinEditHH", 36);
    MinEditMM = Edit(PanelHMS, "MinEditMM", 36);
    MinEditSS = Edit(PanelHMS, "MinEditSS", 36);
    MaxEditHH = Edit(PanelHMS, "MaxEditHH", 36);
    MaxEditMM = Edit(PanelHMS, "MaxEditMM", 36);
    MaxEditSS = Edit(PanelHMS, "MaxEditSS", 36);
    auto* clock = new QGridLayout(PanelHMS);
    clock->addWidget(new QLabel(" From (h:m:s) :", PanelHMS), 0, 0);
    clock->addLayout(ClockRow(PanelHMS, MinEditHH, MinEditMM, MinEditSS), 0, 1);
    clock->addWidget(new QLabel(" To (h:m:s) :", PanelHMS), 1, 0);
    clock->addLayout(ClockRow(PanelHMS, MaxEditHH, MaxEditMM, MaxEditSS), 1, 1);

    // The hour edits have no fixed message. Their text is built at report time from the limit Fill
    // last set, so for a 30-hour record it reads "between 0 and 30".
    const std::pair<platform::NumericEdit*, const char*> messages[] = {
        {MinEditS, kMinimumMessage}, {MaxEditS, kMaximumMessage}, {MinEditHH, nullptr},
        {MaxEditHH, nullptr},        {MinEditMM, kSixtyMessage},  {MaxEditMM, kSixtyMessage},
        {MinEditSS, kSixtyMessage},  {MaxEditSS, kSixtyMessage}};
    for (const auto& [edit, message] : messages) {
        connect(edit, &platform::NumericEdit::invalidEntry, this,
                platform::Guarded([this, edit = edit, message = message] {
                    ReportInvalidEntry(edit,
                                       message ? message : HoursMessage(edit->MaxValue()).c_str());
                }));
        // The dialog watches the events of all eight edits; see eventFilter.
        edit->installEventFilter(this);
    }

    CheckBox1 = new QCheckBox("X AutoScale", this);
    CheckBox1->setObjectName("CheckBox1");
    connect(CheckBox1, &QCheckBox::clicked, this,
            platform::Guarded(this, &TEdZoomDlgForm::CheckBox1Click));

    const platform::DialogButtons foot = platform::AddDialogButtons(*this, {CheckBox1});
    OKBtn = foot.confirm;
    CancelBtn = foot.cancel;
    connect(OKBtn, &QPushButton::clicked, this,
            platform::Guarded(this, &TEdZoomDlgForm::OKBtnClick));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PanelS);
    layout->addWidget(PanelHMS);
    layout->addLayout(foot.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TEdZoomDlgForm::Fill(bool hms, double viewStart, double viewEnd) {
    // Times on the 0.5 s grid: whole seconds would show a record's end of 1834.5 s as 1835,
    // which the dialog then refuses as beyond the record.
    for (auto* edit : {MinEditS, MaxEditS}) edit->setDecimals(1);
    PanelHMS->setVisible(hms);
    PanelS->setVisible(!hms);
    MaxEditS->setRange(1, 10000000);
    MaxEditS->setValue(viewEnd);
    MinEditS->setRange(0, 1000000);
    MinEditS->setValue(viewStart);
    // The hour limit is at least 23 and grows with the record. A recordDuration of 1834.5 s gives
    // 0 hours, so the limit is 23; a 30-hour record gives 30.
    const int maxHours = std::max(kDayHours, ElapsedTimeOf(recordDuration).hours);
    for (auto* edit : {MinEditHH, MaxEditHH}) edit->setRange(0, maxHours);
    for (auto* edit : {MinEditMM, MinEditSS, MaxEditMM, MaxEditSS}) edit->setRange(0, 59);
    SetClock(MinEditHH, MinEditMM, MinEditSS, viewStart);
    SetClock(MaxEditHH, MaxEditMM, MaxEditSS, viewEnd);
    // Fill keeps these so Fields can return exact times. The clocks read back as whole numbers, so
    // a start of 1834.5 s left unchanged returns 1834.5, not 1834.
    filled_ = {viewStart, viewEnd, ElapsedTimeOf(viewStart), ElapsedTimeOf(viewEnd)};
}

ZoomEntryFields TEdZoomDlgForm::Fields() const {
    ZoomEntryFields fields;
    // isHidden, not isVisible: it follows Fill's setVisible even before the dialog itself is on
    // screen.
    fields.hms = !PanelHMS->isHidden();
    fields.fromSeconds = MinEditS->value();
    fields.toSeconds = MaxEditS->value();
    fields.from = ClockOf(MinEditHH, MinEditMM, MinEditSS);
    fields.to = ClockOf(MaxEditHH, MaxEditMM, MaxEditSS);
    // A clock the user changed leaves fromKept or toKept at its default.
    if (fields.from == filled_.fromClock) fields.fromKept = filled_.from;
    if (fields.to == filled_.toClock) fields.toKept = filled_.to;
    fields.wholeRecord = CheckBox1->isChecked();
    return fields;
}

QList<platform::NumericEdit*> TEdZoomDlgForm::ShownEdits() const {
    // These are the edits OKBtnClick checks, in this order, for the panel shown.
    if (PanelHMS->isHidden()) return {MinEditS, MaxEditS};
    return {MinEditHH, MinEditMM, MinEditSS, MaxEditHH, MaxEditMM, MaxEditSS};
}

void TEdZoomDlgForm::OKBtnClick() {
    // Each edit reports its own invalid entry; the dialog stays open until all are valid. A
    // clock field takes whole numbers only: a fraction is refused, not cut.
    const bool clock = !PanelHMS->isHidden();
    for (platform::NumericEdit* edit : ShownEdits()) {
        // The first invalid edit ends the check, so one click shows at most one message.
        if (!edit->validate()) return;
        // A clock value such as 12.5 is refused here, not cut to 12.
        if (clock && edit->value() != std::trunc(edit->value())) {
            // Emitting the edit's own signal reuses its connected handler, so the message and
            // refocus match the other refusals.
            emit edit->invalidEntry();
            return;
        }
    }
    accept();
}

void TEdZoomDlgForm::CheckBox1Click() {
    // Unchecking changes no field; checking sets 0 to recordDuration in both panels.
    if (!CheckBox1->isChecked()) return;
    MinEditS->setValue(0);
    MaxEditS->setValue(recordDuration);
    SetClock(MinEditHH, MinEditMM, MinEditSS, 0);
    SetClock(MaxEditHH, MaxEditMM, MaxEditSS, recordDuration);
}

void TEdZoomDlgForm::CheckBoxFalse() {
    CheckBox1->setChecked(false);
}

// A press on any of the eight edits clears X AutoScale, so a range the user starts editing is not
// reported as the whole record. The event is then passed on to the base filter.
bool TEdZoomDlgForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) CheckBoxFalse();
    return QDialog::eventFilter(watched, event);
}

void TEdZoomDlgForm::ReportInvalidEntry(platform::NumericEdit* edit, const char* message) {
    platform::ShowUserError(this, message);
    // Focus returns to the refused edit so the user can correct it.
    edit->setFocus();
}

}  // namespace zelt
