// The program on small screens (1024 x 600 and 1000 x 560): the main window's frame inside the
// screen's free area and every axis title of the time diagrams and of the spectrum windows
// whole on the screen. The tests named XServer... run on the offscreen platform with the other
// window tests and once more on an X server with a window manager (ctest gui_xserver), where
// windows have real frames and the X server's fonts.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <memory>
#include <string>

#include "gui_support/RegistrySandbox.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/WholeAxisTitles.h"
#include "mainwindow/MainForm.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/FrameFit.h"
#include "spectral/ui/SpectralWindow.h"

namespace zelt {
namespace {

const std::string kSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT";

bool OnAnXServer() {
    return QGuiApplication::platformName() == "xcb";
}

// A window manager frames a window a moment after it is shown; the offscreen platform never
// does.
void WaitForTheFrame(const QWidget& window) {
    if (OnAnXServer())
        (void)QTest::qWaitFor([&window] { return window.frameGeometry() != window.geometry(); },
                              5000);
}

// The main window as the program starts it without a stored placement: shown at the size it
// chose for itself, framed, with the sample recording loaded.
class SmallScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        form = CreateMainForm({});
        platform::ShowWithFrameInsideScreen(*form);
        WaitForTheFrame(*form);
        // The frame may be fitted to the screen once it is known.
        (void)QTest::qWaitFor([this] { return FrameInsideTheFreeArea(); }, 2000);
        ASSERT_TRUE(form->FileNalozi(kSample, 1));
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        ResetVariable();
    }

    bool FrameInsideTheFreeArea() const {
        return form->screen()->availableGeometry().contains(form->frameGeometry());
    }

    // The window's frame at the top left of the screen's free area, `frame` in size: the
    // window as it stands maximised on a screen of that size.
    void PlaceFrame(QSize frame) {
        const QSize border = form->frameGeometry().size() - form->size();
        const QRect wanted(form->screen()->availableGeometry().topLeft(), frame);
        form->move(wanted.topLeft());
        form->resize(frame - border);
        (void)QTest::qWaitFor([&] { return form->frameGeometry() == wanted; }, 3000);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->frameGeometry(), wanted);
    }

    TSpectralWindow* OpenSpectrum(const char* item) {
        form->MenuItem(item)->trigger();
        QCoreApplication::processEvents();
        QMdiSubWindow* window = form->mdiArea()->activeSubWindow();
        return window ? qobject_cast<TSpectralWindow*>(window->widget()) : nullptr;
    }

    testing::RegistrySandbox sandbox;
    testing::ScriptedDialogsGuard dialogs;
    std::unique_ptr<TMainForm> form;
};

// The frame (title bar and borders), not only the window's inside, opens within the screen's
// free area, and the lower diagram's axis titles at the bottom of the window show whole.
TEST_F(SmallScreen, XServerTheMainWindowOpensWithItsFrameInsideTheScreensFreeArea) {
    // The offscreen platform's screen is smaller than the window's least size.
    if (!OnAnXServer()) GTEST_SKIP() << "needs an X server with a window manager";
    EXPECT_TRUE(FrameInsideTheFreeArea())
        << "frame " << form->frameGeometry().width() << "x" << form->frameGeometry().height()
        << " at " << form->frameGeometry().x() << "," << form->frameGeometry().y();
    ASSERT_TRUE(form->Chart4->isVisible());
    for (const platform::Chart* chart : {form->Chart1, form->Chart4})
        testing::ExpectAxisTitlesWhole(*chart);
}

// Both spectrum windows, maximised over the main window on both small screens, in each display
// set: every axis title of both charts (the lower chart's "Systolic BP PSD (mmHg^2/Hz)" the
// longest) shows whole.
TEST_F(SmallScreen, XServerEveryAxisTitleOfTheSpectrumWindowsShowsWhole) {
    const QSize screens[] = {{1024, 600}, {1000, 560}};
    for (const char* launcher : {"FFT1", "AR1"}) {
        TSpectralWindow* window = OpenSpectrum(launcher);
        ASSERT_NE(window, nullptr) << launcher;
        for (const QSize& screen : screens) {
            PlaceFrame(screen);
            for (const char* set : {"Standard1", "Presentation2", "Custom2"}) {
                SCOPED_TRACE(::testing::Message() << launcher << " at " << screen.width() << "x"
                                                  << screen.height() << ", " << set);
                window->MenuItem(set)->trigger();
                QCoreApplication::processEvents();
                for (int g = 1; g <= 2; ++g) testing::ExpectAxisTitlesWhole(*window->Graph(g));
            }
        }
        form->Timedomainplot1Click();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace zelt
