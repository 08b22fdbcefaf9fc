// A settings window installed as DesktopForm for the lifetime of the guard, the answers a
// scripted dialog seam gives it, and the check of a window's Preferences.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "analysis/ui/AnalysisFrame.h"
#include "common/ui/DesktopForm.h"
#include "common/ui/SharedDialogs.h"
#include "gui_support/ScriptedDialogs.h"
#include "platform/Chart.h"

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

// A window's Preferences in the Custom set: its page `page` opens, red chosen for the panel
// swatch `panelSwatch` and OK store red in `panelSlot` of the Custom set and paint graph 1's
// panel red. The settings window must be installed (SettingsWindowGuard).
inline void ExpectPreferencesRestyleThePanel(TAnalysisFrame& window, ScriptedDialogs& dialogs,
                                             int page, const char* panelSwatch, int panelSlot) {
    const QColor red(255, 0, 0);
    window.MenuItem("Custom2")->trigger();
    ASSERT_TRUE(window.MenuItem("Preferences1")->isEnabled());
    dialogs.colourAnswers = {red};
    dialogs.execAnswers.push_back(SettingsOK([page, panelSwatch](TDesktopForm& shown) {
        EXPECT_TRUE(shown.PageControl1->isTabVisible(page - 1));
        shown.findChild<QLineEdit*>(panelSwatch)
            ->parentWidget()
            ->findChild<QPushButton*>()
            ->click();
    }));
    window.MenuItem("Preferences1")->trigger();
    EXPECT_EQ(Var.SettingsPage, page);
    EXPECT_EQ(Var.DisplaySets[3][static_cast<std::size_t>(panelSlot)], 0x0000FF);
    EXPECT_EQ(window.Graph(1)->look().panelColor, red);
}

}  // namespace zelt::testing
