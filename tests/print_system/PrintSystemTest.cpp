// The print roads against a real print system: a private CUPS scheduler with a cups-pdf queue
// takes every job the program hands over, and the PDF files it writes are read back as paper.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/ui/ChartSlide.h"
#include "common/ui/PrinterSetup.h"
#include "common/ui/ProgramPrinter.h"
#include "common/ui/SelectPrinter.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ReportCopies.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/NetScapePreview.h"
#include "mainwindow/OpenPreview.h"
#include "mainwindow/TimeDiagramCharts.h"
#include "mainwindow/TimedReport.h"
#include "platform/CommandGuard.h"
#include "platform/PrintError.h"
#include "platform/PrintTargets.h"
#include "platform/QtText.h"
#include "platform/ReportPrinting.h"
#include "print_system/PrivateCupsd.h"
#include "statistics/SummaryStatisticsFixture.h"
#include "statistics/ui/StatForm.h"

namespace zelt {
namespace {

// A Print button wired through the command guard, as the tool bars are: press() runs a command
// from a real click, so an error reaches the error box as it does for the user.
struct GuardedPrintButton {
    QPushButton button{"&Print"};
    std::function<void()> command;
    GuardedPrintButton() {
        QObject::connect(&button, &QPushButton::clicked, platform::Guarded([this] { command(); }));
        button.show();
    }
    void press(std::function<void()> run) {
        command = std::move(run);
        QTest::mouseClick(&button, Qt::LeftButton);
    }
};

using testing::CupsJobRecord;
using testing::OpenPreview;

constexpr double kPointsPerMm = 72.0 / 25.4;
const QSizeF kA4Points(595.28, 841.89);
const QSizeF kLetterPoints(612, 792);

// The smallest rectangle, in millimetres from the paper's top-left corner, holding everything
// printed on the first page of `pdf`.
QRectF InkOnFirstPage(const QString& pdf, const QString& folder) {
    constexpr int kDpi = 150;
    const QString base = folder + "/ink";
    testing::RunTool("pdftoppm",
                     {"-png", "-r", QString::number(kDpi), "-singlefile", "-f", "1", pdf, base});
    const QImage page(base + ".png");
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 240) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    const double mm = 25.4 / kDpi;
    return QRectF(left * mm, top * mm, (right + 1 - left) * mm, (bottom + 1 - top) * mm);
}

class PrintSystem : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { cupsd = std::make_unique<testing::PrivateCupsd>(); }
    static void TearDownTestSuite() { cupsd.reset(); }

    void SetUp() override {
        if (!cupsd->running())
            GTEST_SKIP() << "no private print system: " << cupsd->whyNot().toStdString();
        ASSERT_TRUE(cupsd->accept());
        ResetVariable();
        ResetProgramPrinter();
        platform::SetProgramPrinter(cupsd->queue());
        Var.ShortName = "ZELT";  // the error box's title
        Var.DataFileName = "/data/ZELTsamples/Sample01.OUT";
        previous = platform::RegisterPreviewInterface(std::make_unique<TQRMDIPreviewInterface>());
    }
    void TearDown() override {
        if (!cupsd->running()) return;
        cupsd->accept();
        platform::RegisterPreviewInterface(std::move(previous));
        ResetProgramPrinter();
        ResetVariable();
    }

    // The jobs given to the scheduler while `print` ran, each once it has finished.
    std::vector<CupsJobRecord> JobsOf(const std::function<void()>& print) {
        const std::vector<int> before = cupsd->jobIds();
        print();
        std::vector<CupsJobRecord> jobs;
        for (int id : cupsd->jobIds())
            if (std::find(before.begin(), before.end(), id) == before.end()) {
                const std::optional<CupsJobRecord> job = cupsd->finishedJob(id);
                if (!job)
                    ADD_FAILURE() << "job " << id << " never finished\n"
                                  << cupsd->errorLog().toStdString();
                else
                    jobs.push_back(*job);
            }
        return jobs;
    }

    // An answer to the printer choice: OK on the printer it starts on, with `copies`.
    static std::function<int(QDialog&)> Copies(int copies) {
        return [copies](QDialog& dialog) {
            auto& choice = dynamic_cast<TfrmSelectPrinter&>(dialog);
            choice.CopiesSe->setValue(copies);
            choice.BitBtn1->click();
            return static_cast<int>(QDialog::Accepted);
        };
    }

