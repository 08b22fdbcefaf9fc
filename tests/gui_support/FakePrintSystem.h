// A stand-in for the machine's printers, so report tests never print on a real printer and see
// the same list everywhere.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/PrintError.h"
#include "platform/PrintTargets.h"
#include "platform/QtText.h"

namespace zelt::testing {

class FakePrintSystem final : public platform::PrintSystem {
  public:
    std::vector<platform::PrintTarget> list{{platform::kPdfTargetName, true}};
    int defaultIndex = 0;
    std::set<QString> copyingDrivers;  // printers whose driver makes copies
    QString refusal;                   // when set, every job is refused with this reason

    struct Job {
        QString printer;
        platform::PrintJob job;
    };
    std::vector<Job> jobs;  // the jobs handed over, in order

    std::vector<platform::PrintTarget> targets() override { return list; }
    int defaultTarget(const std::vector<platform::PrintTarget>&) override { return defaultIndex; }
    bool driverMakesCopies(const platform::PrintTarget& target) override {
        return !target.pdfFile && copyingDrivers.count(target.name) > 0;
    }
    void submit(const platform::PrintTarget& printer, const platform::PrintJob& job) override {
        if (!refusal.isEmpty()) throw platform::EPrinterError(platform::ToStd(refusal));
        jobs.push_back({printer.name, job});
    }
};

// Installs a FakePrintSystem (only the PDF file, unless the test lists printers) for the
// lifetime of the guard.
class FakePrintSystemGuard {
  public:
    FakePrintSystemGuard() {
        auto fake = std::make_unique<FakePrintSystem>();
        system_ = fake.get();
        previous_ = platform::InstallPrintSystem(std::move(fake));
    }
    ~FakePrintSystemGuard() { platform::InstallPrintSystem(std::move(previous_)); }
    FakePrintSystem* operator->() { return system_; }

  private:
    FakePrintSystem* system_;
    std::unique_ptr<platform::PrintSystem> previous_;
};

}  // namespace zelt::testing
