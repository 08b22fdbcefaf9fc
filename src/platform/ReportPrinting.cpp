#include "platform/ReportPrinting.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "common/Errors.h"
#include "platform/BusyCursor.h"
#include "platform/PrintTargets.h"
#include "platform/ReportOutput.h"
#include "platform/ReportPrinter.h"

namespace zelt::platform {

namespace {

std::unique_ptr<ReportPreviewInterface>& Registered() {
    static std::unique_ptr<ReportPreviewInterface> preview;
    return preview;
}

}  // namespace

std::unique_ptr<ReportPreviewInterface> RegisterPreviewInterface(
    std::unique_ptr<ReportPreviewInterface> preview) {
    std::swap(Registered(), preview);
    return preview;
}

ReportPreviewInterface* RegisteredPreviewInterface() {
    return Registered().get();
}

bool PrintReport(const ReportLayout& layout, QWidget* parent) {
    ReportPrinter printer(layout);
    // No printer choice follows: a print meant for a removed printer goes nowhere else.
    RequireProgramPrinter(printer.printers());
    {
        BusyCursor busy;
        printer.prepare();
    }
    return PrintPreparedReport(printer, PlanCopies(1, false), parent);
}

void PreviewReport(const ReportLayout& layout) {
    ReportPreviewInterface* preview = RegisteredPreviewInterface();
    if (!preview) throw Error("No report preview window is registered.");
    ReportPrinter printer(layout);
    QEventLoop wait;
    QObject::connect(&printer, &ReportPrinter::previewFinished, &wait, &QEventLoop::quit);
    QPointer<QWidget> window = preview->Show(printer);
    {
        BusyCursor busy;
        printer.prepare();
    }
    if (window && !printer.previewEnded()) wait.exec();
    // The application may stop the wait while the window is still open (quit at exit): the
    // window must not outlive the printer it shows.
    delete window.data();
}

}  // namespace zelt::platform
