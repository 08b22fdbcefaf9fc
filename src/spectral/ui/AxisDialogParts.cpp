/*
 * Builds the widgets both axis-scale dialogs share. Each dialog puts its raised panels and
 * captions on a QGridLayout. AddFrequencyRow fills one grid row with a panel across it, captions,
 * two frequency edits and the "Automatic" box. FinishAxisDialog then stacks the grid over the OK
 * and Cancel row and wires OK to the caller's callback. It installs the dialog's top-level layout,
 * so it is called once per dialog, after all grid rows exist.
 */
#include "spectral/ui/AxisDialogParts.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/NumericEdit.h"
#include "spectral/FftAxisScaleEntry.h"
#include "spectral/ui/SpectralEdits.h"

namespace zelt {

QFrame* RaisedPanel(QWidget* parent, const char* name, std::optional<QColor> colour) {
    auto* panel = new QFrame(parent);
    if (name) panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    // Without a colour the panel does not fill its background, so only its frame shows over the
    // dialog.
    if (colour) {
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, *colour);
        panel->setPalette(palette);
    }
    return panel;
}

QLabel* DialogLabel(QWidget* parent, const QString& text, const char* name) {
    auto* label = new QLabel(text, parent);
    if (name) label->setObjectName(name);
    return label;
}

FrequencyRow AddFrequencyRow(QWidget& dialog, QGridLayout& grid, int row,
                             const FrequencyRowLook& look) {
    // The panel is created before the labels and edits of its row; sibling widgets created later
    // are drawn above it, so they stay visible over the panel.
    grid.addWidget(RaisedPanel(&dialog, look.panelName), row, 0, 1, look.columns);
    QLabel* frequency = DialogLabel(&dialog, "FREQUENCY");
    // The left margin moves the caption clear of the panel's frame.
    frequency->setContentsMargins(look.inset, 0, 0, 0);
    grid.addWidget(frequency, row, 0);
    grid.addWidget(DialogLabel(&dialog, "[Hz]"), row, 1);
    FrequencyRow made;
    made.minEdit = SpectralEdit(&dialog, "minEdit", kFftFrequencyEditLimits, look.editWidth);
    made.maxEdit = SpectralEdit(&dialog, "maxEdit", kFftFrequencyEditLimits, look.editWidth);
    grid.addWidget(made.minEdit, row, 2);
    grid.addWidget(made.maxEdit, row, 3);
    made.automatic = new QCheckBox(&dialog);
    made.automatic->setObjectName("CheckXauto");
    // The box always goes in the row's last column, whatever the dialog's column count.
    grid.addWidget(made.automatic, row, look.columns - 1, Qt::AlignCenter);
    return made;
}

DialogFoot FinishAxisDialog(QDialog& dialog, QGridLayout* grid, std::function<void()> ok) {
    const platform::DialogButtons foot = platform::AddDialogButtons(dialog);
    // OK only runs the callback through Guarded; closing the dialog is left to that callback.
    QObject::connect(foot.confirm, &QPushButton::clicked, &dialog,
                     platform::Guarded(std::move(ok)));
    // Constructing the box with the dialog as parent makes it the dialog's layout, and adding the
    // grid gives the box ownership of the grid.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(grid);
    layout->addLayout(foot.row);
    return {foot.confirm, foot.cancel};
}

}  // namespace zelt
