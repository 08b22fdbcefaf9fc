/*
 * A modal dialog for the class width of each graph's parameter. It holds two framed groups, each a
 * bold parameter name over a width caption and a numeric edit, and both edits share the limits in
 * kClassWidthLimits. load must run first: it fills the texts and keeps the x ranges that OK checks
 * against. OK hands both edit texts and those ranges to ReadClassIntervalEntry. Only a valid
 * result is stored and closes the dialog with accept, so entry() keeps its default until an
 * accepted OK.
 */
#include "statistics/ui/BarDlgForm.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"

namespace zelt {

namespace {

// Decimals, range and maximum length all come from kClassWidthLimits, so both graphs' edits accept
// the same input.
platform::NumericEdit* WidthEdit(QWidget* parent, const char* name) {
    auto* edit = new platform::NumericEdit(parent);
    edit->setObjectName(name);
    edit->setDecimals(kClassWidthLimits.decimals);
    edit->setRange(kClassWidthLimits.minValue, kClassWidthLimits.maxValue);
    edit->setMaxLength(kClassWidthLimits.maxLength);
    edit->setFixedWidth(90);
    return edit;
}

QLabel* NamedLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// One graph's group: the parameter's name over the width caption and its edit.
QFrame* GraphGroup(QWidget* parent, const char* name, QLabel* title, QLabel* caption,
                   platform::NumericEdit* edit) {
    auto* group = new QFrame(parent);
    group->setObjectName(name);
    group->setFrameShape(QFrame::Panel);
    group->setFrameShadow(QFrame::Raised);
    auto* grid = new QGridLayout(group);
    // The bold font is a copy of the title's own font, so only the weight changes.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // The title spans both columns and sits over the caption and its edit.
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(caption, 1, 0);
    grid->addWidget(edit, 1, 1);
    return group;
}

}  // namespace

TBarDlgForm::TBarDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("BarDlgForm");
    setWindowTitle("Set Class Interval");
    setModal(true);
    // This replaces all window flags: a dialog frame plus Qt's hint for a fixed-size dialog on
    // Windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    Label5 = NamedLabel(this, "Label5");
    Label3 = NamedLabel(this, "Label3");
    BarEdit = WidthEdit(this, "BarEdit");
    Label2 = NamedLabel(this, "Label2");
    Label1 = NamedLabel(this, "Label1");
    BarEdit2 = WidthEdit(this, "BarEdit2");
    // Both edits report a rejected entry to the same handler through Guarded, so focus returns to
    // BarEdit even when the bad text is in BarEdit2.
    for (platform::NumericEdit* edit : {BarEdit, BarEdit2})
        connect(edit, &platform::NumericEdit::invalidEntry, this,
                platform::Guarded(this, &TBarDlgForm::BarEditInvalidEntry));

    // OK is connected here; the Cancel button is taken from the shared button row with no handler
    // of its own in this file.
    const platform::DialogButtons foot = platform::AddDialogButtons(*this);
    OKBtn = foot.confirm;
    CancelBtn = foot.cancel;
    connect(OKBtn, &QPushButton::clicked, this, platform::Guarded(this, &TBarDlgForm::OKBtnClick));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GraphGroup(this, "Panel1", Label5, Label3, BarEdit));
    layout->addWidget(GraphGroup(this, "Panel2", Label2, Label1, BarEdit2));
    layout->addLayout(foot.row);
}

void TBarDlgForm::load(const ClassIntervalDialogTexts& texts, const ClassIntervalRanges& ranges) {
    Label5->setText(platform::ToQ(texts.name1));
    Label3->setText(platform::ToQ(texts.caption1));
    BarEdit->setText(platform::ToQ(texts.width1));
    Label2->setText(platform::ToQ(texts.name2));
    Label1->setText(platform::ToQ(texts.caption2));
    BarEdit2->setText(platform::ToQ(texts.width2));
    // The ranges are kept for OKBtnClick, which needs them for its check when the user confirms.
    ranges_ = ranges;
}

void TBarDlgForm::OKBtnClick() {
    const auto read = ReadClassIntervalEntry(platform::ToStd(BarEdit->text()),
                                             platform::ToStd(BarEdit2->text()), ranges_);
    // ReadClassIntervalEntry's result holds either the failing field or the accepted widths. On
    // failure the dialog stays open and entry_ keeps its earlier value.
    if (std::holds_alternative<ClassIntervalField>(read)) {
        BarEditInvalidEntry();
        return;
    }
    // entry_ is stored before accept(), so it is already set by the time the caller reads entry()
    // after the dialog returns.
    entry_ = std::get<ClassIntervalEntry>(read);
    accept();
}

void TBarDlgForm::BarEditInvalidEntry() {
    platform::ShowUserError(this, kInvalidClassWidthText);
    BarEdit->setFocus();
}

}  // namespace zelt
