// The window tests run inside one offscreen application with scripted dialogs (or on the
// platform ZELT_TEST_PLATFORM names: "xcb" for the layout tests on an X server). The user's
// configuration and data folders are temporary, so no test touches the real registry or
// program folder. An error that reaches the application's last guard fails the running test:
// every command catches its own.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/Application.h"
#include "app/WindowRegistration.h"
#include "platform/CommandGuard.h"

int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("ZELT_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    QTemporaryDir configHome, dataHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    zelt::Application app(argc, argv);
    zelt::RegisterAllWindows();
    zelt::platform::SetEscapedErrorHook([](const QString& text) {
        ADD_FAILURE() << "An error left its command: " << text.toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
