/*
 * Creates the main window's dialogs, then the zoom dialog, the analysis dialogs and the format
 * dialog, all owned by the given window, and keeps them in guarded global pointers.
 */
#include "mainwindow/MainDialogs.h"

#include "common/ui/SharedDialogs.h"
#include "mainwindow/EdZoomDlgForm.h"
#include "mainwindow/PatientDlgForm.h"
#include "mainwindow/TXTFileDlgForm.h"
#include "mainwindow/YscDlgForm.h"
#include "mainwindow/tSegDlgForm.h"

namespace zelt {

QPointer<TYscDlgForm> YscDlgForm;
QPointer<TtSegDlgForm> tSegDlgForm;
QPointer<TPatientDlgForm> PatientDlgForm;

void CreateSharedDialogs(QWidget* owner) {
    YscDlgForm = new TYscDlgForm(owner);
    tSegDlgForm = new TtSegDlgForm(owner);
    PatientDlgForm = new TPatientDlgForm(owner);
    EdZoomDlgForm = new TEdZoomDlgForm(owner);
    CreateAnalysisDialogs(owner);
    TXTFileDlgForm = new TTXTFileDlgForm(owner);
}

}  // namespace zelt
