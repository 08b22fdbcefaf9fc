// The main window's own dialogs, created once at start-up with the shared ones and alive until
// the end.
#pragma once

#include <QPointer>

class QWidget;

namespace zelt {

class TYscDlgForm;
class TtSegDlgForm;
class TPatientDlgForm;

// Guarded: each becomes null when its owner (the main window) is destroyed. The zoom dialog is
// EdZoomDlgForm (mainwindow/EdZoomDlgForm.h), the format dialog TXTFileDlgForm.
extern QPointer<TYscDlgForm> YscDlgForm;
extern QPointer<TtSegDlgForm> tSegDlgForm;
extern QPointer<TPatientDlgForm> PatientDlgForm;

// Creates every shared dialog and the settings window in their start-up order, owned by
// `owner` (the main window), and points the globals at them.
void CreateSharedDialogs(QWidget* owner);

}  // namespace zelt
