/*
 * Makes the numeric edits of the spectral dialogs from a NumericLimits rule (places, range,
 * length) and checks their text with ParseNumericEntry. AcceptsEntry checks one edit and signals
 * invalidEntry. EntriesAccepted walks a dialog's list of edit-rule pairs.
 */
#include "spectral/ui/SpectralEdits.h"

#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"

namespace zelt {

platform::NumericEdit* SpectralEdit(QWidget* parent, const QString& name,
                                    const NumericLimits& limits, int width) {
    auto* edit = new platform::NumericEdit(parent);
    edit->setObjectName(name);
    edit->setDecimals(limits.decimals);
    edit->setRange(limits.minValue, limits.maxValue);
    edit->setMaxLength(limits.maxLength);
    edit->setFixedWidth(width);
    return edit;
}

bool AcceptsEntry(platform::NumericEdit* edit, const NumericLimits& limits) {
    if (ParseNumericEntry(platform::ToStd(edit->text()), limits)) return true;
    emit edit->invalidEntry();
    return false;
}

bool EntriesAccepted(const QWidget& dialog, const std::vector<EditRule>& edits) {
    for (const auto& [edit, limits] : edits) {
        // Disabled edits and edits not visible in the dialog are skipped, so their text never
        // blocks acceptance. The loop stops at the first failure, and later edits are not checked.
        if (!edit->isEnabled() || !edit->isVisibleTo(&dialog)) continue;
        if (ParseNumericEntry(platform::ToStd(edit->text()), *limits)) continue;
        platform::Dialogs().beep();
        edit->setFocus();
        return false;
    }
    return true;
}

}  // namespace zelt
