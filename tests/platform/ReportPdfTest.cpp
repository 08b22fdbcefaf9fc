#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <filesystem>
#include <vector>

#include "gui_support/FakePrintSystem.h"
#include "gui_support/FileBytes.h"
#include "gui_support/FullDisk.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ReportSample.h"
#include "gui_support/ScriptedDialogs.h"
#include "platform/Chart.h"
#include "platform/Report.h"
#include "platform/ReportChartCopy.h"

namespace zelt::platform {
namespace {

using testing::BuildSampleReport;
using testing::LinesChart;

class ReportPdf : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    testing::FakePrintSystemGuard printers;
    testing::ScriptedDialogsGuard dialogs;
};

// The lines of `text` that contain `needle`.
QStringList LinesWith(const QString& text, const QString& needle) {
    QStringList found;
    for (const QString& line : text.split('\n'))
        if (line.contains(needle)) found << line;
    return found;
}

int RightEdge(const QString& line) {
    int end = static_cast<int>(line.size());
    while (end > 0 && line.at(end - 1).isSpace()) --end;
    return end;
}

TEST_F(ReportPdf, PrintedReportReadsBackForEveryPaper) {
    struct Case {
        PaperSize paper;
        PaperOrientation orientation;
        QSizeF points;
        const char* file;
    };
    const std::vector<Case> cases = {
        {PaperSize::A4, PaperOrientation::Portrait, {595.28, 841.89}, "a4-portrait.pdf"},
        {PaperSize::A4, PaperOrientation::Landscape, {841.89, 595.28}, "a4-landscape.pdf"},
        {PaperSize::Letter, PaperOrientation::Portrait, {612, 792}, "letter-portrait.pdf"},
        {PaperSize::Letter, PaperOrientation::Landscape, {792, 612}, "letter-landscape.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto layout = BuildSampleReport(c.paper, c.orientation);
        ReportPrinter printer(*layout);
        printer.prepare();
        WriteReportPdf(printer, path(c.file));
        testing::KeepFile(path(c.file));

        EXPECT_EQ(testing::PdfPageCount(path(c.file)), 1);
        const QSizeF size = testing::PdfPageSize(path(c.file));
        EXPECT_NEAR(size.width(), c.points.width(), 0.5);
        EXPECT_NEAR(size.height(), c.points.height(), 0.5);

        // Read as laid out, so every memo line stays one line; blanks between words vary.
        const QString text = testing::PdfText(path(c.file), true).simplified();
        for (const QString& expected : layout->texts())
            EXPECT_TRUE(text.contains(expected.simplified())) << expected.toStdString();
        EXPECT_TRUE(text.contains("Page 1"));
        EXPECT_TRUE(text.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
    }
}

TEST_F(ReportPdf, RightAlignedFixedPitchMemoKeepsItsColumns) {
    auto layout = BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    ReportPrinter printer(*layout);
    printer.prepare();
    WriteReportPdf(printer, path("columns.pdf"));
    const QString text = testing::PdfText(path("columns.pdf"), true);

    // One line per band row; the total line has only the last three columns.
    const QStringList rows = {
        LinesWith(text, "1523.250").value(0), LinesWith(text, "1204.500").value(0),
        LinesWith(text, "712.875").value(0), LinesWith(text, "3659.750").value(0)};
    for (const QString& row : rows) ASSERT_FALSE(row.isEmpty()) << text.toStdString();
    for (const QString& row : rows) {
        SCOPED_TRACE(row.toStdString());
        EXPECT_EQ(RightEdge(row), RightEdge(rows[0]));
        if (row != rows[3]) EXPECT_EQ(row.lastIndexOf('.'), rows[0].lastIndexOf('.'));
    }
    // The power column: a band's power and the total end in the same place.
    EXPECT_EQ(rows[0].indexOf("1523.250") + 8, rows[3].indexOf("3659.750") + 8);
    EXPECT_EQ(rows[1].indexOf("62.817"), rows[3].indexOf("100.000") + 1);
    EXPECT_TRUE(rows[0].contains(QRegularExpression(R"(VLF\s+0\.003 - 0\.040)")));
}

TEST_F(ReportPdf, ChartsAreDrawnAtThePrintersResolution) {
    auto layout = BuildSampleReport(PaperSize::Letter, PaperOrientation::Landscape);
    auto* chart = dynamic_cast<LinesChart*>(layout->chart("QRChart1").content());
    ASSERT_NE(chart, nullptr);
    ReportPrinter printer(*layout);
    printer.prepare();
    WriteReportPdf(printer, path("chart.pdf"));
    EXPECT_EQ(chart->lastDpi, 1200);
    const double widthMm = layout->chart("QRChart1").geometry.width();
    EXPECT_NEAR(chart->lastTarget.width(), widthMm * 1200 / 25.4, 1.0);
}

// A report of one chart with a dotted black grid across its plot, no series and a white panel.
std::unique_ptr<ReportLayout> GridChartReport() {
    auto layout = std::make_unique<ReportLayout>(PaperSize::A4, PaperOrientation::Portrait);
    ReportBand& detail = layout->addBand(BandKind::Detail, 100);
    auto copy = std::make_unique<ReportChartCopy>();
    Chart& chart = copy->chart();
    chart.setPanelColor(Qt::white);
    chart.leftAxis().setRange(0, 100);
    chart.bottomAxis().setRange(0, 100);
    chart.leftAxis().setGridVisible(true);
    chart.leftAxis().setGridColor(Qt::black);
    chart.bottomAxis().setGridVisible(false);
    detail.add<ReportChart>("QRChart1", {0, 0, 120, 80}).setContent(std::move(copy));
    return layout;
}

// The distance in mm from one dot to the next along the most broken row of dark pixels in
// `image` (drawn at `dpi`); 0 when no row is broken into dots.
double DotPeriodMm(const QImage& image, int dpi) {
    int bestRuns = 0;
    double bestPeriod = 0;
    for (int y = 0; y < image.height(); ++y) {
        std::vector<int> starts;
        bool inInk = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool ink = image.pixelColor(x, y).lightness() < 160;
            if (ink && !inInk) starts.push_back(x);
            inInk = ink;
        }
        const int runs = static_cast<int>(starts.size());
        if (runs > bestRuns && runs >= 20) {
            bestRuns = runs;
            bestPeriod = (starts.back() - starts.front()) / (runs - 1.0) * 25.4 / dpi;
        }
    }
    return bestPeriod;
}

// A dotted grid is drawn with the pen of the preview on paper: its dots keep their size on the
// printer's resolution instead of shrinking to printer dots that read as a solid dark line.
TEST_F(ReportPdf, ADottedGridPrintsWithTheDotsOfThePreview) {
    auto layout = GridChartReport();
    ReportPrinter printer(*layout);
    printer.prepare();
    const QString pdf = path("grid.pdf");
    WriteReportPdf(printer, pdf);
    testing::KeepFile(pdf);
    testing::RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, path("grid")});
    const double printed = DotPeriodMm(QImage(path("grid.png")), 300);

