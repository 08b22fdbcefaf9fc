/*
 * Checks that an out-of-memory text built for the time signal reaches the user unchanged, in one
 * information box with only an OK button.
 */
#include <gtest/gtest.h>

#include "gui_support/ScriptedDialogs.h"
#include "signal/SignalMemory.h"

namespace zelt {
namespace {

TEST(OutOfMemoryMessage, SignalComponentsShowAnInformationBox) {
    testing::ScriptedDialogsGuard dialogs;
    const std::string text = OutOfMemoryText(1024, kTimeSignalMemoryConsequence);
    NotifyOutOfMemory(text);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text.toStdString(), text);
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(dialogs->messages[0].buttons, platform::MsgButtons::Ok);
}

}  // namespace
}  // namespace zelt
