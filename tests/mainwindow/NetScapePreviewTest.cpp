/*
 * Tests the report preview window and the preview command that opens it. The fixture registers the
 * MDI preview interface for each test and puts back the one it replaced afterwards. Because
 * PreviewReport blocks until the window closes, each test posts a zero-delay timer before calling
 * it; the timer's lambda finds the shown window, inspects or drives it, then closes it. Printing
 * is driven through scripted dialog answers and a fake print system, and the tests check the jobs,
 * PDF pages and messages left afterwards. Zoom arithmetic is checked directly through the static
 * ZoomedIn and ZoomedOut functions, with no window open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ui/SelectPrinter.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ReportSample.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/NetScapePreview.h"
#include "mainwindow/OpenPreview.h"
#include "model/Variable.h"
#include "platform/Report.h"
#include "platform/ReportPreviewControl.h"

namespace zelt {
namespace {

using platform::PaperOrientation;
using platform::PaperSize;
using testing::OpenPreview;

// Each test starts from reset model variables and the MDI preview interface, and the destructor
// restores the earlier registration so later tests see what they saw before.
class Preview : public ::testing::Test {
  protected:
    Preview() {
        ResetVariable();
        // RegisterPreviewInterface hands back the interface it replaces, which is kept in previous
        // until the destructor returns it.
        previous = platform::RegisterPreviewInterface(std::make_unique<TQRMDIPreviewInterface>());
    }
    ~Preview() override { platform::RegisterPreviewInterface(std::move(previous)); }

    // Runs `inspect` on the open preview window while PreviewReport waits, then closes it with
    // its Close button; returns whether the window was found.
    bool preview(const platform::ReportLayout& layout,
                 std::function<void(TfrmNetScapePreview&)> inspect) {
        bool found = false;
        // The timer can only fire once an event loop runs, which happens inside PreviewReport's
        // wait, so scheduling it before the call lets the lambda see the window that PreviewReport
        // opened.
        QTimer::singleShot(0, [&] {
            TfrmNetScapePreview* window = OpenPreview();
            // With no visible preview, found stays false and nothing clicks Close, so the caller's
            // check on the return value reports the failure.
            if (!window) return;
            found = true;
            QApplication::processEvents();  // the window takes its maximised size
            inspect(*window);
            // Clicking Close ends PreviewReport's wait, which lets preview return found.
            window->btnClose->click();
        });
        platform::PreviewReport(layout);
        return found;
    }

    // Holds the files that tests write, such as the printed PDF and the unwritable path under it.
    QTemporaryDir dir;
    testing::FakePrintSystemGuard printers;
    testing::ScriptedDialogsGuard dialogs;
    std::unique_ptr<platform::ReportPreviewInterface> previous;
};

// Zoom moves in steps of ten with a floor of 10: 15 zooms out to 10 rather than 5, 7 already lies
// below the floor and stays 7 when zoomed out, and 990 zooms in to 1000 with no cap shown.
TEST(PreviewZoom, StepsOfTenPerCentDownToTen) {
    struct Case {
        int zoom, in, out;
    };
    const std::vector<Case> cases = {{100, 110, 90}, {20, 30, 10}, {15, 25, 10},
                                     {10, 20, 10},   {7, 17, 7},   {990, 1000, 980}};
    for (const Case& c : cases) {
        EXPECT_EQ(TfrmNetScapePreview::ZoomedIn(c.zoom), c.in) << c.zoom;
        EXPECT_EQ(TfrmNetScapePreview::ZoomedOut(c.zoom), c.out) << c.zoom;
    }
}

TEST_F(Preview, OpensFittedWithPrintEnabledAndWaitsUntilClosed) {
    auto layout = testing::BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    QPointer<TfrmNetScapePreview> opened;
    const bool found = preview(*layout, [&](TfrmNetScapePreview& window) {
        opened = &window;
        EXPECT_EQ(window.windowTitle(), "Time Diagram");
        EXPECT_TRUE(window.isMaximized());
        EXPECT_TRUE(window.btnPrint->isVisible());
        EXPECT_TRUE(window.btnPrint->isEnabled());
        EXPECT_EQ(window.btnZoomIn->text(), "Zoom &In");
        EXPECT_EQ(window.btnZoomOut->text(), "&Zoom Out");
        EXPECT_EQ(window.QRPreview1->pageCount(), 1);
        EXPECT_EQ(window.ProgressBar->value(), 0);  // 100 % shows an empty bar

        testing::KeepPicture(window, "preview.png");

        // The opening zoom fits the page into the viewport, so the page widget's height must not
        // exceed the viewport's, and one Zoom In adds exactly ten to it.
        const int fitted = window.QRPreview1->zoom();
        EXPECT_GT(fitted, 10);
        const QSize room = window.QRPreview1->viewport()->size();
        EXPECT_LE(window.QRPreview1->widget()->height(), room.height());
        window.btnZoomIn->click();
        EXPECT_EQ(window.QRPreview1->zoom(), fitted + 10);
        // A page event fits the page again.
        window.QRPreview1PageAvailable(1);
        EXPECT_EQ(window.QRPreview1->zoom(), fitted);
        // Twenty steps of ten reach the floor of 10 from any fitted zoom up to 210.
        for (int click = 0; click < 20; ++click) window.btnZoomOut->click();
        EXPECT_EQ(window.QRPreview1->zoom(), 10);
        window.QRPreview1ProgressUpdate(40);
        EXPECT_EQ(window.ProgressBar->value(), 40);
    });
    EXPECT_TRUE(found);
    // The QPointer becomes null when the window is destroyed, so this proves the window was freed,
    // not just hidden, before PreviewReport returned.
    EXPECT_TRUE(opened.isNull());  // freed before PreviewReport returned
    // No busy cursor may be left behind once the preview has closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Escape closes the preview from wherever the focus is (after a click on a page, after a
// zoom button), which ends the wait of the preview command.
TEST_F(Preview, EscapeClosesTheWindow) {
    auto layout = testing::BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    // The whole preview runs twice, once for each place the focus is put before Escape is pressed.
    for (const char* focus : {"page view", "zoom button"}) {
        SCOPED_TRACE(focus);
        bool found = false, closed = false;
        QTimer::singleShot(0, [&] {
            TfrmNetScapePreview* window = OpenPreview();
            if (!window) return;
            found = true;
            window->activateWindow();
            QApplication::processEvents();
            QWidget* target = std::string(focus) == "page view"
                                  ? static_cast<QWidget*>(window->QRPreview1)
                                  : window->btnZoomIn;
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            closed = !window->isVisible();
            // If Escape failed, Close still ends PreviewReport so the loop can reach its next case
            // and report the failure.
            if (!closed) window->btnClose->click();  // so that the test ends
        });
        platform::PreviewReport(*layout);
        EXPECT_TRUE(found);
        EXPECT_TRUE(closed);
    }
}

TEST_F(Preview, WithoutATitleTheCaptionIsPrintPreview) {
    auto layout = testing::BuildSampleReport(PaperSize::Letter, PaperOrientation::Landscape);
    // Clearing the layout's title makes the caption fall back to "Print Preview".
    layout->title.clear();
    EXPECT_TRUE(preview(*layout, [](TfrmNetScapePreview& window) {
        EXPECT_EQ(window.windowTitle(), "Print Preview");
    }));
}

TEST_F(Preview, PrintAsksForPrinterAndCopiesThenPrints) {
    auto layout = testing::BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    const QString file = dir.filePath("preview.pdf");
    // The printer dialog's scripted answer asks for two copies and accepts through BitBtn1; the
    // save answer that follows supplies the PDF path.
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        auto& choice = dynamic_cast<TfrmSelectPrinter&>(dialog);
        choice.CopiesSe->setValue(2);
        choice.BitBtn1->click();
        return static_cast<int>(QDialog::Accepted);
    });
    dialogs->saveAnswers.push_back(platform::FileChoice{file, 1});
    EXPECT_TRUE(preview(*layout, [](TfrmNetScapePreview& window) { window.btnPrint->click(); }));
    // Only the printer choice is run with exec; the file choice comes through saveAnswers, not as
    // a dialog.
    EXPECT_EQ(dialogs->executedDialogs, std::vector<QString>{"frmSelectPrinter"});
    // The PDF file's driver makes no copies: each copy is printed on its own.
    EXPECT_EQ(testing::PdfPageCount(file), 2);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Preview, CopiesAreOneJobWhereTheDriverCopiesElseOneJobPerCopy) {
    // Two fake printers, of which only the Office Laser driver makes copies: three copies there
    // give one job of 3, while on the Desk Inkjet they give three jobs of 1, and a single copy
    // gives one job.
    printers->list = {{"Office Laser", false}, {"Desk Inkjet", false}};
    printers->copyingDrivers = {"Office Laser"};
    struct Case {
        int printerIndex;
        int copies;
        std::vector<int> copiesPerJob;
    };
    const std::vector<Case> cases = {{0, 3, {3}}, {1, 3, {1, 1, 1}}, {1, 1, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(printers->list[static_cast<size_t>(c.printerIndex)].name.toStdString());
        // Jobs are cleared for each case so the copies per job are counted for that case alone.
        printers->jobs.clear();
        auto layout = testing::BuildSampleReport(PaperSize::Letter, PaperOrientation::Portrait);
        dialogs->execAnswers.push_back([c](QDialog& dialog) {
            auto& choice = dynamic_cast<TfrmSelectPrinter&>(dialog);
            choice.cbPrinters->setCurrentIndex(c.printerIndex);
            choice.CopiesSe->setValue(c.copies);
            choice.BitBtn1->click();
            return static_cast<int>(QDialog::Accepted);
        });
        EXPECT_TRUE(
            preview(*layout, [](TfrmNetScapePreview& window) { window.btnPrint->click(); }));
        std::vector<int> copiesPerJob;
        for (const auto& job : printers->jobs) {
            EXPECT_EQ(job.printer, printers->list[static_cast<size_t>(c.printerIndex)].name);
            EXPECT_EQ(job.job.media, "Letter");
            EXPECT_EQ(job.job.title, "Time Diagram");
            copiesPerJob.push_back(job.job.copies);
        }
        EXPECT_EQ(copiesPerJob, c.copiesPerJob);
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

// No exec answer is queued for the printer dialog; the checks expect it to run once and no file
// request to follow.
TEST_F(Preview, CancelledPrinterChoicePrintsNothing) {
    auto layout = testing::BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    EXPECT_TRUE(preview(*layout, [](TfrmNetScapePreview& window) { window.btnPrint->click(); }));
    EXPECT_EQ(dialogs->executedDialogs.size(), 1u);
    EXPECT_TRUE(dialogs->saveRequests.empty());
}

TEST_F(Preview, PrintFailureIsShownAndLeavesNoFile) {
    // ShortName becomes the title of the error message checked below.
    Var.ShortName = "ZELT";
    auto layout = testing::BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    // The folders in this path do not exist, so writing the PDF fails.
    const QString unwritable = dir.filePath("no/such/folder/report.pdf");
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        dynamic_cast<TfrmSelectPrinter&>(dialog).BitBtn1->click();
        return static_cast<int>(QDialog::Accepted);
    });
    dialogs->saveAnswers.push_back(platform::FileChoice{unwritable, 1});
    EXPECT_TRUE(preview(*layout, [](TfrmNetScapePreview& window) {
        window.btnPrint->click();
        // The busy cursor must be gone already while the window is still open after the failed
        // print.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "ZELT");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);
    EXPECT_TRUE(dialogs->messages[0].text.contains(unwritable));
    // The failed print leaves no partial file at the chosen path.
    EXPECT_FALSE(QFile::exists(unwritable));
}

// An item that cannot be drawn, as a report whose painting fails.
class UndrawableItem : public platform::ReportItem {
  public:
    using ReportItem::ReportItem;
    // Throwing when visited makes every attempt to draw the page fail.
    void accept(platform::ReportItemVisitor&) const override {
        throw std::runtime_error("The page cannot be drawn.");
    }
};

TEST_F(Preview, APageThatCannotBeDrawnStaysBlankAndTellsItsErrorOnce) {
    platform::ReportLayout layout(PaperSize::A4, PaperOrientation::Portrait);
    // One detail band of height 20 holds only the item that cannot be drawn, so the single page
    // cannot be painted.
    layout.addBand(platform::BandKind::Detail, 20).add<UndrawableItem>("Undrawable", {0, 0, 50, 5});
    EXPECT_TRUE(preview(layout, [](TfrmNetScapePreview& window) {
        // Three repaints each try to draw the page again; the checks below expect the error to be
        // shown only once.
        for (int repaint = 0; repaint < 3; ++repaint) {
            window.QRPreview1->widget()->repaint();
            QApplication::processEvents();
        }
    }));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "The page cannot be drawn.");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);
}

// With no interface registered, PreviewReport throws Error instead of opening a window; the
// earlier interface is put back by hand, as this test has no fixture.
TEST(PreviewRoad, WithoutARegisteredPreviewIsAnError) {
    auto previous = platform::RegisterPreviewInterface(nullptr);
    auto layout = testing::BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    EXPECT_THROW(platform::PreviewReport(*layout), Error);
    platform::RegisterPreviewInterface(std::move(previous));
}

}  // namespace
}  // namespace zelt
