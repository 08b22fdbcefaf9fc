// The application's event dispatch is the last guard: an error that an event handler lets out
// is reported as a fault of the program, and the program goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <stdexcept>

#include "gui_support/EscapedErrors.h"
#include "gui_support/ScriptedDialogs.h"
#include "platform/CommandGuard.h"

namespace zelt {
namespace {

// Fails on each event of its own kind, inside the command guard or not. A plain event: an
// error through the dispatch of a mouse event also skips Qt's clean-up of that event.
class FailingObject : public QObject {
  public:
    static constexpr QEvent::Type kEvent = QEvent::User;
    bool guarded = false;

  protected:
    bool event(QEvent* event) override {
        if (event->type() != kEvent) return QObject::event(event);
        const auto fail = [] { throw std::runtime_error("The disk is full."); };
        if (guarded)
            platform::RunGuarded(fail);
        else
            fail();
        return true;
    }
};

TEST(LastGuard, ReportsAnErrorThatLeftItsHandlerAsAFault) {
    testing::ScriptedDialogsGuard dialogs;
    testing::EscapedErrorWatch escaped;
    FailingObject object;
    QEvent event(FailingObject::kEvent);
    QApplication::sendEvent(&object, &event);
    EXPECT_EQ(escaped.texts, QStringList{"The disk is full."});
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].text.startsWith("The disk is full."));
    EXPECT_TRUE(dialogs->messages[0].text.contains("Program fault"));
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);

    // The same error caught by the command guard is the command's own error, not a fault.
    object.guarded = true;
    QApplication::sendEvent(&object, &event);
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
