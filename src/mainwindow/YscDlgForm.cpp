/*
 * A modal dialog with a minimum and maximum edit for each of two graphs, coloured panels around
 * them and an automatic-scale box. load sets the edits' ranges and values and hides the Graph2
 * panels when asked. Check disables the four edits while the box is checked, and showEvent
 * reapplies this on every show. OK parses the four raw texts through ReadYScaleEntry and either
 * reports the faulty field or stores the entry and accepts.
 */
#include "mainwindow/YscDlgForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/NumberText.h"
#include "platform/Colors.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"

namespace zelt {

namespace {

const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

QFrame* ColouredPanel(QWidget* parent, const char* name, const QColor& colour) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    // Without auto-fill a QFrame does not paint its palette's Window colour, so the panel would
    // not be coloured.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

// Whole-number edits of one fixed width, parented to the coloured inner panel.
platform::NumericEdit* ScaleEdit(QWidget* parent, const char* name) {
    auto* edit = new platform::NumericEdit(parent);
    edit->setObjectName(name);
    edit->setDecimals(0);
    edit->setFixedWidth(80);
    return edit;
}

// One graph's panel: an outer frame holding the coloured inner one with the title and edits.
QFrame* GraphPanel(QWidget* parent, const char* outerName, QFrame* inner, QLabel* title,
                   platform::NumericEdit* minimum, platform::NumericEdit* maximum) {
    auto* outer = new QFrame(parent);
    outer->setObjectName(outerName);
    outer->setFrameShape(QFrame::Panel);
    outer->setFrameShadow(QFrame::Raised);
    auto* grid = new QGridLayout(inner);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Minimum", inner), 1, 0);
    grid->addWidget(minimum, 1, 1);
    grid->addWidget(new QLabel("Maximum", inner), 2, 0);
    grid->addWidget(maximum, 2, 1);
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(3, 3, 3, 3);
    outerLayout->addWidget(inner);
    return outer;
}

// Sets the enabled state and paints the edit's background with the display-set colour.
void Colour(platform::NumericEdit* edit, int32_t displaySetColour, bool enabled) {
    edit->setEnabled(enabled);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, platform::ColorFromDisplaySet(displaySetColour));
    edit->setPalette(palette);
}

}  // namespace

TYscDlgForm::TYscDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("YscDlgForm");
    setWindowTitle("Y Axis Scale");
    setModal(true);

    Panel1 = ColouredPanel(this, "Panel1", kSkyBlue);
    Label3 = new QLabel(Panel1);
    Label3->setObjectName("Label3");
    minEdit = ScaleEdit(Panel1, "minEdit");
    maxEdit = ScaleEdit(Panel1, "maxEdit");
    Panel2 = GraphPanel(this, "Panel2", Panel1, Label3, minEdit, maxEdit);

    pANELfREQ = ColouredPanel(this, "pANELfREQ", kMoneyGreen);
    Label5 = new QLabel(pANELfREQ);
    Label5->setObjectName("Label5");
    minEdit4 = ScaleEdit(pANELfREQ, "minEdit4");
    maxEdit4 = ScaleEdit(pANELfREQ, "maxEdit4");
    Panel5 = GraphPanel(this, "Panel5", pANELfREQ, Label5, minEdit4, maxEdit4);

    // The two maxima share one handler, and the two minima another. Each handler moves the focus
    // to the Graph1 edit whichever edit reported.
    for (auto* edit : {maxEdit, maxEdit4})
        connect(edit, &platform::NumericEdit::invalidEntry, this,
                platform::Guarded(this, &TYscDlgForm::maxEdit4InvalidEntry));
    for (auto* edit : {minEdit, minEdit4})
        connect(edit, &platform::NumericEdit::invalidEntry, this,
                platform::Guarded(this, &TYscDlgForm::minEdit4InvalidEntry));

    CheckYAuto = new QCheckBox("Y AutoScale ", this);
    CheckYAuto->setObjectName("CheckYAuto");
    // Toggling the box re-colours and enables or disables the edits at once.
    connect(CheckYAuto, &QCheckBox::toggled, this, platform::Guarded(this, &TYscDlgForm::Check));

    // The automatic box sits in the footer row beside the buttons.
    const platform::DialogButtons foot = platform::AddDialogButtons(*this, {CheckYAuto});
    OKBtn = foot.confirm;
    CancelBtn = foot.cancel;
    connect(OKBtn, &QPushButton::clicked, this, platform::Guarded(this, &TYscDlgForm::OKBtnClick));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel2);
    layout->addWidget(Panel5);
    layout->addLayout(foot.row);
    // The dialog takes the height of the panels shown: one graph's panel leaves no blank strip.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TYscDlgForm::load(const YScaleEntry& entry, const QString& graph1Title,
                       const QString& graph2Title, bool graph2Shown) {
    // Ranges come from the model's limits and are set before the entry's values are loaded.
    for (auto* edit : {maxEdit, maxEdit4})
        edit->setRange(kYScaleMaximumLimits.minValue, kYScaleMaximumLimits.maxValue);
    for (auto* edit : {minEdit, minEdit4})
        edit->setRange(kYScaleMinimumLimits.minValue, kYScaleMinimumLimits.maxValue);
    minEdit->setValue(entry.min1);
    maxEdit->setValue(entry.max1);
    minEdit4->setValue(entry.min2);
    maxEdit4->setValue(entry.max2);
    CheckYAuto->setChecked(entry.autoScale);
    Label3->setText(graph1Title);
    Label5->setText(graph2Title);
    // The outer and inner Graph2 panels are hidden together. The fixed-size layout then shrinks
    // the dialog, and texts() reads the state back from Panel5.
    Panel5->setVisible(graph2Shown);
    pANELfREQ->setVisible(graph2Shown);
    // Kept so that after Cancel entry() still returns what was loaded.
    entry_ = entry;
    // Applies the automatic state right away, so it is correct even before the dialog is shown.
    FormCreate();
}

