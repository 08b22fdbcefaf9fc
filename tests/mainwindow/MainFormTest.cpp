#include <gtest/gtest.h>

#include <QMdiArea>

#include "gui_support/RegistrySandbox.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/MainForm.h"
#include "model/Variable.h"

namespace zelt {
namespace {

TEST(MainForm, StartsAsAnMdiFrameWithTheProductTitle) {
    zelt::testing::RegistrySandbox sandbox;
    zelt::testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    EXPECT_EQ(form->windowTitle(), "Zelt Beat Analysis");
    EXPECT_NE(form->findChild<QMdiArea*>("MdiArea"), nullptr);
    EXPECT_EQ(Var.SampleStep, 0.5);
}

}  // namespace
}  // namespace zelt
