// The states a window's commands share: the command lock of a mode, the display flags and the
// autoscale box.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

#include "analysis/ui/AnalysisFrame.h"
#include "analysis/ui/LauncherButtons.h"
#include "model/ParameterCatalogue.h"
#include "platform/CommandGuard.h"

namespace zelt {

namespace {

bool EnabledOf(QObject* command) {
    if (auto* widget = qobject_cast<QWidget*>(command)) return widget->isEnabled();
    return qobject_cast<QAction*>(command)->isEnabled();
}

void SetEnabled(QObject* command, bool enabled) {
    if (auto* widget = qobject_cast<QWidget*>(command))
        widget->setEnabled(enabled);
    else
        qobject_cast<QAction*>(command)->setEnabled(enabled);
}

}  // namespace

QStringList TAnalysisFrame::ParameterButtonNames() {
    QStringList names;
    for (int graph : {1, 2})
        for (int slot = 1; slot <= ParamCount; ++slot) names << ParameterButtonName(graph, slot);
    return names;
}

QStringList TAnalysisFrame::LauncherButtonNames() {
    QStringList names;
    for (const LauncherButtonSpec& spec : kLauncherButtons) names << spec.name;
    return names;
}

QObject* TAnalysisFrame::Command(const QString& name) const {
    // A menu is locked through its entry in the menu bar.
    if (auto* menu = mainMenu_->findChild<QMenu*>(name)) return menu->menuAction();
    if (QAction* item = MenuItem(name)) return item;
    if (auto* widget = findChild<QWidget*>(name)) return widget;
    throw std::logic_error("The window has no command " + name.toStdString());
}

void TAnalysisFrame::LockCommand(QObject* command) {
    const bool known = std::any_of(lockedStates_.begin(), lockedStates_.end(),
                                   [command](const auto& held) { return held.first == command; });
    if (!known) lockedStates_.emplace_back(command, EnabledOf(command));
    SetEnabled(command, false);
}

void TAnalysisFrame::LockCommands(const QStringList& names) {
    for (const QString& name : names) {
        QObject* command = Command(name);
        LockCommand(command);
        if (auto* entry = qobject_cast<QAction*>(command); entry && entry->menu())
            LockMenuItems(*entry->menu());
    }
}

// A disabled menu title leaves its items' shortcuts working, so a locked menu locks each of its
// items and those of its submenus as well.
void TAnalysisFrame::LockMenuItems(const QMenu& menu) {
    for (QAction* item : menu.actions()) {
        if (item->isSeparator()) continue;
        LockCommand(item);
        if (item->menu()) LockMenuItems(*item->menu());
    }
}

void TAnalysisFrame::UnlockCommands() {
    for (const auto& [command, enabled] : lockedStates_)
        if (command) SetEnabled(command, enabled);
    lockedStates_.clear();
}

void TAnalysisFrame::ShowDisplayFlag(const DisplayFlag& flag, bool on) {
    if (flag.flag) *flag.flag = on ? 1 : 0;
    if (flag.commonSlot >= 0 && flag.commonSlot < DisplaySetSize)
        Var.CommonSet[static_cast<std::size_t>(flag.commonSlot)] = on ? 1 : 0;
    if (QAbstractButton* button = *flag.button ? ToolButton(flag.button) : nullptr)
        button->setChecked(on);
    if (QAction* item = *flag.menuItem ? MenuItem(flag.menuItem) : nullptr) item->setChecked(on);
}

void TAnalysisFrame::BindDisplayFlag(const DisplayFlag& flag, std::function<void()> redraw) {
    auto toggle = [this, flag, redraw](bool on) {
        ShowDisplayFlag(flag, on);
        if (redraw) redraw();
    };
    if (QAbstractButton* button = *flag.button ? ToolButton(flag.button) : nullptr) {
        button->setCheckable(true);
        connect(button, &QAbstractButton::clicked, this, platform::Guarded(toggle));
    }
    if (QAction* item = *flag.menuItem ? MenuItem(flag.menuItem) : nullptr) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, platform::Guarded(toggle));
    }
}

void TAnalysisFrame::BuildAutoScaleBox() {
    if (!traits_.autoScaleBox) return;
    autoScaleBox_ = AddToolCheckBox(traits_.autoScaleBox->name, traits_.autoScaleBox->caption);
    // A change made by the program acts like a click, as the box's handler always did; the
    // windows that tick it at creation hold it back with AutoScaleBoxReady meanwhile.
    connect(autoScaleBox_, &QCheckBox::toggled, this,
            platform::Guarded(this, &TAnalysisFrame::AutoScaleToggled));
}

void TAnalysisFrame::AutoScaleToggled(bool ticked) {
    if (traits_.autoScaleBox->tickedAtCreation && Var.AutoScaleBoxReady != 1) return;
    if (traits_.autoScaleBox->writesYAutoScale) Var.YAutoScale = ticked ? 1 : 0;
    AutoScaleChanged(ticked);
}

}  // namespace zelt
