#include "app/Application.h"

#include "model/Variable.h"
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
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
    return false;
}

void Application::ShowException(const std::exception& error) {
    QString title = Var.ShortName.empty() ? QStringLiteral("ZELT") : platform::ToQ(Var.ShortName);
    platform::Dialogs().message(QApplication::activeWindow(), title,
                                QString::fromUtf8(error.what()), platform::MsgIcon::Error,
                                platform::MsgButtons::Ok);
}

}  // namespace zelt
