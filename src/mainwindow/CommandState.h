// Enabling the main window's commands. A command is a menu item or a tool-bar button; one
// whose handler is not bound stays disabled, so the window never offers a command that does
// nothing. A menu item that opens a submenu counts as bound.
#pragma once

class QObject;

namespace zelt {

// Records the connections a command has before any handler is bound (a menu connects itself
// to each of its items), so that only connections made later count as handlers.
void MarkWithoutHandler(QObject* command);

bool HasHandler(const QObject* command);

// Enables `command` when `enabled` and its handler is bound; otherwise disables it.
void EnableCommand(QObject* command, bool enabled = true);

}  // namespace zelt
