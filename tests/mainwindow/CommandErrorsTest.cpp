// A command that fails shows its error in the error box where it runs, whichever road started
// it; no error reaches the application's last guard.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>

#include "analysis/ui/AnalysisFrame.h"
#include "gui_support/EscapedErrors.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/MainWindowFixture.h"
#include "model/Variable.h"

namespace zelt {
namespace {

// The one-hour sample that SetUp loads before each test.
const std::string kSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT";
// The refusal text the fake print system gives; it must reach the error box word for word.
const QString kRefusal = "The queue \"Office\" does not accept jobs.";

class CommandErrors : public testing::MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Load(kSample, 1);
        printers_->list = {{"Office", false}};
        printers_->refusal = kRefusal;
    }
    // Throws instead of returning null so that a road can chain ToolButton directly; the throw
    // fails the test that runs it.
    TAnalysisFrame& OpenStatistics() {
        form_->MenuItem("Statistics1")->trigger();
        QCoreApplication::processEvents();
        QMdiSubWindow* child = form_->mdiArea()->activeSubWindow();
        auto* window = child ? qobject_cast<TAnalysisFrame*>(child->widget()) : nullptr;
        if (!window) throw std::logic_error("no statistics window");
        return *window;
    }

    testing::FakePrintSystemGuard printers_;
    // Collects any error that reaches the application's last guard; every road must leave it
    // empty.
    testing::EscapedErrorWatch escaped_;
};

TEST_F(CommandErrors, ARefusedPrintShowsItsErrorWhereTheCommandRuns) {
    struct Road {
        const char* name;
        std::function<void()> print;
    };
    // Print is started from the main tool bar, the main menu and the tool bar of an opened
    // statistics window.
    const Road roads[] = {
        {"main tool bar",
         [this] { QTest::mouseClick(form_->ToolButton("SbPrint"), Qt::LeftButton); }},
        {"main menu", [this] { form_->MenuItem("PrintForm1")->trigger(); }},
        {"analysis tool bar",
         [this] { QTest::mouseClick(OpenStatistics().ToolButton("SbPrint"), Qt::LeftButton); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Messages are cleared so that each road is counted on its own.
        dialogs_->messages.clear();
        road.print();
        ASSERT_EQ(dialogs_->messages.size(), 1u);
        // The error box is titled with the recording's short name.
        EXPECT_EQ(dialogs_->messages[0].title.toStdString(), Var.ShortName);
        EXPECT_EQ(dialogs_->messages[0].text, kRefusal);
        EXPECT_EQ(dialogs_->messages[0].icon, platform::MsgIcon::Error);
        EXPECT_TRUE(printers_->jobs.empty());
        // The refused print leaves no job queued and no override cursor set.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(escaped_.texts.isEmpty()) << escaped_.texts.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace zelt
