// Where the keyboard works in the main window: on the window itself, at start, after a dialog,
// with a recording loaded and back from an analysis window; never on a tool button, so that a first
// Space or Enter does not run a command such as Exit.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>

#include "gui_support/MainWindowFixture.h"

namespace zelt {
namespace {

const std::string kSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT";

class StartFocus : public testing::MainWindowFixture {
  protected:
    QWidget* Focus() {
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        return QApplication::focusWidget();
    }
    // A dialog shown and closed again, as the user sees it, in place of the scripted answer.
    static int ShownAndClosed(QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.reject();
        return QDialog::Rejected;
    }
};

TEST_F(StartFocus, SpaceAndEnterReachTheWindowNotAToolButton) {
    struct Moment {
        const char* name;
        std::function<void()> reach;
    };
    const Moment moments[] = {
        {"at start", [] {}},
        {"after a dialog",
         [this] {
             dialogs_->execAnswers.push_back(&StartFocus::ShownAndClosed);
             form_->MenuItem("System1")->trigger();
             ASSERT_EQ(dialogs_->executedDialogs.size(), 1u);
         }},
        {"with a recording", [this] { Load(kSample); }},
        {"back from an analysis window",
         [this] {
             form_->MenuItem("Statistics1")->trigger();
             QCoreApplication::processEvents();
             form_->MenuItem("Timedomainplot1")->trigger();
             QCoreApplication::processEvents();
         }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        moment.reach();
        QWidget* focus = Focus();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus, form_.get())
            << focus->metaObject()->className() << " " << focus->objectName().toStdString();
        EXPECT_EQ(qobject_cast<QAbstractButton*>(focus), nullptr);
        dialogs_->messageAnswers = {platform::MsgResult::No, platform::MsgResult::No};
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(dialogs_->messages.empty()) << dialogs_->messages[0].text.toStdString();
        EXPECT_TRUE(form_->isVisible());
        dialogs_->messages.clear();
    }
}

}  // namespace
}  // namespace zelt
