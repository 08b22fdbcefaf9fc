// The application's event dispatch is the last guard: an error that an event handler lets out
// is reported as a fault of the program, and the program goes on.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "gui_support/EscapedErrors.h"
#include "gui_support/ScriptedDialogs.h"
#include "platform/CommandGuard.h"

namespace zelt {
namespace {

class ThrowingWidget : public QWidget {
  public:
    bool guarded = false;

  protected:
    void mousePressEvent(QMouseEvent*) override {
        const auto fail = [] { throw std::runtime_error("The disk is full."); };
        if (guarded)
            platform::RunGuarded(fail);
        else
            fail();
    }
};

TEST(LastGuard, ReportsAnErrorThatLeftItsHandlerAsAFault) {
    testing::ScriptedDialogsGuard dialogs;
    testing::EscapedErrorWatch escaped;
    ThrowingWidget widget;
    widget.show();
    QTest::mouseClick(&widget, Qt::LeftButton);
    EXPECT_EQ(escaped.texts, QStringList{"The disk is full."});
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].text.startsWith("The disk is full."));
    EXPECT_TRUE(dialogs->messages[0].text.contains("Program fault"));
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);

    // The same error caught by the command guard is the command's own error, not a fault.
    widget.guarded = true;
    QTest::mouseClick(&widget, Qt::LeftButton);
    EXPECT_EQ(escaped.texts.size(), 1);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, "The disk is full.");
}

TEST(LastGuard, AnErrorWithoutATextIsReportedAsUnknown) {
    testing::ScriptedDialogsGuard dialogs;
    EXPECT_FALSE(platform::RunGuarded([] { throw 42; }));
    EXPECT_TRUE(platform::RunGuarded([] {}));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Unknown error");
}

}  // namespace
}  // namespace zelt
