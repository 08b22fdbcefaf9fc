/*
 * Tests the registry of makers for the shared analysis dialogs. RegisterSharedDialog swaps in a
 * maker for a named dialog and returns the one it replaced. CreateAnalysisDialogs builds every
 * global as a child of the given owner. The globals are QPointers, so they become null once the
 * owner is destroyed.
 */
#include "common/ui/SharedDialogs.h"

#include "common/ui/DesktopForm.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <memory>
#include <stdexcept>

namespace zelt {
namespace {

TEST(SharedDialogs, ARegisteredMakerReplacesTheEmptyDialogAndTheGlobalsDieWithTheirOwner) {
    const SharedDialogMaker previous = RegisterSharedDialog("BarDlgForm", [](QWidget* owner) {
        auto* dialog = new QDialog(owner);
        dialog->setObjectName("BarDlgForm");
        dialog->setWindowTitle("made by the window folder");
        return dialog;
    });
    auto owner = std::make_unique<QWidget>();
    CreateAnalysisDialogs(owner.get());
    EXPECT_EQ(BarDlgForm->windowTitle(), "made by the window folder");
    EXPECT_EQ(AreaDlgForm->objectName(), "AreaDlgForm");
    EXPECT_EQ(AreaDlgForm->windowTitle(), "Area Limits");
    EXPECT_EQ(DesktopForm->parent(), owner.get());
    EXPECT_EQ(SettingsWindow(), DesktopForm.data()) << "the settings window is built here";

    // Destroying the owner deletes its child dialogs, which nulls every guarded global.
    owner.reset();
    for (const QPointer<QDialog>* global :
         {&DesktopForm, &BarDlgForm, &YScARForm, &AreaDlgForm, &SmDlgForm, &YscSpectForm})
        EXPECT_TRUE(global->isNull());
    // Puts the previous maker back so later tests build the usual dialog.
    RegisterSharedDialog("BarDlgForm", previous);
}

TEST(SharedDialogs, OnlyTheSharedDialogsTakeAMaker) {
    // A name outside the shared set is refused with std::invalid_argument.
    EXPECT_THROW(RegisterSharedDialog("YscDlgForm", [](QWidget*) { return nullptr; }),
                 std::invalid_argument);
}

}  // namespace
}  // namespace zelt
