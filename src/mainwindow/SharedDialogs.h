// The dialogs shared by every window: created once at start-up, alive until the end.
#pragma once

#include <QPointer>

class QDialog;
class QWidget;

namespace zelt {

class TYscDlgForm;
class TtSegDlgForm;
class TPatientDlgForm;

// Held by guarded pointers: they become null when the owner (the main window) is destroyed.
extern QPointer<TYscDlgForm> YscDlgForm;
extern QPointer<TtSegDlgForm> tSegDlgForm;
extern QPointer<TPatientDlgForm> PatientDlgForm;

// Dialogs whose content comes with the windows that use them; until then each is an empty
// dialog with its name and caption.
extern QDialog* DesktopForm;
extern QDialog* BarDlgForm;
extern QDialog* YScARForm;
extern QDialog* AreaDlgForm;
extern QDialog* SmDlgForm;
extern QDialog* YscSpectForm;

// The zoom dialog is EdZoomDlgForm (mainwindow/EdZoomDlgForm.h).

// Creates the shared dialogs and the settings window in their start-up order, owned by `owner`
// (the main window), and points the globals at them.
void CreateSharedDialogs(QWidget* owner);

}  // namespace zelt
