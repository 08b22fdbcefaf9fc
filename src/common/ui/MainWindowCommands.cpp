/*
 * Keeps the one installed main-window target in a file-level pointer; installing returns the
 * previous target so that a caller can restore it.
 */
#include "common/ui/MainWindowCommands.h"

namespace zelt {

namespace {
MainWindowCommands* target = nullptr;
}  // namespace

MainWindowCommands* MainCommandsTarget() {
    return target;
}

MainWindowCommands* SetMainCommandsTarget(MainWindowCommands* newTarget) {
    MainWindowCommands* previous = target;
    target = newTarget;
    return previous;
}

}  // namespace zelt
