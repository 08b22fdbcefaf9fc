/*
 * Builds two modal dialogs that hold a private copy of their value, so Cancel leaves the loaded
 * value in place. The band-limit dialog has one group per band, each with from and to edits and an
 * "Enabled" box, plus the n.u. low-limit edit. load fills the widgets and copies the entry, and
 * FormCreate greys the edits of unchecked bands. OK checks every edit before it writes anything,
 * then accepts. The order dialog works the same way with one whole number.
 */
#include "spectral/ui/AreaDlgForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Colors.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "spectral/ui/SpectralEdits.h"

namespace zelt {

namespace {

// Index 0 is empty, so a band number from 1 to BandCount indexes its caption directly.
constexpr std::array<const char*, BandCount + 1> kGroupCaptions = {
    "",
    "ULF - Ultra Low Frequency Band",
    "VLF - Very Low Frequency Band",
    "LF - Low Frequency Band",
    "HF - High Frequency Band",
    "VHF - Very High Frequency Band",
};

platform::NumericEdit* LimitEdit(QWidget* parent, const QString& name,
                                 const NumericLimits& limits) {
    return SpectralEdit(parent, name, limits, 80);
}

// A disabled edit also gets the button-face base colour, so it looks like the panel and not like
// an input field.
void Paint(platform::NumericEdit* edit, bool enabled) {
    edit->setEnabled(enabled);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, platform::ColorFromDisplaySet(enabled ? platform::clWindow
                                                                           : platform::clBtnFace));
    edit->setPalette(palette);
}

}  // namespace

TAreaDlgForm::TAreaDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("AreaDlgForm");
    setWindowTitle("Area Limits");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    for (int b = 1; b <= BandCount; ++b) {
        auto* group = new QGroupBox(kGroupCaptions[b], this);
        // Object names count from 0 while bands count from 1, so band 1 owns f0minEdit, f0maxEdit
        // and CheckInt0.
        const QString index = QString::number(b - 1);
        minEdits[b] = LimitEdit(group, "f" + index + "minEdit", kBandEditLimits);
        maxEdits[b] = LimitEdit(group, "f" + index + "maxEdit", kBandEditLimits);
        checks[b] = new QCheckBox("Enabled", group);
        checks[b]->setObjectName("CheckInt" + index);
        // A click on any band's box repaints the edits of every band through FormCreate.
        connect(checks[b], &QCheckBox::clicked, this,
                platform::Guarded(this, &TAreaDlgForm::FormCreate));
        // The band number b is captured by value, so each edit reports its own band's message and
        // gets the focus back.
        connect(minEdits[b], &platform::NumericEdit::invalidEntry, this,
                platform::Guarded(
                    [this, b] { InvalidEntry(minEdits[b], kBandEditMessages[b].minimum); }));
        connect(maxEdits[b], &platform::NumericEdit::invalidEntry, this,
                platform::Guarded(
                    [this, b] { InvalidEntry(maxEdits[b], kBandEditMessages[b].maximum); }));
        auto* row = new QHBoxLayout(group);
        row->addWidget(new QLabel("from", group));
        row->addWidget(minEdits[b]);
        row->addWidget(new QLabel("Hz    to", group));
        row->addWidget(maxEdits[b]);
        row->addWidget(new QLabel("Hz", group));
        row->addStretch();
        row->addWidget(checks[b]);
        groups[b] = group;
        layout->addWidget(group);
    }
    // The n.u. limit has its own limits and message, separate from the band edits.
    VLFEdit = LimitEdit(this, "VLFEdit", kNuLimitEditLimits);
    connect(VLFEdit, &platform::NumericEdit::invalidEntry, this,
            platform::Guarded([this] { InvalidEntry(VLFEdit, kInvalidNuLimitText); }));
    auto* nuRow = new QHBoxLayout;
    nuRow->addWidget(new QLabel("Low Frequency Limit for n.u. Calculation (Hz):", this));
    nuRow->addWidget(VLFEdit);
    nuRow->addWidget(new QLabel("Hz", this));
    nuRow->addStretch();
    layout->addLayout(nuRow);
    const platform::DialogButtons foot = platform::AddDialogButtons(*this);
    OKBtn = foot.confirm;
    CancelBtn = foot.cancel;
    connect(OKBtn, &QPushButton::clicked, this, platform::Guarded(this, &TAreaDlgForm::OKBtnClick));
    layout->addLayout(foot.row);
}

