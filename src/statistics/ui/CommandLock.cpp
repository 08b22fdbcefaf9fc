/*
 * Holding a widget or action records its current enabled state and then disables it. Release
 * restores the recorded states in reverse order, so a command held twice ends with its state from
 * before the first Hold. Objects destroyed meanwhile show up as null QPointers and are skipped.
 */
#include "statistics/ui/CommandLock.h"

#include <QMenu>

namespace zelt {

void CommandLock::Hold(QWidget* widget) {
    if (!widget) return;
    widgets_.emplace_back(widget, widget->isEnabled());
    widget->setEnabled(false);
}

void CommandLock::Hold(QAction* action) {
    if (!action) return;
    actions_.emplace_back(action, action->isEnabled());
    action->setEnabled(false);
    // Nested submenus are held through the recursive call; separators are skipped.
    if (QMenu* menu = action->menu())
        for (QAction* item : menu->actions())
            if (!item->isSeparator()) Hold(item);
}

void CommandLock::Release() {
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it)
        if (it->first) it->first->setEnabled(it->second);
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it)
        if (it->first) it->first->setEnabled(it->second);
    actions_.clear();
    widgets_.clear();
}

}  // namespace zelt