    // The preview page at the paper's size on a 96 dpi screen.
    QImage preview(794, 1123, QImage::Format_RGB32);
    preview.setDotsPerMeterX(qRound(96 / 0.0254));
    preview.setDotsPerMeterY(qRound(96 / 0.0254));
    preview.fill(Qt::white);
    {
        QPainter painter(&preview);
        printer.paintPage(painter, 0);
    }
    const double shown = DotPeriodMm(preview, 96);
    // One screen pixel's dot and its gap: about 0.8 mm.
    EXPECT_NEAR(shown, 3 * 25.4 / 96, 0.1);
    EXPECT_NEAR(printed, shown, 0.1);
}

TEST_F(ReportPdf, CopiesFollowOneAnotherInTheFile) {
    auto layout = BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    ReportPrinter printer(*layout);
    printer.prepare();
    ASSERT_TRUE(printer.printer().pdfFile);
    dialogs->saveAnswers.push_back(FileChoice{path("three.pdf"), 1});
    EXPECT_TRUE(PrintPreparedReport(printer, PlanCopies(3, false), nullptr));
    EXPECT_EQ(testing::PdfPageCount(path("three.pdf")), 3);
    EXPECT_EQ(testing::PdfText(path("three.pdf")).count("Time Diagrams"), 3);
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(dialogs->saveRequests[0].fileName, "Time Diagram.pdf");
    EXPECT_EQ(dialogs->saveRequests[0].defaultSuffix, "pdf");
}