void TAreaDlgForm::load(const BandLimitEntry& entry) {
    for (int b = 1; b <= BandCount; ++b) {
        maxEdits[b]->setValue(entry.max[b]);
        minEdits[b]->setValue(entry.min[b]);
        checks[b]->setChecked(entry.enabled[b]);
    }
    VLFEdit->setValue(entry.nuLowLimit);
    // Keeping the whole entry means OK overwrites only the fields this dialog edits, and Cancel
    // leaves entry() equal to what was loaded.
    entry_ = entry;
    // setChecked does not emit clicked, so the colours have to be applied here by hand after the
    // boxes are set.
    FormCreate();
}

void TAreaDlgForm::FormCreate() {
    for (int b = 1; b <= BandCount; ++b) {
        Paint(minEdits[b], checks[b]->isChecked());
        Paint(maxEdits[b], checks[b]->isChecked());
    }
}

void TAreaDlgForm::InvalidEntry(platform::NumericEdit* edit, const char* message) {
    platform::ShowUserError(this, message);
    edit->setFocus();
}

// Every edit is checked, including those of disabled bands. The first failure returns with the
// dialog still open and entry_ unchanged, so no partial entry is ever stored.
void TAreaDlgForm::OKBtnClick() {
    for (int b = 1; b <= BandCount; ++b)
        if (!AcceptsEntry(minEdits[b], kBandEditLimits) ||
            !AcceptsEntry(maxEdits[b], kBandEditLimits))
            return;
    if (!AcceptsEntry(VLFEdit, kNuLimitEditLimits)) return;
    for (int b = 1; b <= BandCount; ++b) {
        entry_.min[b] = minEdits[b]->value();
        entry_.max[b] = maxEdits[b]->value();
        entry_.enabled[b] = checks[b]->isChecked();
    }
    entry_.nuLowLimit = VLFEdit->value();
    accept();
}

TSmDlgForm::TSmDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("SmDlgForm");
    setWindowTitle("Model Order");
    setModal(true);
    Label3 = new QLabel("Order", this);
    Label3->setObjectName("Label3");
    IndexEdit = LimitEdit(this, "IndexEdit", kIndexEditLimits);
    connect(IndexEdit, &platform::NumericEdit::invalidEntry, this,
            platform::Guarded(this, &TSmDlgForm::EditInvalidEntry));
    auto* row = new QHBoxLayout;
    row->addWidget(Label3);
    row->addWidget(IndexEdit);
    row->addStretch();
    const platform::DialogButtons foot = platform::AddDialogButtons(*this);
    OKBtn = foot.confirm;
    CancelBtn = foot.cancel;
    connect(OKBtn, &QPushButton::clicked, this, platform::Guarded(this, &TSmDlgForm::OKBtnClick));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(foot.row);
}

void TSmDlgForm::load(const QString& caption, const QString& label, int value) {
    setWindowTitle(caption);
    Label3->setText(label);
    IndexEdit->setValue(value);
    // value() returns the loaded value until OK succeeds.
    value_ = value;
}

void TSmDlgForm::EditInvalidEntry() {
    platform::ShowUserError(this, kInvalidIndexText);
    IndexEdit->setFocus();
}

void TSmDlgForm::OKBtnClick() {
    if (!AcceptsEntry(IndexEdit, kIndexEditLimits)) return;
    // The edit's double is truncated to an int after AcceptsEntry has checked it against
    // kIndexEditLimits.
    value_ = static_cast<int>(IndexEdit->value());
    accept();
}

}  // namespace zelt
