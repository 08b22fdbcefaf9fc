/*
 * Builds and runs the FFT axis-scale dialog on one grid layout. The layout holds caption columns
 * with a raised panel per spectrum type, two graph panels with four value edits per type, a
 * frequency row, and OK and Cancel. load copies an entry into the edits, shows or hides graph 2's
 * widgets, keeps the entry and then calls FormCreate to set which edits are enabled; clicking any
 * "Automatic" box calls FormCreate again. OK checks every edit through AllAccepted and only then
 * copies the widgets back into entry_ and accepts, so entry() still returns the loaded values
 * after Cancel or a rejected entry.
 */
#include "spectral/ui/YscSpectForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "spectral/ui/AxisDialogParts.h"
#include "spectral/ui/SpectralEdits.h"

namespace zelt {

namespace {

// Indexed by spectrum type 1..3; element 0 is left empty so the type number serves directly as the
// index, as it does in typeChecks and GraphEdits.
constexpr std::array<const char*, 4> kTypeCaptions = {"", "AMPLITUDE", "RMS", "POWER"};
constexpr std::array<const char*, 4> kTypeCheckNames = {"", "CheckAYAuto", "CheckRYauto",
                                                        "CheckPYAuto"};
// Starts each value edit's object name: type 2 on graph 1 gives "RminEdit" and "NURminEdit", and
// on graph 2 the same names with a trailing "2".
constexpr std::array<const char*, 4> kTypeLetters = {"", "A", "R", "P"};
constexpr int kTitleRows = 2;  // headings, then "Minimum" and "Maximum"

// Shared by every value edit and by the frequency row.
constexpr int kEditWidth = 84;

platform::NumericEdit* ValueEdit(QWidget* parent, const QString& name,
                                 const NumericLimits& limits) {
    return SpectralEdit(parent, name, limits, kEditWidth);
}

// Row of the absolute (or, one below, the n.u.) values of a type.
int TypeRow(int type) {
    // Each type takes two rows, absolute then n.u., so type 1 starts at row 2, type 2 at row 4 and
    // type 3 at row 6. TypeRow(4) = 8 is the first row after the three types, used for the panel
    // spans and the frequency row.
    return kTitleRows + 2 * (type - 1);
}

}  // namespace

TYscSpectForm::TYscSpectForm(QWidget* parent) : QDialog(parent) {
    setObjectName("YscSpectForm");
    setModal(true);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // Graph 1 takes columns 2–3 and graph 2 columns 4–5, between the caption columns 0–1 and the
    // "Automatic" column 6.
    BuildGraphPanel(*grid, 2, "PanelZgGr", "", PanelZgGr, ZgGr, graph1);
    BuildGraphPanel(*grid, 4, "PanelSpGr", "2", PanelSpGr, SpGr, graph2);
    BuildTypeRows(*grid);

    // The frequency row goes at row 8, just below type 3's n.u. row (row 7).
    const FrequencyRow frequency =
        AddFrequencyRow(*this, *grid, TypeRow(4), {7, "PanelFreq", kEditWidth, 0});
    minEdit = frequency.minEdit;
    maxEdit = frequency.maxEdit;
    CheckXauto = frequency.automatic;
    // Clicking the frequency box re-runs FormCreate, so the frequency edits follow its new state
    // at once.
    connect(CheckXauto, &QCheckBox::clicked, this,
            platform::Guarded(this, &TYscSpectForm::FormCreate));
    // A rejected frequency entry shows its own message and puts the focus back in the edit that
    // raised it.
    connect(minEdit, &platform::NumericEdit::invalidEntry, this,
            platform::Guarded(this, &TYscSpectForm::minEditInvalidEntry));
    connect(maxEdit, &platform::NumericEdit::invalidEntry, this,
            platform::Guarded(this, &TYscSpectForm::maxEditInvalidEntry));

    // OK runs OKBtnClick, which closes the dialog only when every entry is accepted.
    const DialogFoot foot = FinishAxisDialog(*this, grid, [this] { OKBtnClick(); });
    OKBtn = foot.ok;
    CancelBtn = foot.cancel;
}

// Row 0 holds the "SPECTRAL DENSITY" heading over columns 0–1 and "Automatic" over column 6. Each
// type then gets a raised panel over its two rows, its caption, an empty unit label above
// "[n.u.]", and a centred box spanning both rows.
void TYscSpectForm::BuildTypeRows(QGridLayout& grid) {
    grid.addWidget(DialogLabel(this, "SPECTRAL DENSITY"), 0, 0, 1, 2);
    grid.addWidget(DialogLabel(this, "Automatic"), 0, 6);
    // Lets the loop assign the member labels Label2, Label12 and Label21 by type; index 0 is
    // unused.
    std::array<QLabel**, 4> units = {nullptr, &Label2, &Label12, &Label21};
    const std::array<const char*, 4> unitNames = {"", "Label2", "Label12", "Label21"};
    for (int type = 1; type <= 3; ++type) {
        const int row = TypeRow(type);
        grid.addWidget(RaisedPanel(this, nullptr), row, 0, 2, 2);
        grid.addWidget(DialogLabel(this, kTypeCaptions[type]), row, 0);
        // The amplitude panel's caption runs over two lines; the others' is one word.
        if (type == 1) grid.addWidget(DialogLabel(this, "SPECTRUM"), row + 1, 0);
        *units[type] = DialogLabel(this, "", unitNames[type]);
        grid.addWidget(*units[type], row, 1);
        grid.addWidget(DialogLabel(this, "[n.u.]"), row + 1, 1);
        // typeChecks[0] stays null; every loop over the boxes runs from 1 to 3.
        typeChecks[type] = new QCheckBox(this);
        typeChecks[type]->setObjectName(kTypeCheckNames[type]);
        grid.addWidget(typeChecks[type], row, 6, 2, 1, Qt::AlignCenter);
        connect(typeChecks[type], &QCheckBox::clicked, this,
                platform::Guarded(this, &TYscSpectForm::FormCreate));
    }
}

// Builds one graph panel in columns `column` and `column + 1`. It adds a caption (ZgGr for column
// 2, SpGr for any other), Minimum and Maximum headings in row 1, and per type the absolute edits
// in its first row and the n.u. edits in its second.
void TYscSpectForm::BuildGraphPanel(QGridLayout& grid, int column, const char* panelName,
                                    const char* suffix, QFrame*& panel, QLabel*& caption,
                                    GraphEdits& edits) {
    // Gathers every widget of this panel so that load can show or hide graph 2 as one group.
    std::vector<QWidget*> made;
    panel = RaisedPanel(this, panelName);
    // Spans TypeRow(4) = 8 rows, rows 0–7, covering the headings and all three types.
    grid.addWidget(panel, 0, column, TypeRow(4), 2);
    caption = DialogLabel(this, "", column == 2 ? "ZgGr" : "SpGr");
    caption->setAlignment(Qt::AlignCenter);
    grid.addWidget(caption, 0, column, 1, 2);
    QLabel* minimum = DialogLabel(this, "Minimum");
    QLabel* maximum = DialogLabel(this, "Maximum");
    grid.addWidget(minimum, 1, column);
    grid.addWidget(maximum, 1, column + 1);
    made = {panel, caption, minimum, maximum};
    for (int type = 1; type <= 3; ++type) {
        const QString letter = kTypeLetters[type];
        edits.absMin[type] = ValueEdit(this, letter + "minEdit" + suffix, kFftAbsScaleEditLimits);
        edits.absMax[type] = ValueEdit(this, letter + "maxEdit" + suffix, kFftAbsScaleEditLimits);
        edits.nuMin[type] =
            ValueEdit(this, "NU" + letter + "minEdit" + suffix, kFftNuScaleEditLimits);
        edits.nuMax[type] =
            ValueEdit(this, "NU" + letter + "maxEdit" + suffix, kFftNuScaleEditLimits);
        const int row = TypeRow(type);
        grid.addWidget(edits.absMin[type], row, column);
        grid.addWidget(edits.absMax[type], row, column + 1);
        grid.addWidget(edits.nuMin[type], row + 1, column);
        grid.addWidget(edits.nuMax[type], row + 1, column + 1);
        made.insert(made.end(),
                    {edits.absMin[type], edits.absMax[type], edits.nuMin[type], edits.nuMax[type]});
    }
    // Only graph 2's widgets are recorded; load never hides those of graph 1.
    if (column == 4) graph2Widgets_ = made;
}

// Fills every edit and box first, then stores the entry, and calls FormCreate last so the enabled
// states match the boxes just set.
void TYscSpectForm::load(const FftAxisScaleEntry& entry, bool graph2Shown) {
    for (int type = 1; type <= 3; ++type) {
        const auto t = static_cast<std::size_t>(type);
        typeChecks[t]->setChecked(entry.automatic[t]);
        graph1.absMin[t]->setValue(entry.abs1[t].min);
        graph1.absMax[t]->setValue(entry.abs1[t].max);
        graph2.absMin[t]->setValue(entry.abs2[t].min);
        graph2.absMax[t]->setValue(entry.abs2[t].max);
        graph1.nuMin[t]->setValue(entry.nu1[t].min);
        graph1.nuMax[t]->setValue(entry.nu1[t].max);
        graph2.nuMin[t]->setValue(entry.nu2[t].min);
        graph2.nuMax[t]->setValue(entry.nu2[t].max);
    }
    maxEdit->setValue(entry.xMax);
    minEdit->setValue(entry.xMin);
    CheckXauto->setChecked(entry.frequencyAutomatic);
    // Hidden graph-2 edits still hold the loaded values; AllAccepted checks them and OKBtnClick
    // writes them back, so a hidden graph's ranges come back as loaded.
    for (QWidget* widget : graph2Widgets_) widget->setVisible(graph2Shown);
    entry_ = entry;
    FormCreate();
}

// For each type, reads its box once and sets the four edits of that type in each graph, eight in
// all, enabled exactly when the box is clear.
void TYscSpectForm::FormCreate() {
    for (int type = 1; type <= 3; ++type) {
        const bool fixed = !typeChecks[static_cast<std::size_t>(type)]->isChecked();
        for (const GraphEdits* edits : {&graph1, &graph2})
            for (const auto* column :
                 {&edits->absMin, &edits->absMax, &edits->nuMin, &edits->nuMax})
                (*column)[static_cast<std::size_t>(type)]->setEnabled(fixed);
    }
    minEdit->setEnabled(!CheckXauto->isChecked());
    maxEdit->setEnabled(!CheckXauto->isChecked());
}

void TYscSpectForm::minEditInvalidEntry() {
    platform::ShowUserError(this, kInvalidFrequencyMinimumText);
    minEdit->setFocus();
}

void TYscSpectForm::maxEditInvalidEntry() {
    platform::ShowUserError(this, kInvalidFrequencyMaximumText);
    maxEdit->setFocus();
}

// Builds 24 rules, three types × two graphs × four edits, with absolute or n.u. limits, and
// applies them whether or not a type's box is set. The frequency edits are checked only when
// CheckXauto is clear, minimum before maximum, and && stops at the first one rejected.
bool TYscSpectForm::AllAccepted() {
    // Only the frequency edits have a message; a value edit out of its range beeps and keeps
    // the focus.
    std::vector<EditRule> rules;
    for (int type = 1; type <= 3; ++type)
        for (const GraphEdits* edits : {&graph1, &graph2}) {
            const auto t = static_cast<std::size_t>(type);
            rules.insert(rules.end(), {{edits->absMin[t], &kFftAbsScaleEditLimits},
                                       {edits->absMax[t], &kFftAbsScaleEditLimits},
                                       {edits->nuMin[t], &kFftNuScaleEditLimits},
                                       {edits->nuMax[t], &kFftNuScaleEditLimits}});
        }
    if (!EntriesAccepted(*this, rules)) return false;
    if (CheckXauto->isChecked()) return true;
    return AcceptsEntry(minEdit, kFftFrequencyEditLimits) &&
           AcceptsEntry(maxEdit, kFftFrequencyEditLimits);
}

// Nothing is written to entry_ until AllAccepted passes. Disabled edits are copied too, so a fixed
// range survives a switch of its type to automatic.
void TYscSpectForm::OKBtnClick() {
    if (!AllAccepted()) return;
    for (int type = 1; type <= 3; ++type) {
        const auto t = static_cast<std::size_t>(type);
        entry_.automatic[t] = typeChecks[t]->isChecked();
        entry_.abs1[t] = {graph1.absMin[t]->value(), graph1.absMax[t]->value()};
        entry_.abs2[t] = {graph2.absMin[t]->value(), graph2.absMax[t]->value()};
        entry_.nu1[t] = {graph1.nuMin[t]->value(), graph1.nuMax[t]->value()};
        entry_.nu2[t] = {graph2.nuMin[t]->value(), graph2.nuMax[t]->value()};
    }
    entry_.frequencyAutomatic = CheckXauto->isChecked();
    // Both frequency values are stored even when CheckXauto is set.
    entry_.xMin = minEdit->value();
    entry_.xMax = maxEdit->value();
    accept();
}

}  // namespace zelt