TEST_F(ReportPdf, CancelledFileNamePrintsNothing) {
    auto layout = BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    dialogs->saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(PrintReport(*layout, nullptr));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ReportPdf, FailedPrintLeavesNoFileAndNoHourglass) {
    auto layout = BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    const QString unwritable = path("missing/folder/report.pdf");
    dialogs->saveAnswers.push_back(FileChoice{unwritable, 1});
    EXPECT_THROW(PrintReport(*layout, nullptr), EPrinterError);
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A print that fails while painting, or on a full disk, shows why and keeps the old file.
TEST_F(ReportPdf, AFailedPrintKeepsTheOldFile) {
    struct Case {
        const char* failure;
        bool painting;  // else the disk is full
    };
    for (const Case& c : {Case{"painting", true}, Case{"full disk", false}}) {
        SCOPED_TRACE(c.failure);
        auto layout = BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
        if (c.painting)
            layout->chart("QRChart2").setContent(std::make_unique<LinesChart>(Qt::black, true));
        const QString target = path("kept.pdf");
        ASSERT_TRUE(testing::WriteFileBytes(target, "old report"));
        dialogs->saveAnswers.push_back(FileChoice{target, 1});
        if (c.painting) {
            EXPECT_THROW(PrintReport(*layout, nullptr), std::runtime_error);
        } else {
            const testing::FileSizeLimit fullDisk(4096);
            try {
                PrintReport(*layout, nullptr);
                ADD_FAILURE() << "printed";
            } catch (const EPrinterError& error) {
                EXPECT_TRUE(QString(error.what()).contains(target)) << error.what();
            }
        }
        EXPECT_EQ(testing::FileBytes(target), "old report");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"kept.pdf"});  // no temporary left
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A PDF printed onto a link replaces the file the link names and keeps the link; onto a named
// pipe it is refused with a message naming it, and the pipe stays.
TEST_F(ReportPdf, APdfOntoALinkWritesItsFileAndOntoAPipeIsRefused) {
    auto layout = BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    const QString real = path("real.pdf");
    {
        QFile old(real);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    ASSERT_TRUE(QFile::link(real, path("link.pdf")));
    ASSERT_EQ(::mkfifo(path("pipe.pdf").toLocal8Bit().constData(), 0600), 0);
    struct Case {
        QString target;
        bool written;
    };
    for (const Case& c : {Case{path("link.pdf"), true}, Case{path("pipe.pdf"), false}}) {
        SCOPED_TRACE(c.target.toStdString());
        dialogs->saveAnswers.push_back(FileChoice{c.target, 1});
        if (c.written) {
            EXPECT_TRUE(PrintReport(*layout, nullptr));
            EXPECT_TRUE(QFileInfo(c.target).isSymLink());
            EXPECT_EQ(testing::PdfPageCount(real), 1);
            continue;
        }
        try {
            PrintReport(*layout, nullptr);
            ADD_FAILURE() << "printed";
        } catch (const EPrinterError& error) {
            const QString text = QString::fromUtf8(error.what());
            EXPECT_TRUE(text.contains("\"" + c.target + "\"")) << text.toStdString();
            EXPECT_TRUE(text.contains("not a regular file")) << text.toStdString();
        }
    }
    EXPECT_TRUE(std::filesystem::is_fifo(path("pipe.pdf").toStdString()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::System | QDir::Files | QDir::Hidden).size(), 3);
}

}  // namespace
}  // namespace zelt::platform
