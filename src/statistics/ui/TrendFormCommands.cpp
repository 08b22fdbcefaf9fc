// The trend window's display toggles, measurement mode and autoscale box.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

#include "analysis/ui/LauncherButtons.h"
#include "platform/ColorButton.h"
#include "statistics/ui/TrendForm.h"

namespace zelt {

// The toggle must have a tool button, because its checked state becomes the flag. The menu item is
// then set to match before the redraw.
void TTrendForm::ToggleButtonClick(TrendToggle toggle) {
    const TrendToggleInfo& info = TrendToggleOf(toggle);
    flags_[toggle] = ToolButton(info.button)->isChecked();
    MenuItem(info.menuName)->setChecked(flags_[toggle]);
    NarisiTrend();
}

// Flips the flag and mirrors it onto the button, if there is one, and onto the menu item. Only
// Grid is also written into its CommonSet slot at once.
void TTrendForm::ShowItemClick(TrendToggle toggle) {
    const TrendToggleInfo& info = TrendToggleOf(toggle);
    flags_[toggle] = !flags_[toggle];
    if (info.button) ToolButton(info.button)->setChecked(flags_[toggle]);
    MenuItem(info.menuName)->setChecked(flags_[toggle]);
    if (toggle == TrendToggle::Grid)
        Var.CommonSet[static_cast<std::size_t>(info.commonSlot)] = flags_[toggle] ? 1 : 0;
    NarisiTrend();
}

void TTrendForm::CheckYAutoClick() {
    // Clicks are ignored unless AutoScaleBoxReady is exactly 1.
    if (Var.AutoScaleBoxReady != 1) return;
    Var.YAutoScale = CheckYAuto->isChecked() ? 1 : 0;
    DefinirajSerije();
    NarisiTrend();
}

// Holds every parameter button of both graphs for slots 1 to ParamCount, the launcher buttons, the
// file and print buttons, each toggle button, the four menus' actions and About1. A menu that is
// not found is skipped.
void TTrendForm::LockCommands() {
    for (int graph : {1, 2})
        for (int slot = 1; slot <= ParamCount; ++slot)
            measureLock_.Hold(ParameterButton(graph, slot));
    measureLock_.Hold(ToolButton("sbTD"));
    for (Launcher kind : kAnalysisLaunchers)
        measureLock_.Hold(ToolButton(LauncherButtonName(kind)));
    for (const char* name : {"sbHRVres", "SbOpen", "SbExit", "SbSaveAs", "SbPrint", "sbPreview",
                             "SpeedButton3", "SpeedButton4"})
        measureLock_.Hold(ToolButton(name));
    for (const TrendToggleInfo& info : kTrendToggles)
        if (info.button) measureLock_.Hold(ToolButton(info.button));
    for (const char* menu : {"File1", "Show1", "Analyse1", "Options1"})
        if (auto* found = findChild<QMenu*>(menu)) measureLock_.Hold(found->menuAction());
    measureLock_.Hold(MenuItem("About1"));
}

void TTrendForm::sbValuesClick() {
    const bool on = ToolButton("sbValues")->isChecked();
    // A click that leaves the mode unchanged does nothing, so the lock is never held or released
    // twice.
    if (on == measureMode_) return;
    measureMode_ = on;
    if (on) {
        LockCommands();
        measureHold_ = EnterTrendMeasurement(flags_);
    } else {
        // Releasing measureLock_ gives back everything LockCommands held.
        measureLock_.Release();
        LeaveTrendMeasurement(flags_, measureHold_);
    }
    for (QWidget* caption : segmentCaptions_) caption->setEnabled(on);
    for (const char* name : kSegmentValueLabels) valueLabels_.at(name)->setVisible(on);
    // Both the button and the menu item of the Tachogram and Segments toggles are set from flags_
    // after the switch.
    for (TrendToggle toggle : {TrendToggle::Tachogram, TrendToggle::Segments}) {
        const TrendToggleInfo& info = TrendToggleOf(toggle);
        ToolButton(info.button)->setChecked(flags_[toggle]);
        MenuItem(info.menuName)->setChecked(flags_[toggle]);
    }
    NarisiTrend();
}

}  // namespace zelt
