/*
 * Creates the shared dialogs in table order. Each comes from its registered maker when one is set,
 * else from the folder's own builder, else as an empty QDialog carrying the table's name and
 * caption. Registration accepts only names in the table. The maker map is a function-local static,
 * built on first use, so that it exists whenever a registration runs. CreateAnalysisDialogs
 * overwrites every global, so calling it again repoints them at new dialogs.
 */
#include "common/ui/SharedDialogs.h"

#include "common/ui/DesktopForm.h"

#include <QDialog>
#include <map>
#include <stdexcept>

namespace zelt {

QPointer<QDialog> DesktopForm;
QPointer<QDialog> BarDlgForm;
QPointer<QDialog> YScARForm;
QPointer<QDialog> AreaDlgForm;
QPointer<QDialog> SmDlgForm;
QPointer<QDialog> YscSpectForm;

namespace {

struct SharedDialogEntry {
    const char* name;
    const char* caption;  // of the empty stand-in
    QPointer<QDialog>* global;
    // Only DesktopForm has a builder of its own; the other entries keep the null default.
    QDialog* (*makeOwn)(QWidget* owner) = nullptr;  // the dialog this folder builds itself
};

QDialog* MakeDesktopForm(QWidget* owner) {
    return new TDesktopForm(owner);
}

// In their start-up order.
const SharedDialogEntry kSharedDialogs[] = {
    {"DesktopForm", "Custom Preferences", &DesktopForm, &MakeDesktopForm},
    {"BarDlgForm", "Set Class Interval", &BarDlgForm},
    {"YScARForm", "Y Axis Scale", &YScARForm},
    {"AreaDlgForm", "Area Limits", &AreaDlgForm},
    {"SmDlgForm", "Model Order", &SmDlgForm},
    {"YscSpectForm", "", &YscSpectForm},
};

std::map<std::string, SharedDialogMaker>& Makers() {
    static std::map<std::string, SharedDialogMaker> makers;
    return makers;
}

// The folder's own dialog, or an empty stand-in.
QDialog* MakeDefault(QWidget* owner, const SharedDialogEntry& entry) {
    if (entry.makeOwn) return entry.makeOwn(owner);
    auto* dialog = new QDialog(owner);
    dialog->setObjectName(entry.name);
    dialog->setWindowTitle(entry.caption);
    return dialog;
}

}  // namespace

SharedDialogMaker RegisterSharedDialog(const std::string& name, SharedDialogMaker maker) {
    bool known = false;
    for (const SharedDialogEntry& entry : kSharedDialogs) known = known || name == entry.name;
    if (!known) throw std::invalid_argument("no shared dialog " + name);
    // operator[] creates an empty slot for a new name, so moving out of it yields the previous
    // maker or an empty function.
    SharedDialogMaker previous = std::move(Makers()[name]);
    Makers()[name] = std::move(maker);
    return previous;
}

void CreateAnalysisDialogs(QWidget* owner) {
    for (const SharedDialogEntry& entry : kSharedDialogs) {
        const auto found = Makers().find(entry.name);
        *entry.global = found != Makers().end() && found->second ? found->second(owner)
                                                                 : MakeDefault(owner, entry);
    }
}

}  // namespace zelt
