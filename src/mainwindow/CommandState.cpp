/*
 * Decides whether a menu item or tool-bar button is bound by counting receivers on its handler
 * signals. For an action that signal is triggered; for a button it is clicked plus toggled. The
 * count is compared with the one MarkWithoutHandler stored in the baseConnections property.
 * EnableCommand enables a command only when asked and that test passes.
 */
#include "mainwindow/CommandState.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QVariant>

namespace zelt {
namespace {

constexpr const char* kBaseConnections = "baseConnections";

// Reads QObject's protected connection count through a pointer to the inherited member.
struct SignalProbe : QObject {
    static int Receivers(const QObject& object, const char* signal) {
        // receivers is protected in QObject; naming it through this subclass yields a QObject
        // member pointer that may be called on any object.
        return (object.*(&SignalProbe::receivers))(signal);
    }
};

// The signal a command's handler is bound to, and how many connections it has.
int HandlerConnections(const QObject& command) {
    if (qobject_cast<const QAction*>(&command) != nullptr)
        return SignalProbe::Receivers(command, SIGNAL(triggered(bool)));
    return SignalProbe::Receivers(command, SIGNAL(clicked(bool))) +
           SignalProbe::Receivers(command, SIGNAL(toggled(bool)));
}

}  // namespace

void MarkWithoutHandler(QObject* command) {
    command->setProperty(kBaseConnections, HandlerConnections(*command));
}

bool HasHandler(const QObject* command) {
    if (const auto* item = qobject_cast<const QAction*>(command)) {
        if (item->menu<QMenu*>() != nullptr) return true;
    } else if (qobject_cast<const QAbstractButton*>(command) == nullptr) {
        return false;
    }
    // An unmarked command reads the missing property as 0, so any single connection counts as its
    // handler.
    return HandlerConnections(*command) > command->property(kBaseConnections).toInt();
}

void EnableCommand(QObject* command, bool enabled) {
    const bool on = enabled && HasHandler(command);
    if (auto* item = qobject_cast<QAction*>(command)) {
        item->setEnabled(on);
    } else if (auto* button = qobject_cast<QAbstractButton*>(command)) {
        button->setEnabled(on);
    }
}

}  // namespace zelt
