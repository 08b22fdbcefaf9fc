#include "mainwindow/CommandState.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMetaMethod>

namespace zelt {
namespace {

// Reads QObject's protected connection query through a pointer to the inherited member.
struct SignalProbe : QObject {
    static bool Connected(const QObject& object, const QMetaMethod& signal) {
        return (object.*(&SignalProbe::isSignalConnected))(signal);
    }
};

}  // namespace

bool HasHandler(const QObject* command) {
    if (const auto* item = qobject_cast<const QAction*>(command)) {
        return item->menu<QMenu*>() != nullptr ||
               SignalProbe::Connected(*item, QMetaMethod::fromSignal(&QAction::triggered));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(command)) {
        return SignalProbe::Connected(*button,
                                      QMetaMethod::fromSignal(&QAbstractButton::clicked)) ||
               SignalProbe::Connected(*button, QMetaMethod::fromSignal(&QAbstractButton::toggled));
    }
    return false;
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
