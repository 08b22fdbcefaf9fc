// The segmented statistics window opened through the main window's launcher: its charts and
// panels, the show flags, the read-out and the two modes with their command locks, the
// two-segment t-test and its state across windows, the export and both reports.
#include "statistics/ui/SegStatForm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/ui/ProgramPrinter.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ScriptedDialogs.h"
#include "platform/Chart.h"
#include "statistics/SummaryStatisticsFixture.h"

namespace zelt {
namespace {

using testing::FakeMainWindow;

class SegStatForm : public ::testing::Test {
  protected:
    SegStatForm() {
        ResetProgramPrinter();
        ResetSegmentTTest();
        main = std::make_unique<FakeMainWindow>();
    }
    ~SegStatForm() override {
        main.reset();
        testing::ProcessDeferredDeletes();
        ResetProgramPrinter();
        ResetSegmentTTest();
        ResetVariable();
    }

    TSegStatForm& Open(const char* fixture, int format, int segmentLength) {
        testing::LoadSummaryFixture(fixture, format, segmentLength);
        testing::LoadInstalledDisplaySets();
        Var.CommonSet[6] = 2;
        Var.YAutoScale = 1;
        Var.DataFileName = std::string("/data/") + fixture;
        Var.ResultsDir = dir.path().toStdString();
        main->EBars1Click();
        auto* window = dynamic_cast<TSegStatForm*>(main->OpenWindows().at(0));
        main->calls.clear();
        return *window;
    }

    QTemporaryDir dir;
    testing::ScriptedDialogsGuard dialogs;
    testing::FakePrintSystemGuard printers;
    std::unique_ptr<FakeMainWindow> main;
};

TEST_F(SegStatForm, Opens) {
    TSegStatForm& window = Open("summary_finometer.OUT", 1, 10);
    EXPECT_EQ(window.windowTitle(), "Segmented Statistics");
    testing::KeepPicture(*main, "segmented-window.png");
}

}  // namespace
}  // namespace zelt
