#include "app/Application.h"

#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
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
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        platform::ShowErrorBox(error);
    } catch (...) {
        platform::ShowErrorBox(std::runtime_error("Unknown error"));
    }
    return false;
}

}  // namespace zelt
