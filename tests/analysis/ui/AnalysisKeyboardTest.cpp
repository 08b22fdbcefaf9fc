// Where the keyboard works in the analysis windows: on the window itself when it opens and
// after a dialog, so that a first Space or Enter changes nothing; no tool button ever takes it,
// while the check boxes stay within reach of Tab and the mouse.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/ui/AnalysisFrame.h"
#include "analysis/ui/LauncherButtons.h"
#include "gui_support/MainWindowFixture.h"
#include "model/Variable.h"

namespace zelt {
namespace {

const std::string kSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT";

// An analysis window and a command of its own that runs a dialog: a menu item or a tool
// button; nullptr for its Graph1 chart editor.
struct WindowCase {
    Launcher kind;
    const char* dialogCommand;
};

const WindowCase kWindows[] = {
    {Launcher::Statistics, "About1"},  {Launcher::SegmentedStatistics, nullptr},
    {Launcher::Trend, nullptr},        {Launcher::Histogram, "SetBarWidth1"},
    {Launcher::Scatterogram, nullptr}, {Launcher::AR, "sbYscale"},
    {Launcher::FFT, "sbYscale"},
};

std::string CaseName(const ::testing::TestParamInfo<WindowCase>& info) {
    return LauncherButtonOf(info.param.kind).analyseItem;
}

QString Described(const QWidget* widget) {
    if (!widget) return "no widget";
    return QString(widget->metaObject()->className()) + " " + widget->objectName();
}

// A widget that acts on Space or Enter, or takes typing.
bool TakesInput(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

// What a stray key could change: every check of the window's buttons and menu items, and the
// settings the windows keep in the model.
struct WindowState {
    std::vector<std::pair<QString, bool>> checks;
    DisplaySet commonSet{};
    std::array<DisplaySet, 4> displaySets{};
    std::array<int32_t, 4> fftAutoScale{};
    int32_t yAutoScale = 0, channel1 = 0, channel2 = 0;
    uint8_t activeDisplaySet = 0;

    static WindowState Of(const TAnalysisFrame& window) {
        WindowState state;
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            state.checks.emplace_back(button->objectName(), button->isChecked());
        for (const QAction* item : window.findChildren<QAction*>())
            state.checks.emplace_back(item->objectName(), item->isChecked());
        state.commonSet = Var.CommonSet;
        state.displaySets = Var.DisplaySets;
        state.fftAutoScale = Var.FFTAutoScale;
        state.yAutoScale = Var.YAutoScale;
        state.channel1 = Var.Channel1;
        state.channel2 = Var.Channel2;
        state.activeDisplaySet = Var.ActiveDisplaySet;
        return state;
    }
    bool operator==(const WindowState&) const = default;
};

class AnalysisKeyboard : public testing::MainWindowFixture,
                         public ::testing::WithParamInterface<WindowCase> {
  protected:
    TAnalysisFrame& Open() {
        Load(kSample);
        form_->MenuItem(LauncherButtonOf(GetParam().kind).analyseItem)->trigger();
        QCoreApplication::processEvents();
        const QList<QMdiSubWindow*> open = form_->mdiArea()->subWindowList();
        if (open.size() != 1) throw std::logic_error("no analysis window opened");
        return *qobject_cast<TAnalysisFrame*>(open.front()->widget());
    }
    QWidget* Focus() {
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        return QApplication::focusWidget();
    }
    // The window holds the keyboard, and Space and Enter change nothing and open nothing.
    void ExpectKeysChangeNothing(TAnalysisFrame& window) {
        QWidget* focus = Focus();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus == &window || window.isAncestorOf(focus))
            << Described(focus).toStdString();
        EXPECT_FALSE(TakesInput(focus)) << Described(focus).toStdString();
        const WindowState before = WindowState::Of(window);
        dialogs_->messageAnswers = {platform::MsgResult::No, platform::MsgResult::No};
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
        EXPECT_TRUE(WindowState::Of(window) == before);
        EXPECT_TRUE(dialogs_->messages.empty()) << dialogs_->messages[0].text.toStdString();
        EXPECT_TRUE(dialogs_->executedDialogs.empty());
        EXPECT_TRUE(dialogs_->saveRequests.empty());
        EXPECT_TRUE(dialogs_->openRequests.empty());
        const QList<QMdiSubWindow*> open = form_->mdiArea()->subWindowList();
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(open.front()->widget(), &window);
        EXPECT_TRUE(window.isVisible());
    }
    // Runs the window's dialog command: the dialog runs modally, takes the keyboard and is
    // closed by the user.
    void RunDialog(TAnalysisFrame& window) {
        dialogs_->execAnswers.push_back([](QDialog& dialog) {
            QTimer::singleShot(0, &dialog, [&dialog] {
                EXPECT_TRUE(QTest::qWaitFor([&dialog] {
                    return dialog.isAncestorOf(QApplication::focusWidget());
                })) << Described(QApplication::focusWidget()).toStdString();
                dialog.reject();
            });
            return dialog.exec();
        });
        const char* command = GetParam().dialogCommand;
        if (!command) command = window.Traits().chartEditorItems.graph1;
        if (QAction* item = window.MenuItem(command))
            item->trigger();
        else if (QAbstractButton* button = window.ToolButton(command))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            FAIL() << "no command " << command;
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs_->executedDialogs.size(), 1u) << command;
        EXPECT_TRUE(dialogs_->execAnswers.empty());
        dialogs_->executedDialogs.clear();
    }
};

TEST_P(AnalysisKeyboard, TheWindowHoldsTheKeyboardAtOpeningAndAfterADialog) {
    TAnalysisFrame& window = Open();
    {
        SCOPED_TRACE("at opening");
        ExpectKeysChangeNothing(window);
    }
    RunDialog(window);
    {
        SCOPED_TRACE("after a dialog");
        ExpectKeysChangeNothing(window);
    }
}

TEST_P(AnalysisKeyboard, NoToolButtonTakesTheKeyboardAndTheCheckBoxesStayWithinReach) {
    TAnalysisFrame& window = Open();
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(button)) continue;
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << Described(button).toStdString();
    }
    // The user reaches each check box on purpose, with Tab or a click.
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_EQ(Focus(), &window);
        const int reachable = static_cast<int>(window.findChildren<QWidget*>().size());
        for (int tab = 0; tab < reachable && QApplication::focusWidget() != box; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), box)
            << Described(QApplication::focusWidget()).toStdString();
        window.setFocus(Qt::OtherFocusReason);
        const bool ticked = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_NE(box->isChecked(), ticked);
        QTest::mouseClick(box, Qt::LeftButton);
        window.setFocus(Qt::OtherFocusReason);
    }
}

INSTANTIATE_TEST_SUITE_P(SevenWindows, AnalysisKeyboard, ::testing::ValuesIn(kWindows), CaseName);

}  // namespace
}  // namespace zelt
