/*
 * A modal preview of a text file: the lines sit in a read-only, fixed-pitch, unwrapped memo above
 * a whole-number offset edit. Continue accepts the dialog only when the edit validates. The edit's
 * invalidEntry signal brings up an error naming its allowed range and puts the focus back on it.
 */
#include "mainwindow/TXTFileDlgForm.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"

namespace zelt {

// Null until CreateSharedDialogs creates the dialog, and again once its owner is destroyed.
QPointer<TTXTFileDlgForm> TXTFileDlgForm;

TTXTFileDlgForm::TTXTFileDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("TXTFileDlgForm");
    setWindowTitle("TXT Files");
    setModal(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    // No wrapping and a fixed-pitch font keep each file line on one row with its columns aligned,
    // so the user can count header lines.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Label1 = new QLabel("Offset (lines) :", this);
    Label1->setObjectName("Label1");
    HeaderEdit = new platform::NumericEdit(this);
    HeaderEdit->setObjectName("HeaderEdit");
    // The offset counts whole lines, so no decimals are accepted.
    HeaderEdit->setDecimals(0);
    HeaderEdit->setFixedWidth(70);
    connect(HeaderEdit, &platform::NumericEdit::invalidEntry, this,
            platform::Guarded(this, &TTXTFileDlgForm::OffsetEditInvalidEntry));

    // The offset's caption and edit share the footer row with the buttons.
    const platform::DialogButtons foot =
        platform::AddDialogButtons(*this, {Label1, HeaderEdit}, {.confirmCaption = "Continue"});
    OKBtn = foot.confirm;
    CancelBtn = foot.cancel;
    connect(OKBtn, &QPushButton::clicked, this,
            platform::Guarded(this, &TTXTFileDlgForm::OKBtnClick));

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the memo all the height gained when the dialog is enlarged.
    layout->addWidget(Memo1, 1);
    layout->addLayout(foot.row);
    resize(760, 520);
}

void TTXTFileDlgForm::OKBtnClick() {
    // When validation fails the dialog stays open.
    if (HeaderEdit->validate()) accept();
}

void TTXTFileDlgForm::OffsetEditInvalidEntry() {
    // The bounds come from the edit itself, printed with no decimals, so the message follows
    // whatever range the caller set.
    platform::ShowUserError(
        this, platform::ToQ("Invalid OFFSET entry!\n(OFFSET must be in the range of " +
                            FixedText(HeaderEdit->MinValue(), 0) + " to " +
                            FixedText(HeaderEdit->MaxValue(), 0)));
    // Focus returns to the edit so the user can retype at once.
    HeaderEdit->setFocus();
}

}  // namespace zelt
