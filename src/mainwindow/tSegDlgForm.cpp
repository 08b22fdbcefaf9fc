#include "mainwindow/tSegDlgForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/TimeSegmentEntry.h"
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
            &TtSegDlgForm::tsegEditInvalidEntry);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TtSegDlgForm::OKBtnClick);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* entry = new QHBoxLayout;
    entry->addWidget(Label1);
    entry->addWidget(tsegEdit);
    entry->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(buttons);
}

void TtSegDlgForm::setLength(int32_t length) {
    tsegEdit->setDecimals(kTimeSegmentLimits.decimals);
    tsegEdit->setRange(kTimeSegmentLimits.minValue, kTimeSegmentLimits.maxValue);
    tsegEdit->setValue(length);
    length_ = length;
}

void TtSegDlgForm::OKBtnClick() {
    auto length = ReadTimeSegmentEntry(platform::ToStd(tsegEdit->text()));
    if (!length) {
        tsegEditInvalidEntry();
        return;
    }
    length_ = *length;
    accept();
}

void TtSegDlgForm::tsegEditInvalidEntry() {
    platform::ShowUserError(this, kTimeSegmentInvalidText);
    tsegEdit->setFocus();
}

}  // namespace zelt
