// A stand-in for the machine's printers, so report tests never print on a real printer and see
// the same list everywhere.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/PrintTargets.h"

namespace zelt::testing {

class FakePrintSystem final : public platform::PrintSystem {
  public:
    std::vector<platform::PrintTarget> list{{platform::kPdfTargetName, true}};
    int defaultIndex = 0;
    std::set<QString> copyingDrivers;  // printers whose driver makes copies

    std::vector<platform::PrintTarget> targets() override { return list; }
    int defaultTarget(const std::vector<platform::PrintTarget>&) override { return defaultIndex; }
    bool driverMakesCopies(const platform::PrintTarget& target) override {
        return !target.pdfFile && copyingDrivers.count(target.name) > 0;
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