    // Once the report preview is open: `meanwhile`, then its Print, then its Close.
    static void PrintInPreviewOnceOpen(const std::function<void()>& meanwhile) {
        QTimer::singleShot(0, [meanwhile] {
            if (TfrmNetScapePreview* window = OpenPreview()) {
                if (meanwhile) meanwhile();
                window->btnPrint->click();
                window->btnClose->click();
            }
        });
    }

    // "Print Pre&view" of the time diagrams, then the preview's Print, answered by `choose`;
    // `meanwhile` runs while the preview is open, before Print.
    void PrintFromPreview(const std::function<int(QDialog&)>& choose,
                          const std::function<void()>& meanwhile = {}) {
        dialogs->execAnswers.push_back(choose);
        PrintInPreviewOnceOpen(meanwhile);
        PreviewTimeDiagrams(charts.chart1, charts.chart4, charts.chart3);
    }

    // The summary statistics window's Print, as the user opens it from the main window.
    void PrintSummaryStatistics() { RunSummaryStatistics("SbPrint"); }

    // The summary statistics window's preview, then its Print as PrintFromPreview does.
    void PrintFromSummaryPreview(const std::function<int(QDialog&)>& choose,
                                 const std::function<void()>& meanwhile) {
        dialogs->execAnswers.push_back(choose);
        PrintInPreviewOnceOpen(meanwhile);
        RunSummaryStatistics("sbPreview");
    }

    // Opens the summary statistics window from the main window and presses `button`.
    void RunSummaryStatistics(const QString& button) {
        testing::FakeMainWindow main;
        testing::LoadSummaryFixture("summary_niccomo.TXT", 2, 5);
        testing::PublishRange(2.5, 20);
        testing::LoadInstalledDisplaySets();
        Var.DataFileName = "/data/summary_niccomo.TXT";
        Var.ResultsDir = dir.path().toStdString();
        main.Statistics1Click();
        auto* window = dynamic_cast<TStatForm*>(main.OpenWindows().at(0));
        QTest::mouseClick(window->ToolButton(button), Qt::LeftButton);
        window->Release();
        testing::ProcessDeferredDeletes();
    }

    // The slide print: its preview draws the page, then its Print, answered by `choose`;
    // `meanwhile` runs while the preview is open, before Print.
    void PrintSlide(const std::function<int(QDialog&)>& choose = Copies(1),
                    const std::function<void()>& meanwhile = {}) {
        dialogs->execAnswers.push_back([meanwhile](QDialog& dialog) {
            auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
            auto* pages = preview.findChild<QPrintPreviewWidget*>();
            pages->updatePreview();
            EXPECT_EQ(pages->pageCount(), 1);
            if (meanwhile) meanwhile();
            PreviewPrintAction(preview)->trigger();
            return preview.result();
        });
        dialogs->execAnswers.push_back(choose);
        PrintGraphAsSlide(nullptr, charts.chart1);
    }

    // Sets `flag` whenever a message is shown after the printer choice has run.
    void WatchForChoiceBeforeMessage(bool& flag) {
        dialogs->whileAsked = [this, &flag](const QString&) {
            const auto& ran = dialogs->executedDialogs;
            flag = std::find(ran.begin(), ran.end(), "frmSelectPrinter") != ran.end();
        };
    }

    static std::unique_ptr<testing::PrivateCupsd> cupsd;
    QTemporaryDir dir;
    testing::TimeDiagramCharts charts;
    testing::ScriptedDialogsGuard dialogs;
    std::unique_ptr<platform::ReportPreviewInterface> previous;
};

std::unique_ptr<testing::PrivateCupsd> PrintSystem::cupsd;

