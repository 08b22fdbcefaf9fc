// "Prin&t Graph1 as Slide" of the main window and of an analysis window, printed into a PDF file:
// a whole file, or a refusal with a message that leaves the target as it was and never waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "analysis/ui/AnalysisFrame.h"
#include "common/ui/ChartSlide.h"
#include "common/ui/SelectPrinter.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/FileBytes.h"
#include "gui_support/FullDisk.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/MainWindowFixture.h"
#include "gui_support/ModalWatch.h"
#include "gui_support/PdfTools.h"
#include "mainwindow/MainForm.h"
#include "platform/PrintTargets.h"

namespace zelt {
namespace {

const std::string kSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT";

// Opens a named pipe for reading after a while unless dismissed first: a print that opened the
// pipe to write (and so waits for a reader) then goes on, and the test fails instead of hanging.
class LatePipeReader {
  public:
    // The thread starts at once, so its 30-second wait runs while the print is called inside the
    // reader's scope; a print that never touches the pipe ends long before the reader would open
    // it.
    explicit LatePipeReader(const QString& pipe) : pipe_(pipe.toStdString()) {
        thread_ = std::thread([this] { run(); });
    }
    // dismissed_ is set under the mutex before the notify, so run() sees it either in its
    // predicate check or on waking; join then waits until the thread has closed its descriptor.
    ~LatePipeReader() {
        {
            const std::lock_guard lock(mutex_);
            dismissed_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Read from the test thread while run() writes it on its own thread, hence the atomic field.
    bool opened() const { return opened_; }

  private:
    void run() {
        std::unique_lock lock(mutex_);
        // The predicate form returns true only when dismissed within 30 s, and then the pipe is
        // never opened; on a timeout the print is taken to be stuck opening the pipe for writing.
        if (wake_.wait_for(lock, std::chrono::seconds(30), [this] { return dismissed_; })) return;
        opened_ = true;
        // O_NONBLOCK keeps this open from waiting for a writer; opening the read end is what lets
        // a writer blocked in its own open go on.
        const int fd = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK);
        char buffer[4096];
        // Every 10 ms, until dismissed, the pipe is drained until read returns 0 or fails, so a
        // writer that fills the pipe's buffer is not held up either.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return dismissed_; }))
            while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
            }
        if (fd >= 0) ::close(fd);
    }

    std::string pipe_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_; it is the only condition the waits in run() test.
    bool dismissed_ = false;
    std::atomic<bool> opened_ = false;
    std::thread thread_;
};

class SlidePrint : public testing::MainWindowFixture {
  protected:
    // A temporary folder that could not be made ends SetUp before the main window is built and the
    // sample is loaded.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        MainWindowFixture::SetUp();
        Load(kSample);
        // The PDF target is listed second, after an ordinary printer, so the scripted printer
        // choice picks it by name rather than by position.
        printers_->list = {{"Office Laser", false}, {platform::kPdfTargetName, true}};
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // The histogram window's slide command, the window opened from the main window.
    void SlideOfHistogram() {
        // An analysis frame already active is reused; otherwise Histogram1 opens one, and events
        // are processed so that the new subwindow becomes the active one.
        auto* window = qobject_cast<TAnalysisFrame*>(AnalysisWindow());
        if (!window) {
            Item("Histogram1")->trigger();
            QCoreApplication::processEvents();
            window = qobject_cast<TAnalysisFrame*>(AnalysisWindow());
        }
        ASSERT_NE(window, nullptr);
        window->MenuItem("PrintGraph1asSlide1")->trigger();
    }
    QWidget* AnalysisWindow() const {
        QMdiSubWindow* window = form_->mdiArea()->activeSubWindow();
        // Null when no subwindow is active, which also makes the qobject_cast in SlideOfHistogram
        // give null.
        return window ? window->widget() : nullptr;
    }

    // Scripts the slide preview's Print onto the PDF file named `file`: the printer choice
    // takes the PDF file, its file dialog answers `file`.
    void PrintToPdf(const QString& file) {
        // Pushed in the order the dialogs come up: the preview first, then the printer choice,
        // which its Print (triggered inside this answer) brings up.
        dialogs_->execAnswers.push_back([](QDialog& dialog) {
            auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
            PreviewPrintAction(preview)->trigger();
            return preview.result();
        });
        dialogs_->execAnswers.push_back([](QDialog& dialog) {
            auto& choice = dynamic_cast<TfrmSelectPrinter&>(dialog);
            choice.cbPrinters->setCurrentIndex(
                choice.cbPrinters->findText(platform::kPdfTargetName));
            choice.BitBtn1->click();
            return choice.result();
        });
        dialogs_->saveAnswers.push_back(platform::FileChoice{file, 1});
    }

