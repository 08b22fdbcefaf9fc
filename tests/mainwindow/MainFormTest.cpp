#include <gtest/gtest.h>

#include <QMdiArea>
#include <QScreen>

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

// Without a stored placement the window opens at its usual size, or at the screen's free area
// where that is smaller (the test screen is smaller than the usual size).
TEST(MainForm, OpensNoLargerThanTheScreensFreeArea) {
    zelt::testing::RegistrySandbox sandbox;
    zelt::testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    const QSize free = form->screen()->availableGeometry().size();
    EXPECT_EQ(form->size(), QSize(1100, 720).boundedTo(free));
    EXPECT_TRUE(QRect(QPoint(), free).contains(QRect(QPoint(), form->frameGeometry().size())));
}

}  // namespace
}  // namespace zelt
