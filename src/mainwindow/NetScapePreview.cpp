/*
 * Builds and runs the report preview window: a button row above a ReportPreviewControl, and a
 * status bar with two fixed panels and a progress bar. The constructor lays out the widgets,
 * connects the four buttons, the Escape shortcut and the control's page and progress signals
 * through platform::Guarded, hands the control the report printer, then calls FormCreate. Each
 * page signal fits the page to the window and reveals Print. Closing ends the printer's preview,
 * and Print re-reads the current printers, runs the printer choice and prints the prepared report.
 * TQRMDIPreviewInterface opens the window maximized, with or without modality, and
 * RegisterNetScapePreview installs that interface.
 */
#include "mainwindow/NetScapePreview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/CopiesPlan.h"
#include "common/ui/SelectPrinter.h"
#include "platform/CommandGuard.h"
#include "platform/ErrorBox.h"
#include "platform/PrintTargets.h"
#include "platform/ReportOutput.h"
#include "platform/ReportPreviewControl.h"
#include "platform/ReportPrinter.h"

namespace zelt {

namespace {

// Amount added or removed by one zoom click, in the control's zoom units.
constexpr int kZoomStep = 10;
// Floor for zooming out only; ZoomedIn has no ceiling.
constexpr int kSmallestZoom = 10;

// The button is owned by `panel` and appended to its layout, so the panel must already have one.
// With Qt::TabFocus a click does not take keyboard focus.
QPushButton* AddButton(QWidget* panel, const char* name, const char* caption) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    panel->layout()->addWidget(button);
    return button;
}

// A label of fixed 100-pixel width, appended after the status bar's existing widgets.
QLabel* AddStatusPanel(QStatusBar* bar, const char* name) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(name);
    panel->setFixedWidth(100);
    bar->addWidget(panel);
    return panel;
}

}  // namespace

// printer_ is a QPointer, so if the ReportPrinter is destroyed while the window is open it reads
// null, and closeEvent and btnPrintClick then skip it.
TfrmNetScapePreview::TfrmNetScapePreview(QWidget* owner, platform::ReportPrinter& printer)
    : QMainWindow(owner, Qt::Window), printer_(&printer) {
    setObjectName("frmNetScapePreview");
    // The window deletes itself once closed, so any pointer returned by Show or ShowModal must not
    // be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // An empty printer title falls back to "Print Preview".
    setWindowTitle(printer.title().isEmpty() ? QStringLiteral("Print Preview") : printer.title());

    auto* central = new QWidget(this);
    Panel1 = new QWidget(central);
    Panel1->setObjectName("Panel1");
    // The layout is installed on Panel1 here, before AddButton appends to it.
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(6, 4, 6, 4);
    btnZoomIn = AddButton(Panel1, "btnZoomIn", "Zoom &In");
    btnZoomOut = AddButton(Panel1, "btnZoomOut", "&Zoom Out");
    btnClose = AddButton(Panel1, "btnClose", "&Close");
    btnPrint = AddButton(Panel1, "btnPrint", "&Print");
    // The trailing stretch keeps the buttons packed to the left.
    buttons->addStretch(1);

    QRPreview1 = new platform::ReportPreviewControl(central);
    QRPreview1->setObjectName("QRPreview1");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel1);
    // Stretch 1 gives the preview all the spare height below the button row.
    column->addWidget(QRPreview1, 1);
    setCentralWidget(central);

    // statusBar() creates the bar on its first call.
    StatusBar = statusBar();
    StatusBar->setObjectName("StatusBar");
    StatusBar->setSizeGripEnabled(false);

    // Escape closes the preview, as it closes the slide preview.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this,
            platform::Guarded(this, &TfrmNetScapePreview::btnCloseClick));
    connect(btnZoomIn, &QPushButton::clicked, this,
            platform::Guarded(this, &TfrmNetScapePreview::btnZoomInClick));
    connect(btnZoomOut, &QPushButton::clicked, this,
            platform::Guarded(this, &TfrmNetScapePreview::btnZoomOutClick));
    connect(btnClose, &QPushButton::clicked, this,
            platform::Guarded(this, &TfrmNetScapePreview::btnCloseClick));
    connect(btnPrint, &QPushButton::clicked, this,
            platform::Guarded(this, &TfrmNetScapePreview::btnPrintClick));
    connect(QRPreview1, &platform::ReportPreviewControl::pageAvailable, this,
            platform::Guarded(this, &TfrmNetScapePreview::QRPreview1PageAvailable));
    connect(QRPreview1, &platform::ReportPreviewControl::progressUpdate, this,
            platform::Guarded(this, &TfrmNetScapePreview::QRPreview1ProgressUpdate));
    // The signals are connected first, so any page or progress signal the control raises once it
    // has the printer reaches the slots.
    QRPreview1->setPrinter(&printer);
    // Runs last, when btnPrint and StatusBar already exist.
    FormCreate();
}

