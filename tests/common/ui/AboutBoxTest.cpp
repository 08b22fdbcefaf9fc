/*
 * Opens the About box through the main form's handler and reads its caption and four labels by
 * object name while the scripted dialog seam holds it. It then checks the program name, the
 * version prefix and the formats of the memory and load figures.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "common/ui/AboutBox.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/MainForm.h"
#include "model/Variable.h"

namespace zelt {
namespace {

TEST(AboutBox, ShowsTheProgramAndTheMemoryStatus) {
    ResetVariable();
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    QString caption, name, version, memory, load;
    // The labels are read inside this answer, while the dialog runs; the checks come only after
    // the click returns.
    dialogs->execAnswers = {[&](QDialog& box) {
        caption = box.windowTitle();
        name = box.findChild<QLabel*>("LabelPrgName")->text();
        version = box.findChild<QLabel*>("LabelVer")->text();
        memory = box.findChild<QLabel*>("PhysMem")->text();
        load = box.findChild<QLabel*>("FreeRes")->text();
        return int(QDialog::Accepted);
    }};
    form->About2Click();
    ASSERT_EQ(dialogs->executedDialogs, std::vector<QString>{"AboutBox"});
    EXPECT_EQ(caption, "About ZELT");
    EXPECT_EQ(name, "ZELT");
    EXPECT_TRUE(version.startsWith("Ver. "));
    EXPECT_TRUE(memory.endsWith(" kB"));
    EXPECT_TRUE(memory.contains(','));  // thousands separators
    EXPECT_TRUE(load.endsWith(" %"));
}

}  // namespace
}  // namespace zelt
