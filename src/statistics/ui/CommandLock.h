// Disables a set of buttons, menus and menu items for a while and gives each back the enabled
// state it had, whatever that was.
#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace zelt {

class CommandLock {
  public:
    // Disables `widget` (nullptr is passed over) until Release.
    void Hold(QWidget* widget);
    // Disables `action` and, for a menu's action, every item of the menu with it, so that their
    // shortcuts rest too.
    void Hold(QAction* action);
    // Gives every held command back its state, in reverse order.
    void Release();
    bool Engaged() const { return !widgets_.empty() || !actions_.empty(); }

  private:
    std::vector<std::pair<QPointer<QWidget>, bool>> widgets_;
    std::vector<std::pair<QPointer<QAction>, bool>> actions_;
};

}  // namespace zelt