TEST_F(PrintSystem, EveryReportReachesThePaperWithItsPagesPaperAndCopies) {
    struct Case {
        const char* road;
        int32_t reportFormat;
        std::function<void()> print;
        int copies;
        const char* media;
        QSizeF points;  // as the paper comes out
        const char* title;
    };
    const std::vector<Case> cases = {
        {"time diagrams, File > Print", 0,
         [&] { PrintTimeDiagrams(nullptr, charts.chart1, charts.chart4, charts.chart3); }, 1, "A4",
         kA4Points, "Time Diagram"},
        {"time diagrams, preview, two copies", 1, [&] { PrintFromPreview(Copies(2)); }, 2, "Letter",
         kLetterPoints, "Time Diagram"},
        // A landscape report comes out turned on the paper.
        {"summary statistics", 0, [&] { PrintSummaryStatistics(); }, 1, "A4", kA4Points,
         "Summary Statistics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        Var.ReportFormat = c.reportFormat;
        const std::vector<CupsJobRecord> jobs = JobsOf(c.print);
        EXPECT_TRUE(dialogs->messages.empty());
        // Copies are one job for the driver to copy.
        ASSERT_EQ(jobs.size(), 1u);
        const CupsJobRecord& job = jobs[0];
        EXPECT_EQ(job.media, c.media);
        ASSERT_FALSE(job.pdf.isEmpty()) << cupsd->errorLog().toStdString();
        testing::KeepFile(job.pdf);
        EXPECT_EQ(testing::PdfPageCount(job.pdf), 1);
        EXPECT_EQ(job.pages, c.copies);
        const QSizeF size = testing::PdfPageSize(job.pdf);
        EXPECT_NEAR(size.width(), c.points.width(), 1);
        EXPECT_NEAR(size.height(), c.points.height(), 1);
        // The print system makes the text into drawings, so the content is checked by the job's
        // name and by ink on the paper.
        EXPECT_EQ(job.title.toStdString(), c.title);
        EXPECT_FALSE(InkOnFirstPage(job.pdf, dir.path()).isEmpty());
        EXPECT_TRUE(testing::LiveCopies().isEmpty());
    }
}

TEST_F(PrintSystem, TheSlideLiesInsideThePrintableAreaOfThePaper) {
    // One job: the preview's drawing of the page is not printed.
    const std::vector<CupsJobRecord> jobs = JobsOf([&] { PrintSlide(); });
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_FALSE(jobs[0].pdf.isEmpty()) << cupsd->errorLog().toStdString();
    testing::KeepFile(jobs[0].pdf);
    EXPECT_EQ(jobs[0].pages, 1);
    EXPECT_EQ(testing::PdfPageCount(jobs[0].pdf), 1);
    // The landscape A4 page comes out turned on A4 paper.
    EXPECT_EQ(jobs[0].media, "A4");
    const QSizeF points = testing::PdfPageSize(jobs[0].pdf);
    EXPECT_NEAR(points.width(), kA4Points.width(), 1);
    EXPECT_NEAR(points.height(), kA4Points.height(), 1);
    const QSizeF paper = points / kPointsPerMm;
    EXPECT_EQ(jobs[0].title.toStdString(), "Print Preview / Data File = Sample01.OUT");

    // The chart keeps the page's 15 mm margins (half a millimetre for the raster).
    const QRectF ink = InkOnFirstPage(jobs[0].pdf, dir.path());
    const QRectF printable =
        QRectF(QPointF(), paper).adjusted(15 - 0.5, 15 - 0.5, -15 + 0.5, -15 + 0.5);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(printable.contains(ink))
        << "ink " << ink.left() << " " << ink.top() << " " << ink.right() << " " << ink.bottom()
        << " on paper " << paper.width() << " x " << paper.height();
}

TEST_F(PrintSystem, ARefusedJobReachesTheErrorBoxWithTheReasonFromEveryRoad) {
    GuardedPrintButton sbPrint;
    struct Case {
        const char* road;
        std::function<void()> print;
    };
    const std::vector<Case> cases = {
        {"File > Print",
         // From the tool bar, as the user presses it: the command guard shows the error.
         [&] {
             sbPrint.press([&] {
                 PrintTimeDiagrams(&sbPrint.button, charts.chart1, charts.chart4, charts.chart3);
             });
         }},
        {"the preview's Print", [&] { PrintFromPreview(Copies(1)); }},
        {"the summary statistics' Print", [&] { PrintSummaryStatistics(); }},
        {"Print Graph1 as Slide", [&] { sbPrint.press([&] { PrintSlide(); }); }},
    };
    ASSERT_TRUE(cupsd->reject("out of paper"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        dialogs->messages.clear();
        EXPECT_TRUE(JobsOf(c.print).empty());
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, "ZELT");
        EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);
        EXPECT_TRUE(dialogs->messages[0].text.contains("not accepting jobs"))
            << dialogs->messages[0].text.toStdString();
        EXPECT_TRUE(dialogs->messages[0].text.contains(cupsd->queue()));
        // The report is freed as after any print, and the program goes on.
        EXPECT_TRUE(testing::LiveCopies().isEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// The printer setup offers the PDF file beside the printers, and a print then goes to a file
// the user names, not to a printer.
TEST_F(PrintSystem, ThePrinterSetupCanChooseThePdfFileBesideThePrinters) {
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFormat(QPrinter::PdfFormat);
        return static_cast<int>(QDialog::Accepted);
    });
    PrinterSetup(nullptr);
    ASSERT_EQ(platform::ProgramPrinter(), platform::kPdfTargetName);
    const QString file = dir.filePath("report.pdf");
    dialogs->saveAnswers.push_back(platform::FileChoice{file, 1});
    EXPECT_TRUE(JobsOf([&] {
                    PrintTimeDiagrams(nullptr, charts.chart1, charts.chart4, charts.chart3);
                }).empty());
    EXPECT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(testing::PdfPageCount(file), 1);
}

// A printer chosen in the printer setup and then removed from the print system: a print
// without a printer choice refuses with a message naming it, a print with a choice names it
// before the choice, and no job reaches any printer.
TEST_F(PrintSystem, APrinterRemovedAfterThePrinterSetupIsNamedAndNothingIsPrinted) {
    const QString gone = cupsd->queue() + "-gone";
    ASSERT_TRUE(cupsd->addQueue(gone));
    dialogs->execAnswers.push_back([&](QDialog& dialog) {
        dynamic_cast<QPrintDialog&>(dialog).printer()->setPrinterName(gone);
        return static_cast<int>(QDialog::Accepted);
    });
    PrinterSetup(nullptr);
    ASSERT_EQ(platform::ProgramPrinter(), gone);
    ASSERT_TRUE(cupsd->removeQueue(gone));

    GuardedPrintButton sbPrint;
    const auto cancel = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    struct Case {
        const char* road;
        std::function<void()> print;
        bool choice;  // whether the road has a printer choice
    };
    const std::vector<Case> cases = {
        {"File > Print",
         [&] {
             sbPrint.press([&] {
                 PrintTimeDiagrams(&sbPrint.button, charts.chart1, charts.chart4, charts.chart3);
             });
         },
         false},
        {"the summary statistics' Print", [&] { PrintSummaryStatistics(); }, false},
        {"the preview's Print", [&] { PrintFromPreview(cancel); }, true},
        {"Print Graph1 as Slide", [&] { PrintSlide(cancel); }, true},
    };
    bool choiceBeforeMessage = false;
    WatchForChoiceBeforeMessage(choiceBeforeMessage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        dialogs->messages.clear();
        dialogs->executedDialogs.clear();
        choiceBeforeMessage = false;
        const int jobsBefore = cupsd->jobCountOfEveryQueue();
        EXPECT_TRUE(JobsOf(c.print).empty());
        EXPECT_EQ(cupsd->jobCountOfEveryQueue(), jobsBefore);
        EXPECT_EQ(dialogs->messages.size(), 1u);
        for (const testing::RecordedMessage& message : dialogs->messages) {
            EXPECT_TRUE(message.text.contains("\"" + gone + "\"")) << message.text.toStdString();
            EXPECT_TRUE(message.text.contains("no longer available"));
            EXPECT_EQ(message.icon,
                      c.choice ? platform::MsgIcon::Warning : platform::MsgIcon::Error);
        }
        const auto& ran = dialogs->executedDialogs;
        EXPECT_EQ(std::count(ran.begin(), ran.end(), "frmSelectPrinter"), c.choice ? 1 : 0);
        EXPECT_FALSE(choiceBeforeMessage);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A printer that leaves the print system while a preview is open: Print, and OK in the printer
// choice, find it gone. Removed before Print, it is named before the choice and not listed;
// removed while the choice is shown, OK names it and the choice stays open on the printers that
// are left, where the print then goes. No job is handed over for the removed printer.
TEST_F(PrintSystem, APrinterRemovedWhileAPreviewIsOpenIsNamedWhenPrinting) {
    const QString gone = cupsd->queue() + "-gone";
    const auto remove = [&] { EXPECT_TRUE(cupsd->removeQueue(gone)); };
    bool goneListed = true;
    const auto cancel = [&](QDialog& dialog) {
        goneListed = dynamic_cast<TfrmSelectPrinter&>(dialog).cbPrinters->findText(gone) >= 0;
        return static_cast<int>(QDialog::Rejected);
    };
    const auto removeBeforeOk = [&](QDialog& dialog) {
        auto& choice = dynamic_cast<TfrmSelectPrinter&>(dialog);
        EXPECT_EQ(choice.cbPrinters->currentText(), gone);
        remove();
        choice.BitBtn1->click();
        EXPECT_NE(choice.result(), QDialog::Accepted);
        goneListed = choice.cbPrinters->findText(gone) >= 0;
        choice.cbPrinters->setCurrentIndex(choice.cbPrinters->findText(cupsd->queue()));
        choice.BitBtn1->click();
        return choice.result();
    };
    struct Case {
        const char* road;
        std::function<void()> print;
        bool printed;  // whether the print goes on to the printer left
    };
    const std::vector<Case> cases = {
        {"time diagrams' preview, removed before Print", [&] { PrintFromPreview(cancel, remove); },
         false},
        {"time diagrams' preview, removed before OK", [&] { PrintFromPreview(removeBeforeOk); },
         true},
        {"summary statistics' preview, removed before Print",
         [&] { PrintFromSummaryPreview(cancel, remove); }, false},
        {"summary statistics' preview, removed before OK",
         [&] { PrintFromSummaryPreview(removeBeforeOk, {}); }, true},
        {"slide preview, removed before Print", [&] { PrintSlide(cancel, remove); }, false},
        {"slide preview, removed before OK", [&] { PrintSlide(removeBeforeOk); }, true},
    };
    bool choiceBeforeMessage = false;
    WatchForChoiceBeforeMessage(choiceBeforeMessage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        ASSERT_TRUE(cupsd->addQueue(gone));
        platform::SetProgramPrinter(gone);
        dialogs->messages.clear();
        dialogs->executedDialogs.clear();
        goneListed = true;
        const int jobsBefore = cupsd->jobCountOfEveryQueue();
        const std::vector<CupsJobRecord> jobs = JobsOf(c.print);
        EXPECT_EQ(cupsd->jobCountOfEveryQueue(), jobsBefore + (c.printed ? 1 : 0));
        EXPECT_EQ(jobs.size(), c.printed ? 1u : 0u);
        EXPECT_EQ(dialogs->messages.size(), 1u);
        for (const testing::RecordedMessage& message : dialogs->messages) {
            EXPECT_TRUE(message.text.contains("\"" + gone + "\"")) << message.text.toStdString();
            EXPECT_TRUE(message.text.contains("no longer available")) << message.text.toStdString();
            EXPECT_EQ(message.icon, platform::MsgIcon::Warning);
        }
        // Removed before Print, it is named before the choice opens.
        EXPECT_EQ(choiceBeforeMessage, c.printed);
        EXPECT_FALSE(goneListed);
        const auto& ran = dialogs->executedDialogs;
        EXPECT_EQ(std::count(ran.begin(), ran.end(), "frmSelectPrinter"), 1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A job handed to a queue removed since it was chosen names the printer, not the last failed
// system call of the print system.
TEST_F(PrintSystem, AJobForARemovedQueueNamesThePrinter) {
    const QString gone = cupsd->queue() + "-gone";
    ASSERT_TRUE(cupsd->addQueue(gone));
    ASSERT_TRUE(cupsd->removeQueue(gone));
    const QString file = dir.filePath("job.pdf");
    {
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    }
    const int jobsBefore = cupsd->jobCountOfEveryQueue();
    try {
        platform::Printers().submit({gone, false}, {file, "Report", "A4", 1});
        ADD_FAILURE() << "the job passed for printed";
    } catch (const platform::EPrinterError& error) {
        EXPECT_EQ(std::string(error.what()), "The printer \"" + gone.toStdString() +
                                                 "\" is no longer available. Nothing was printed.");
    }
    EXPECT_EQ(cupsd->jobCountOfEveryQueue(), jobsBefore);
}

}  // namespace
}  // namespace zelt
