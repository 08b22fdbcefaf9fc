/*
 * Builds a modal "Y Axis Scale" dialog holding absolute and n.u. value ranges for two graphs, one
 * frequency range, and an automatic check for the values and one for the frequency. load fills the
 * edits from an ArAxisScaleEntry, keeps a copy of it and shows or hides graph 2's rows. FormCreate
 * enables each edit only while its automatic box is clear and runs again on every toggle.
 * OKBtnClick checks every edit against its limits and, only when all pass, writes them over the
 * kept copy and accepts.
 */
#include "spectral/ui/YScARForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "platform/CommandGuard.h"
#include "platform/NumericEdit.h"
#include "spectral/ui/AxisDialogParts.h"
#include "spectral/ui/SpectralEdits.h"

namespace zelt {

namespace {

// The one width shared by the eight value edits and the frequency row's edits.
constexpr int kEditWidth = 96;

platform::NumericEdit* Edit(QWidget* parent, const QString& name, const NumericLimits& limits) {
    return SpectralEdit(parent, name, limits, kEditWidth);
}

const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

// One graph's rows: caption, absolute density row, n.u. row. Returns what it made.
std::vector<QWidget*> AddGraphRows(QGridLayout& grid, int row, QFrame* panel, QLabel* caption,
                                   QLabel* unit, const std::array<platform::NumericEdit*, 4>& edits,
                                   QWidget* owner) {
    // The tinted panel spans three rows and four columns behind the other widgets, and the caption
    // shares its top row, so the tint frames the caption, the absolute row and the n.u. row.
    // Minimums go in column 2 and maximums in column 3, under the headings. The returned list lets
    // a caller show or hide the whole block at once.
    QLabel* density = DialogLabel(owner, "Spectral\nDensity");
    density->setContentsMargins(4, 0, 0, 0);
    QLabel* nu = DialogLabel(owner, "[n.u.]");
    grid.addWidget(panel, row, 0, 3, 4);
    grid.addWidget(caption, row, 0, 1, 4, Qt::AlignCenter);
    grid.addWidget(density, row + 1, 0);
    grid.addWidget(unit, row + 1, 1);
    grid.addWidget(nu, row + 2, 1);
    grid.addWidget(edits[0], row + 1, 2);
    grid.addWidget(edits[1], row + 1, 3);
    grid.addWidget(edits[2], row + 2, 2);
    grid.addWidget(edits[3], row + 2, 3);
    return {panel, caption, density, unit, nu, edits[0], edits[1], edits[2], edits[3]};
}

}  // namespace

TYScARForm::TYScARForm(QWidget* parent) : QDialog(parent) {
    setObjectName("YScARForm");
    setWindowTitle("Y Axis Scale");
    setModal(true);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    QFrame* values = RaisedPanel(this, "Panel5");
    // The heading panel spans all five columns, and the headings in columns 2 to 4 sit above the
    // edits' and check box's columns.
    grid->addWidget(values, 0, 0, 1, 5);
    grid->addWidget(DialogLabel(this, "Minimum"), 0, 2, Qt::AlignCenter);
    grid->addWidget(DialogLabel(this, "Maximum"), 0, 3, Qt::AlignCenter);
    // Clear of the panel's frame on both sides.
    QLabel* automatic = DialogLabel(this, "Automatic");
    automatic->setContentsMargins(6, 0, 6, 0);
    grid->addWidget(automatic, 0, 4, Qt::AlignCenter);
    CheckAYauto = new QCheckBox(this);
    CheckAYauto->setObjectName("CheckAYauto");
    // The single value check box spans rows 1 to 6, both graphs, because it governs all eight
    // value edits.
    grid->addWidget(CheckAYauto, 1, 4, 6, 1, Qt::AlignCenter);

    pANELasd = RaisedPanel(this, "pANELasd", kSkyBlue);
    Label10 = DialogLabel(this, "", "Label10");
    Label7 = DialogLabel(this, "", "Label7");
    AminEdit = Edit(this, "AminEdit", kFftAbsScaleEditLimits);
    AmaxEdit = Edit(this, "AmaxEdit", kFftAbsScaleEditLimits);
    NUAminEdit = Edit(this, "NUAminEdit", kFftNuScaleEditLimits);
    NUAmaxEdit = Edit(this, "NUAmaxEdit", kFftNuScaleEditLimits);
    // Each graph takes three rows, graph 1 from row 1 and graph 2 from row 4, leaving row 7 for
    // the frequency. Only graph 2's widgets are kept, since only they are hidden.
    AddGraphRows(*grid, 1, pANELasd, Label10, Label7, {AminEdit, AmaxEdit, NUAminEdit, NUAmaxEdit},
                 this);
    Panel1 = RaisedPanel(this, "Panel1", kMoneyGreen);
    Label15 = DialogLabel(this, "", "Label15");
    Label2 = DialogLabel(this, "", "Label2");
    AminEdit2 = Edit(this, "AminEdit2", kFftAbsScaleEditLimits);
    AmaxEdit2 = Edit(this, "AmaxEdit2", kFftAbsScaleEditLimits);
    NUAminEdit2 = Edit(this, "NUAminEdit2", kFftNuScaleEditLimits);
    NUAmaxEdit2 = Edit(this, "NUAmaxEdit2", kFftNuScaleEditLimits);
    graph2Widgets_ = AddGraphRows(*grid, 4, Panel1, Label15, Label2,
                                  {AminEdit2, AmaxEdit2, NUAminEdit2, NUAmaxEdit2}, this);

    const FrequencyRow frequency =
        AddFrequencyRow(*this, *grid, 7, {5, "pANELfREQ", kEditWidth, 4});
    minEdit = frequency.minEdit;
    maxEdit = frequency.maxEdit;
    CheckXauto = frequency.automatic;
    // Toggling either box re-runs FormCreate, so the edits' enabled state follows at once.
    for (QCheckBox* box : {CheckAYauto, CheckXauto})
        connect(box, &QCheckBox::toggled, this, platform::Guarded(this, &TYScARForm::FormCreate));

    const DialogFoot foot = FinishAxisDialog(*this, grid, [this] { OKBtnClick(); });
    OKBtn = foot.ok;
    CancelBtn = foot.cancel;
}

std::vector<platform::NumericEdit*> TYScARForm::ValueEdits() const {
    return {AminEdit,  AmaxEdit,  NUAminEdit,  NUAmaxEdit,
            AminEdit2, AmaxEdit2, NUAminEdit2, NUAmaxEdit2};
}

void TYScARForm::load(const ArAxisScaleEntry& entry, bool graph2Shown) {
    AmaxEdit->setValue(entry.abs1.max);
    AminEdit->setValue(entry.abs1.min);
    NUAmaxEdit->setValue(entry.nu1.max);
    NUAminEdit->setValue(entry.nu1.min);
    AmaxEdit2->setValue(entry.abs2.max);
    AminEdit2->setValue(entry.abs2.min);
    NUAmaxEdit2->setValue(entry.nu2.max);
    NUAminEdit2->setValue(entry.nu2.min);
    maxEdit->setValue(entry.xMax);
    minEdit->setValue(entry.xMin);
    CheckAYauto->setChecked(entry.valuesAutomatic);
    CheckXauto->setChecked(entry.frequencyAutomatic);
    // Graph 2's edits are filled even while hidden, and AllAccepted and OKBtnClick still read
    // them.
    for (QWidget* widget : graph2Widgets_) widget->setVisible(graph2Shown);
    // OKBtnClick writes the edits over this copy.
    entry_ = entry;
    // FormCreate runs last so the enabled states match the checks that were just loaded.
    FormCreate();
}

void TYScARForm::FormCreate() {
    // While automatic values are checked, all eight value edits are disabled, including graph 2's
    // when it is hidden.
    for (platform::NumericEdit* edit : ValueEdits()) edit->setEnabled(!CheckAYauto->isChecked());
    minEdit->setEnabled(!CheckXauto->isChecked());
    maxEdit->setEnabled(!CheckXauto->isChecked());
}

bool TYScARForm::AllAccepted() {
    // No edit has a message of its own: one out of its range beeps and keeps the focus.
    std::vector<EditRule> rules = {{minEdit, &kFftFrequencyEditLimits},
                                   {maxEdit, &kFftFrequencyEditLimits}};
    // The limits are chosen by object name: names starting with "NU" get the n.u. limits, all
    // others the absolute ones, matching the constructor. Renaming an edit therefore changes the
    // rule it is checked against.
    for (platform::NumericEdit* edit : ValueEdits())
        rules.emplace_back(edit, edit->objectName().startsWith("NU") ? &kFftNuScaleEditLimits
                                                                     : &kFftAbsScaleEditLimits);
    // Every edit is checked, including ones disabled by an automatic box and hidden graph 2's.
    return EntriesAccepted(*this, rules);
}

void TYScARForm::OKBtnClick() {
    // When a check fails nothing is written and the dialog stays open.
    if (!AllAccepted()) return;
    // The ranges are stored even while their automatic box is checked, so the typed values are
    // kept in the entry.
    entry_.valuesAutomatic = CheckAYauto->isChecked();
    entry_.frequencyAutomatic = CheckXauto->isChecked();
    entry_.abs1 = {AminEdit->value(), AmaxEdit->value()};
    entry_.nu1 = {NUAminEdit->value(), NUAmaxEdit->value()};
    entry_.abs2 = {AminEdit2->value(), AmaxEdit2->value()};
    entry_.nu2 = {NUAminEdit2->value(), NUAmaxEdit2->value()};
    entry_.xMin = minEdit->value();
    entry_.xMax = maxEdit->value();
    accept();
}

}  // namespace zelt
