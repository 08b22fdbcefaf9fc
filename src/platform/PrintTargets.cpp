/*
 * Lists print targets, decides where a print starts and submits jobs through a replaceable
 * PrintSystem kept in a function-local static. The Qt system lists Qt's printer names followed by
 * the PDF entry, finds the system default by name, asks Qt whether a printer makes copies, and
 * submits through SubmitCupsJob. A second static holds the printer name chosen in the printer
 * setup. StartingTarget, MissingProgramPrinter and RequireProgramPrinter compare that name against
 * a target list supplied by the caller.
 */
#include "platform/PrintTargets.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/CupsJob.h"
#include "platform/PrintError.h"
#include "platform/QtText.h"

namespace zelt::platform {

namespace {

class QtPrintSystem final : public PrintSystem {
  public:
    std::vector<PrintTarget> targets() override {
        std::vector<PrintTarget> list;
        for (const QString& name : QPrinterInfo::availablePrinterNames())
            list.push_back({name, false});
        // The PDF file is always there: the printer setup can choose it beside the printers.
        list.push_back({kPdfTargetName, true});
        return list;
    }

    int defaultTarget(const std::vector<PrintTarget>& targets) override {
        const QString name = QPrinterInfo::defaultPrinterName();
        // The PDF entry is skipped, so it is never taken for the system's default.
        for (size_t index = 0; index < targets.size(); ++index)
            if (!targets[index].pdfFile && targets[index].name == name)
                return static_cast<int>(index);
        // Reached when the system names no default or its default is not in the list.
        return 0;
    }

    bool driverMakesCopies(const PrintTarget& target) override {
        if (target.pdfFile) return false;
        QPrinter printer(QPrinterInfo::printerInfo(target.name));
        return printer.supportsMultipleCopies();
    }

    void submit(const PrintTarget& printer, const PrintJob& job) override {
        SubmitCupsJob(printer.name, job);
    }
};

std::unique_ptr<PrintSystem>& Current() {
    static std::unique_ptr<PrintSystem> system = std::make_unique<QtPrintSystem>();
    return system;
}

}  // namespace

PrintSystem& Printers() {
    return *Current();
}

std::vector<PrintTarget> CurrentTargets() {
    std::vector<PrintTarget> targets = Printers().targets();
    // A replacement system may list nothing, and the PDF entry keeps index 0 valid for callers.
    if (targets.empty()) targets.push_back({kPdfTargetName, true});
    return targets;
}

bool IsListed(const QString& name, const std::vector<PrintTarget>& targets) {
    for (const PrintTarget& target : targets)
        if (target.name == name) return true;
    return false;
}

std::unique_ptr<PrintSystem> InstallPrintSystem(std::unique_ptr<PrintSystem> system) {
    std::swap(Current(), system);
    return system;
}

namespace {

QString& ChosenPrinter() {
    // Empty until the printer setup sets a name.
    static QString name;
    return name;
}

}  // namespace

void SetProgramPrinter(const QString& name) {
    ChosenPrinter() = name;
}

QString ProgramPrinter() {
    return ChosenPrinter();
}

QString MissingProgramPrinter(const std::vector<PrintTarget>& targets) {
    const QString& chosen = ChosenPrinter();
    // For example, a chosen "Office" missing from the list is returned, while a listed or empty
    // choice gives an empty string.
    if (chosen.isEmpty() || IsListed(chosen, targets)) return {};
    return chosen;
}

QString PrinterGoneText(const QString& name) {
    return QString("The printer \"%1\" chosen in the Printer Setup is no longer available.")
        .arg(name);
}

void RequireProgramPrinter(const std::vector<PrintTarget>& targets) {
    const QString missing = MissingProgramPrinter(targets);
    if (!missing.isEmpty())
        throw EPrinterError(ToStd(PrinterGoneText(missing) +
                                  " Nothing was printed: choose a printer in File > Printer "
                                  "Setup."));
}

int StartingTarget(const std::vector<PrintTarget>& targets) {
    if (!ChosenPrinter().isEmpty())
        for (size_t index = 0; index < targets.size(); ++index)
            if (targets[index].name == ChosenPrinter()) return static_cast<int>(index);
    // The system's default is used when there is no choice or the chosen printer is not listed.
    return Printers().defaultTarget(targets);
}

}  // namespace zelt::platform
