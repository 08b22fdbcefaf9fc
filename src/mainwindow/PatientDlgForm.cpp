/*
 * Builds the modal Patient Record dialog. Fields 1 to 8 are labelled line edits in a form, and the
 * remaining fields are frameless edits stacked under "Note:", followed by the platform's confirm
 * and cancel row. setFields and fields copy between PatientFields and the edits by field number,
 * converting through ToQ and ToStd. Edits[0] and field 0 are never touched.
 */
#include "mainwindow/PatientDlgForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/DialogButtons.h"
#include "platform/QtText.h"

namespace zelt {

namespace {

constexpr int kLabelledFields = 8;
// Entry 0 is empty so that label k belongs to field k.
const std::array<const char*, kLabelledFields + 1> kFieldLabels = {
    "",        "Patient Name:", "ID:",        "Date of Birth:", "Weight:",
    "Height:", "Sex:",          "Physician:", "Assistant:"};

QLineEdit* FieldEdit(QWidget* parent, int number) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString("Edit%1").arg(number));
    QPalette palette = edit->palette();
    // The edits take the current palette's tooltip colours for their background and text.
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    edit->setPalette(palette);
    return edit;
}

}  // namespace

TPatientDlgForm::TPatientDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("PatientDlgForm");
    setWindowTitle("Patient Record");
    setModal(true);

    auto* form = new QFormLayout;
    for (int k = 1; k <= kLabelledFields; ++k) {
        Edits[k] = FieldEdit(this, k);
        form->addRow(kFieldLabels[k], Edits[k]);
    }
    auto* note = new QVBoxLayout;
    note->setSpacing(0);
    note->addWidget(new QLabel("Note:", this));
    // Fields 9 up to PatientFieldCount form the note lines, without frames so that they read as
    // one block.
    for (int k = kLabelledFields + 1; k <= PatientFieldCount; ++k) {
        Edits[k] = FieldEdit(this, k);
        Edits[k]->setFrame(false);
        note->addWidget(Edits[k]);
    }

    const platform::DialogButtons foot = platform::AddDialogButtons(*this);
    OKBtn = foot.confirm;
    CancelBtn = foot.cancel;
    // OK closes the dialog with the Accepted result.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(note);
    layout->addLayout(foot.row);
    // 420 pixels wide, and as tall as the layout asks.
    resize(420, sizeHint().height());
}

void TPatientDlgForm::setFields(const PatientFields& fields) {
    for (int k = 1; k <= PatientFieldCount; ++k) Edits[k]->setText(platform::ToQ(fields[k]));
}

PatientFields TPatientDlgForm::fields() const {
    // Value-initialised, so entry 0 stays empty.
    PatientFields fields{};
    for (int k = 1; k <= PatientFieldCount; ++k) fields[k] = platform::ToStd(Edits[k]->text());
    return fields;
}

}  // namespace zelt
