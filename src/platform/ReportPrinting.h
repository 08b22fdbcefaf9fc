// The print and preview road every window takes with its report: build a layout, fill it, then
// PrintReport or PreviewReport. The caller owns the layout and frees it when the call returns,
// also when printing failed.
#pragma once

#include <memory>

class QWidget;

namespace zelt::platform {

class ReportLayout;
class ReportPrinter;

// The program's preview window, registered once at start-up. Both operations open the window
// for `printer` and return it; the window calls printer.endPreview() when it closes.
class ReportPreviewInterface {
  public:
    virtual ~ReportPreviewInterface() = default;
    virtual QWidget* Show(ReportPrinter& printer) = 0;
    virtual QWidget* ShowModal(ReportPrinter& printer) = 0;
};

// Installs `preview` and returns the one it replaces.
std::unique_ptr<ReportPreviewInterface> RegisterPreviewInterface(
    std::unique_ptr<ReportPreviewInterface> preview);
ReportPreviewInterface* RegisteredPreviewInterface();

// Prints one copy on the program's printer (see StartingTarget), or to a PDF file named by the
// user when that is the PDF file. False when the user cancelled the file name. Throws
// EPrinterError, also when the program's printer is no longer installed (nothing is printed).
bool PrintReport(const ReportLayout& layout, QWidget* parent);

// Shows the report in the registered preview window and returns when that window has closed;
// events are processed meanwhile. Printing from the preview happens inside the window.
void PreviewReport(const ReportLayout& layout);

}  // namespace zelt::platform