// Reapplies the edit states on every show, after the base class has handled the event.
void TYscDlgForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::RunGuarded([this] { FormCreate(); });
}

void TYscDlgForm::FormCreate() {
    Colour(maxEdit, platform::clWindow, true);
    Colour(minEdit, platform::clWindow, true);
    Label5->setEnabled(true);
    // Check then sets all four edits by the box, so its state decides the final result.
    Check();
}

void TYscDlgForm::Check() {
    // Checked: all four edits disabled on the menu-bar colour. Unchecked: enabled on the window
    // colour.
    bool automatic = CheckYAuto->isChecked();
    for (auto* edit : {minEdit, maxEdit, minEdit4, maxEdit4})
        Colour(edit, automatic ? platform::clMenuBar : platform::clWindow, !automatic);
}

YScaleTexts TYscDlgForm::texts() const {
    YScaleTexts texts;
    texts.min1 = platform::ToStd(minEdit->text());
    texts.max1 = platform::ToStd(maxEdit->text());
    texts.min2 = platform::ToStd(minEdit4->text());
    texts.max2 = platform::ToStd(maxEdit4->text());
    texts.autoScale = CheckYAuto->isChecked();
    // isHidden reflects only the explicit hide from load. It stays correct while the dialog itself
    // is not visible, when isVisible would report false.
    texts.graph2Shown = !Panel5->isHidden();
    return texts;
}

void TYscDlgForm::OKBtnClick() {
    // The result holds either a field error or the parsed entry.
    auto read = ReadYScaleEntry(texts());
    if (const auto* error = std::get_if<YScaleFieldError>(&read)) {
        // Errors in Max1 or Max2 give the maximum message; any other field gives the minimum
        // message.
        bool maximum = error->field == YScaleField::Max1 || error->field == YScaleField::Max2;
        maximum ? maxEdit4InvalidEntry() : minEdit4InvalidEntry();
        return;
    }
    // entry_ changes only when all four fields parse.
    entry_ = std::get<YScaleEntry>(read);
    accept();
}

void TYscDlgForm::maxEdit4InvalidEntry() {
    // The message texts come from the model's YScaleEntry header.
    platform::ShowUserError(this, kInvalidMaximumText);
    maxEdit->setFocus();
}

void TYscDlgForm::minEdit4InvalidEntry() {
    platform::ShowUserError(this, kInvalidMinimumText);
    minEdit->setFocus();
}

}  // namespace zelt
