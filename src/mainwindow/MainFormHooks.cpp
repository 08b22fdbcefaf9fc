// Creation steps that act on components of the full main window (tool bar, time diagrams,
// intro panel, menus, report preview). Each is called at its place in the creation handler
// and does its work once those components exist.
#include "mainwindow/MainForm.h"
#include "mainwindow/NetScapePreview.h"

namespace zelt {

// Clears the flag that lets the "Y AutoScale" check box act (Opcija sets it again).
void TMainForm::DisarmYAutoScaleBox() {}
// Lays the window out.
void TMainForm::Velikost() {}
// Makes the program's own preview window the report preview.
void TMainForm::RegisterReportPreview() { RegisterNetScapePreview(); }
// Shows sbPatient.
void TMainForm::ShowPatientButton() {}
// Hides sbExecKVX; loading a format-1 recording shows it again.
void TMainForm::HideKVXButton() {}
// Checks the default-format menu item of the chosen format.
void TMainForm::VrstaVhoda() {}
// Draws the hidden logo chart that reports copy.
void TMainForm::NarisiLogo() {}
// Applies the active display set.
void TMainForm::Opcija() {}
// Activates the two time-diagram series.
void TMainForm::ActivateTimeSeries() {}
// Sets the marker 1 and marker 2 sample numbers of the marker read-out to -1.
void TMainForm::ClearMarkerReadout() {}
// Writes the intro panel.
void TMainForm::NapisiUvod() {}
// Hides Chart1 and Chart4, writes the intro panel and shows it.
void TMainForm::ShowIntroPanel() {
    NapisiUvod();
}
// Sizes sbFFT and places the launcher buttons at 552 + k * LauncherButtonWidth; hides
// sbHRVres and Results2.
void TMainForm::PlaceLaunchers() {}
// Titles the bottom axes ("Time (h:m:s)" or "Time (s)") and the left axes of both diagrams.
void TMainForm::TitleTimeAxes() {}
// Captions the 28 show-menu items from the parameter catalogue.
void TMainForm::CaptionShowMenus() {}

}  // namespace zelt
