// A settings window installed as DesktopForm for the lifetime of the guard, and the answers a
// scripted dialog seam gives it.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <functional>

#include "common/ui/DesktopForm.h"
#include "common/ui/SharedDialogs.h"

namespace zelt::testing {

class SettingsWindowGuard {
  public:
    SettingsWindowGuard() : saved_(DesktopForm) { DesktopForm = &form; }
    ~SettingsWindowGuard() { DesktopForm = saved_; }
    SettingsWindowGuard(const SettingsWindowGuard&) = delete;
    SettingsWindowGuard& operator=(const SettingsWindowGuard&) = delete;

    TDesktopForm form;

  private:
    QPointer<QDialog> saved_;
};

// `change` works on the settings window, then OK is clicked; the window's own verdict (it may
// refuse, or OK may be disabled) is returned.
inline std::function<int(QDialog&)> SettingsOK(std::function<void(TDesktopForm&)> change = {}) {
    return [change](QDialog& dialog) {
        auto& form = dynamic_cast<TDesktopForm&>(dialog);
        form.setResult(QDialog::Rejected);
        if (change) change(form);
        form.ButtonOK->click();
        return form.result();
    };
}

// `change` works on the settings window, then Cancel is clicked.
inline std::function<int(QDialog&)> SettingsCancel(std::function<void(TDesktopForm&)> change = {}) {
    return [change](QDialog& dialog) {
        auto& form = dynamic_cast<TDesktopForm&>(dialog);
        form.setResult(QDialog::Accepted);
        if (change) change(form);
        form.ButtonCancel->click();
        return form.result();
    };
}

}  // namespace zelt::testing
