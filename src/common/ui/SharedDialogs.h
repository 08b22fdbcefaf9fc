// The dialogs the analysis windows share with the main window: created once at start-up, alive
// until the end, each reached through its global. The dialog classes come with the windows
// that use them: a window folder's registration names the maker of its dialog, and a dialog
// without a maker is an empty dialog with its name and caption. The settings window is built
// here (common/ui/DesktopForm.h).
#pragma once

#include <QPointer>
#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace zelt {

// Guarded: each becomes null when its owner (the main window) is destroyed.
extern QPointer<QDialog> DesktopForm;  // the settings window
extern QPointer<QDialog> BarDlgForm;
extern QPointer<QDialog> YScARForm;
extern QPointer<QDialog> AreaDlgForm;
extern QPointer<QDialog> SmDlgForm;
extern QPointer<QDialog> YscSpectForm;

// Makes a dialog owned by `owner`; it sets the dialog's objectName and caption itself.
using SharedDialogMaker = std::function<QDialog*(QWidget* owner)>;

// Makes `maker` the maker of the shared dialog named `name` ("BarDlgForm", ...) and returns
// the one it replaces; an empty maker restores the empty dialog. Throws std::invalid_argument
// for a name that is not one of the dialogs above.
SharedDialogMaker RegisterSharedDialog(const std::string& name, SharedDialogMaker maker);

// Creates DesktopForm .. YscSpectForm in that order, owned by `owner`, and points the globals
// at them.
void CreateAnalysisDialogs(QWidget* owner);

}  // namespace zelt
