// Where reports can be printed: the installed printers in the system's order, then a PDF file. The
// program asks the system; tests install a stand-in, so no test ever depends on, or prints to, the
// printers of the machine it runs on.
#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace zelt::platform {

inline constexpr const char* kPdfTargetName = "Print to PDF file";

struct PrintTarget {
    QString name;
    bool pdfFile = false;
};

// One job for a printer's queue: a finished PDF file and how to print it.
struct PrintJob {
    QString pdfFile;
    QString title;  // the job's name in the queue
    QString media;  // the paper as QPageSize names it ("A4", "Letter")
    int copies = 1;
};

class PrintSystem {
  public:
    virtual ~PrintSystem() = default;
    virtual std::vector<PrintTarget> targets() = 0;
    // Index into targets() of the system's default printer; 0 when it has none.
    virtual int defaultTarget(const std::vector<PrintTarget>& targets) = 0;
    // Whether the driver prints several copies of one job; a PDF file holds one copy per job.
    virtual bool driverMakesCopies(const PrintTarget& target) = 0;
    // Hands `job` to the queue of `printer` (never the PDF file). Throws EPrinterError with the
    // print system's reason when the job is refused or cannot be handed over: a job that is
    // not in the queue never passes for printed.
    virtual void submit(const PrintTarget& printer, const PrintJob& job) = 0;
};

PrintSystem& Printers();
// The targets as the print system lists them now (printers come and go while the program runs);
// the PDF file alone when it lists none.
std::vector<PrintTarget> CurrentTargets();
// Whether a target of that name is among `targets`.
bool IsListed(const QString& name, const std::vector<PrintTarget>& targets);
// Installs `system` and returns the one it replaces.
std::unique_ptr<PrintSystem> InstallPrintSystem(std::unique_ptr<PrintSystem> system);

// The printer chosen in the printer setup, by name (kPdfTargetName for the PDF file); empty:
// none chosen, the system's default printer serves.
void SetProgramPrinter(const QString& name);
QString ProgramPrinter();
// Index into `targets` where a print starts: the program's printer while it is listed, else the
// system's default.
int StartingTarget(const std::vector<PrintTarget>& targets);

// The program's printer when it is chosen but no longer among `targets` (removed from the print
// system); empty while it is listed or none was chosen. A print meant for it never goes to
// another printer unasked: a print without a printer choice refuses, one with a choice says so
// before the user chooses.
QString MissingProgramPrinter(const std::vector<PrintTarget>& targets);
// The message that names the missing printer.
QString PrinterGoneText(const QString& name);
// Throws EPrinterError naming the program's printer when it is missing from `targets`.
void RequireProgramPrinter(const std::vector<PrintTarget>& targets);

}  // namespace zelt::platform