    QTemporaryDir dir_;
    testing::FakePrintSystemGuard printers_;
};

TEST_F(SlidePrint, APdfFileIsWrittenWholeOrRefusedWithAMessageAndTheTargetKept) {
    const QString written = path("Graph1.pdf");
    const QString folder = path("folder.pdf");
    const QString pipe = path("pipe.pdf");
    const QString kept = path("kept.pdf");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QByteArray oldSlide = "%PDF-1.4 the slide printed before";
    // lstat does not follow a symbolic link, so the test sees the target's own type; a missing
    // file gives 0, which matches none of the expected types.
    const auto kindOf = [](const QString& file) {
        struct stat st {};
        return ::lstat(file.toLocal8Bit().constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
    };

    struct Target {
        const char* kind;
        QString file;
        // Null only for the new file, which marks the one target that must be printed; every other
        // target must be refused.
        std::function<bool()> unchanged;  // the target as it was before
        bool full = false;                // the disk fills while the PDF is written
    };
    // Five targets on each of the two roads below make ten passes of the loop.
    const std::vector<Target> targets = {
        {"a new file", written, nullptr},
        {"a folder", folder, [&] { return kindOf(folder) == S_IFDIR; }},
        {"a named pipe", pipe, [&] { return kindOf(pipe) == S_IFIFO; }},
        {"a device", "/dev/null", [&] { return kindOf("/dev/null") == S_IFCHR; }},
        {"a file on a full disk", kept, [&] { return testing::FileBytes(kept) == oldSlide; }, true},
    };
    struct Road {
        const char* name;
        std::function<void()> slide;
    };
    const std::vector<Road> roads = {
        {"main window", [&] { Item("PrintPreview1")->trigger(); }},
        {"histogram window", [&] { SlideOfHistogram(); }},
    };
    for (const Road& road : roads)
        for (const Target& target : targets) {
            SCOPED_TRACE(std::string(road.name) + ", " + target.kind);
            // Each pass starts from the same state: no Graph1.pdf left by an earlier pass, and
            // kept.pdf holding the old slide again.
            QFile::remove(written);
            ASSERT_TRUE(testing::WriteFileBytes(kept, oldSlide));
            dialogs_->messages.clear();
            PrintToPdf(target.file);
            {
                // Made for every target, not only the pipe; leaving this block dismisses it before
                // the checks below run.
                const LatePipeReader reader(pipe);
                const testing::ModalWatch modal;
                if (target.full) {
                    // The size limit lasts only for the slide call, so writing kept.pdf at the
                    // start of the next pass is not affected.
                    const testing::FileSizeLimit fullDisk(4096);
                    road.slide();
                } else {
                    road.slide();
                }
                EXPECT_FALSE(reader.opened()) << "the print waited on the pipe";
                EXPECT_FALSE(modal.seen()) << "a dialog opened outside the dialog seam";
            }
            // Both queues empty shows that every scripted dialog came up, the file dialog
            // included, for refused targets as much as for the written one.
            EXPECT_TRUE(dialogs_->execAnswers.empty());
            EXPECT_TRUE(dialogs_->saveAnswers.empty());
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            if (!target.unchanged) {
                EXPECT_TRUE(dialogs_->messages.empty());
                testing::KeepFile(written);
                EXPECT_EQ(testing::PdfPageCount(written), 1);
                // 841.89 points is the long side of A4, so a width near it means landscape.
                EXPECT_NEAR(testing::PdfPageSize(written).width(), 841.89, 0.5);  // A4 landscape
                EXPECT_EQ(testing::PdfInfoField(written, "Title"),
                          "Print Preview / Data File = Sample1h.OUT");
                const QString text = testing::PdfText(written);
                EXPECT_TRUE(text.contains("RR Interval (ms)")) << text.toStdString();
                EXPECT_FALSE(text.contains("Systolic"));
                continue;
            }
            EXPECT_TRUE(target.unchanged());
            EXPECT_EQ(dialogs_->messages.size(), 1u);
            // The loop checks the single message that the line above expects.
            for (const testing::RecordedMessage& message : dialogs_->messages) {
                EXPECT_EQ(message.icon, platform::MsgIcon::Error);
                EXPECT_TRUE(message.text.contains(target.file)) << message.text.toStdString();
            }
            // Nothing else is left in the folder: no temporary file, no new PDF.
            EXPECT_EQ(QDir(dir_.path())
                          .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                     QDir::System),
                      (QStringList{"folder.pdf", "kept.pdf", "pipe.pdf"}));
        }
}

}  // namespace
}  // namespace zelt