void TfrmNetScapePreview::FormCreate() {
    // Print stays hidden and disabled until QRPreview1PageAvailable reports the first page.
    btnPrint->setVisible(false);
    btnPrint->setEnabled(false);
    // Two panels of 100 pixels, then the progress bar on the third panel of 50 pixels, one
    // pixel larger on each side.
    AddStatusPanel(StatusBar, "StatusPanel1");
    AddStatusPanel(StatusBar, "StatusPanel2");
    ProgressBar = new QProgressBar(StatusBar);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setFixedWidth(50 + 2);
    StatusBar->addWidget(ProgressBar);
}

void TfrmNetScapePreview::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only shows the program asks for reset the state; window-system shows, such as restoring from
    // minimized, do not.
    if (!event->spontaneous()) FormShow();
}

void TfrmNetScapePreview::FormShow() {
    // Re-arms the first-page case, so the next page enables Print again.
    firstPage_ = true;
    unsetCursor();
}

void TfrmNetScapePreview::QRPreview1PageAvailable(int) {
    // Only the first page after a show enables Print; later pages keep it visible. Each page
    // re-runs zoomToFit, which replaces any zoom set with the buttons.
    if (firstPage_) btnPrint->setEnabled(true);
    btnPrint->setVisible(true);
    QRPreview1->zoomToFit();
    firstPage_ = false;
}

void TfrmNetScapePreview::QRPreview1ProgressUpdate(int progress) {
    // 100 or more empties the bar and negatives clamp to 0: 45 shows 45, 100 shows 0, -3 shows 0.
    ProgressBar->setValue(progress >= 100 ? 0 : std::max(progress, 0));
}

int TfrmNetScapePreview::ZoomedIn(int zoom) {
    // No upper limit: 190 gives 200.
    return zoom + kZoomStep;
}

int TfrmNetScapePreview::ZoomedOut(int zoom) {
    // 25 gives 15, and 15 gives 10 rather than 5. At 10 or below the zoom is returned unchanged,
    // so 7 stays 7.
    return zoom > kSmallestZoom ? std::max(zoom - kZoomStep, kSmallestZoom) : zoom;
}

void TfrmNetScapePreview::btnZoomInClick() {
    // Pending events are handled before the current zoom is read.
    QApplication::processEvents();
    QRPreview1->setZoom(ZoomedIn(QRPreview1->zoom()));
}

void TfrmNetScapePreview::btnZoomOutClick() {
    QApplication::processEvents();
    QRPreview1->setZoom(ZoomedOut(QRPreview1->zoom()));
}

void TfrmNetScapePreview::btnCloseClick() {
    // close() goes through closeEvent and then, through WA_DeleteOnClose, deletes the window.
    close();
}

void TfrmNetScapePreview::closeEvent(QCloseEvent* event) {
    // The printer is told the preview is over only while it still exists. The event is always
    // accepted, so closing cannot be refused.
    if (printer_) printer_->endPreview();
    event->accept();
}

void TfrmNetScapePreview::btnPrintClick() {
    if (!printer_) return;
    platform::ReportPrinter& printer = *printer_;
    // Printers may have come or gone since the preview opened: the choice lists them as they
    // are now, and a removed printer chosen in the printer setup is named before it.
    printer.setPrinters(platform::CurrentTargets());
    TfrmSelectPrinter dialog(nullptr, printer.printers(), printer.printerIndex());
    // On cancel the printer's list, index, copies and range stay as they were.
    if (!ExecPrinterChoice(dialog, this)) return;
    // The index is one into the dialog's list, which OK renews when a printer went meanwhile.
    printer.setPrinters(dialog.printers());
    printer.setPrinterIndex(dialog.chosenPrinterIndex());
    const int copies = dialog.copies();
    bool driverMakesCopies = false;
    // One copy never calls setCopies. For two or more, the printer is asked for them and keeps the
    // driver's answer. Asking for 3 and reading back 3 sets driverMakesCopies; reading back 1
    // leaves it false.
    if (copies >= 2) {
        printer.setCopies(copies);
        driverMakesCopies = printer.copies() != 1;
    }
    printer.setPageRange(dialog.firstPage(), dialog.lastPage());
    try {
        // Only std::exception types are caught here; any other exception leaves this slot.
        platform::PrintPreparedReport(printer, PlanCopies(copies, driverMakesCopies), this);
    } catch (const std::exception& error) {
        // The prepared report stays in the preview, so the user can print again.
        platform::ShowErrorBox(error);
    }
}

QWidget* TQRMDIPreviewInterface::Show(platform::ReportPrinter& printer) {
    // No parent: the window frees itself on close. Showing does not block, so this returns at
    // once.
    auto* window = new TfrmNetScapePreview(nullptr, printer);
    window->showMaximized();
    return window;
}

QWidget* TQRMDIPreviewInterface::ShowModal(platform::ReportPrinter& printer) {
    auto* window = new TfrmNetScapePreview(nullptr, printer);
    // Application modality blocks input to other windows, but showMaximized still returns at once
    // rather than running a nested loop.
    window->setWindowModality(Qt::ApplicationModal);
    window->showMaximized();
    return window;
}

void RegisterNetScapePreview() {
    // The interface object is handed over as a unique_ptr, so the registry owns it.
    platform::RegisterPreviewInterface(std::make_unique<TQRMDIPreviewInterface>());
}

}  // namespace zelt
