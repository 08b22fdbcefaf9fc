#include "app/Application.h"

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "signal/SignalMemory.h"

namespace zelt {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The signal analysis components report memory they cannot have through this hook.
    InstallOutOfMemoryNotifier([](const std::string& text) {
        platform::ShowMessage(QApplication::activeWindow(), platform::ToQ(text),
                              platform::MsgIcon::Information);
    });
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Commands catch their own errors; one that gets here left its command unguarded.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        platform::ReportEscapedError(std::current_exception());
    }
    return false;
}

}  // namespace zelt
