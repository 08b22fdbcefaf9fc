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

// `change` works on the settings window, then `button` (ButtonOK or ButtonCancel) is clicked;
// the window's own verdict is returned (OK may refuse, or be disabled).
inline std::function<int(QDialog&)> SettingsAnswer(QPushButton* TDesktopForm::*button,
                                                   std::function<void(TDesktopForm&)> change) {
    return [button, change](QDialog& dialog) {
        auto& form = dynamic_cast<TDesktopForm&>(dialog);
        form.setResult(QDialog::Rejected);
        if (change) change(form);
        (form.*button)->click();
        return form.result();
    };
}

inline std::function<int(QDialog&)> SettingsOK(std::function<void(TDesktopForm&)> change = {}) {
    return SettingsAnswer(&TDesktopForm::ButtonOK, std::move(change));
}

inline std::function<int(QDialog&)> SettingsCancel(std::function<void(TDesktopForm&)> change = {}) {
    return SettingsAnswer(&TDesktopForm::ButtonCancel, std::move(change));
}

}  // namespace zelt::testing
