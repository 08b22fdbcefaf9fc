/*
 * Keeps the program's printer choice. StoreProgramPrinter records the printer name, or the PDF
 * target, through the platform, and keeps the page layout in a static optional. LoadProgramPrinter
 * applies both to a fresh QPrinter and uses the caller's page until one has been stored.
 * ResetProgramPrinter clears both.
 */
#include "common/ui/ProgramPrinter.h"

#include <QPrinter>
#include <optional>
#include <vector>

#include "platform/PrintTargets.h"

namespace zelt {

namespace {

std::optional<QPageLayout>& ChosenPage() {
    static std::optional<QPageLayout> page;
    return page;
}

platform::PrintTarget StartingPrinter() {
    const std::vector<platform::PrintTarget> targets = platform::Printers().targets();
    // With no targets listed, printing goes to the PDF file.
    if (targets.empty()) return {platform::kPdfTargetName, true};
    const int index = platform::StartingTarget(targets);
    // An index outside the list falls back to the first target.
    return targets.at(
        index >= 0 && index < static_cast<int>(targets.size()) ? static_cast<size_t>(index) : 0);
}

}  // namespace

void LoadProgramPrinter(QPrinter& printer, const QPageLayout& page) {
    const platform::PrintTarget target = StartingPrinter();
    if (target.pdfFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(target.name);
    }
    printer.setPageLayout(ChosenPage().value_or(page));
}

void StoreProgramPrinter(const QPrinter& printer) {
    platform::SetProgramPrinter(printer.outputFormat() == QPrinter::PdfFormat
                                    ? QString(platform::kPdfTargetName)
                                    : printer.printerName());
    ChosenPage() = printer.pageLayout();
}

void ResetProgramPrinter() {
    platform::SetProgramPrinter({});
    ChosenPage().reset();
}

}  // namespace zelt
