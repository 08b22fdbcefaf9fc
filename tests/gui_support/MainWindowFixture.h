// The main window shown at a working size in a private registry, with the dialog seam
// scripted, and the helpers the tests of its commands share.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <memory>
#include <string>

#include "gui_support/RegistrySandbox.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/MainForm.h"

namespace zelt::testing {

class MainWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        form_ = CreateMainForm({});
        form_->resize(1100, 720);
        form_->show();
        QCoreApplication::processEvents();
    }

    // Loads `path` in `format` as the load command does, without the open dialog.
    void Load(const std::string& path, int format = 1) {
        ASSERT_TRUE(form_->FileNalozi(path, format));
        QCoreApplication::processEvents();
    }
    QAction* Item(const char* name) const {
        QAction* item = form_->MenuItem(name);
        EXPECT_NE(item, nullptr) << name;
        return item;
    }
    QAbstractButton* Button(const char* name) const {
        QAbstractButton* button = form_->ToolButton(name);
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    RegistrySandbox sandbox_;
    ScriptedDialogsGuard dialogs_;
    std::unique_ptr<TMainForm> form_;
};

}  // namespace zelt::testing
