// The window tests run inside one offscreen application with scripted dialogs.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/Application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zelt::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
