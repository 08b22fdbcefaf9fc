/*
 * Defines the global pointers to the dialogs every window shares and creates them all under one
 * owner, so Qt deletes them together with it. The guarded pointers drop to null on that deletion,
 * while the plain ones keep their address.
 */
#include "mainwindow/SharedDialogs.h"

#include <QDialog>

#include "mainwindow/EdZoomDlgForm.h"
#include "mainwindow/PatientDlgForm.h"
#include "mainwindow/TXTFileDlgForm.h"
#include "mainwindow/YscDlgForm.h"
#include "mainwindow/tSegDlgForm.h"

namespace zelt {

QPointer<TYscDlgForm> YscDlgForm;
QPointer<TtSegDlgForm> tSegDlgForm;
QPointer<TPatientDlgForm> PatientDlgForm;
QDialog* DesktopForm = nullptr;
QDialog* BarDlgForm = nullptr;
QDialog* YScARForm = nullptr;
QDialog* AreaDlgForm = nullptr;
QDialog* SmDlgForm = nullptr;
QDialog* YscSpectForm = nullptr;

namespace {

// The pointer is taken by reference, so the call sets the global itself. Parenting to `owner` ties
// the dialog's lifetime to it.
void CreatePlain(QDialog*& dialog, QWidget* owner, const char* name, const char* caption) {
    dialog = new QDialog(owner);
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
}

}  // namespace

// Each call makes a fresh set and repoints every global; dialogs made by an earlier call stay
// alive under their owner.
void CreateSharedDialogs(QWidget* owner) {
    YscDlgForm = new TYscDlgForm(owner);
    tSegDlgForm = new TtSegDlgForm(owner);
    PatientDlgForm = new TPatientDlgForm(owner);
    EdZoomDlgForm = new TEdZoomDlgForm(owner);
    CreatePlain(DesktopForm, owner, "DesktopForm", "Custom Preferences");
    CreatePlain(BarDlgForm, owner, "BarDlgForm", "Set Class Interval");
    CreatePlain(YScARForm, owner, "YScARForm", "Y Axis Scale");
    CreatePlain(AreaDlgForm, owner, "AreaDlgForm", "Area Limits");
    CreatePlain(SmDlgForm, owner, "SmDlgForm", "Model Order");
    CreatePlain(YscSpectForm, owner, "YscSpectForm", "");
    TXTFileDlgForm = new TTXTFileDlgForm(owner);
}

}  // namespace zelt
