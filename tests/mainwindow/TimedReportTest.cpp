#include "mainwindow/TimedReport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "common/ui/ChartSlide.h"
#include "common/ui/PrinterSetup.h"
#include "common/ui/ProgramPrinter.h"
#include "common/ui/ReportHeaderLayout.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/ModalWatch.h"
#include "gui_support/PaintedPage.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ReportCopies.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/TextRecorder.h"
#include "mainwindow/NetScapePreview.h"
#include "mainwindow/TimeDiagramCharts.h"
#include "platform/Chart.h"
#include "platform/CommandGuard.h"
#include "platform/QtText.h"
#include "platform/Report.h"
#include "platform/ReportChartCopy.h"

namespace zelt {
namespace {

using platform::Chart;
using platform::PaperSize;
using testing::LiveCopies;

const QStringList kPatient = {"Jane Sample", "0042-17",   "1961-04-12",
                              "64 kg",       "171 cm",    "F",
                              "Dr. Example", "R. Helper", "Resting supine, 10 min",
                              "after tilt",  "",          "end of note"};

// The caption beside patient-record field `field` (1-based): none beside the note's last three.
QString CaptionOf(int field) {
    const QStringList captions = {
        "Patient Name:", "ID:",        "Date of Birth:", "Weight:", "Height:",
        "Sex:",          "Physitian:", "Assistant:",     "Note:"};
    return captions.value(field - 1);
}

QStringList SeriesNames(const Chart& chart) {
    QStringList names;
    for (int index = 0; index < chart.seriesCount(); ++index) names << chart.series(index).name();
    return names;
}

const Chart& ReportChartOf(const platform::ReportLayout& layout, const QString& name) {
    auto* copy = dynamic_cast<platform::ReportChartCopy*>(layout.chart(name).content());
    if (!copy) throw std::logic_error("no chart copy in " + name.toStdString());
    return copy->chart();
}

class TimedReport : public ::testing::Test {
  protected:
    TimedReport() {
        ResetVariable();
        ResetProgramPrinter();
        Var.ShortName = "ZELT";
        Var.ProductTitle = "Zelt Beat Analysis";
        Var.VersionText = "Ver. 2.2.0.0";
        Var.DataFileName = "/data/ZELTsamples/Sample01.OUT";
        Var.FileSizeText = "7204";
        Var.FileDateText = "3/5/24";
        Var.FileTimeText = "14:07:55";
        Var.RecordDuration = 3600.5;
        Var.RangeStart = 1200.25;
        Var.RangeEndClamped = 1799.5;
        for (int field = 1; field <= 12; ++field)
            Var.PatientRecord[static_cast<size_t>(field)] = platform::ToStd(kPatient[field - 1]);
        previous = platform::RegisterPreviewInterface(std::make_unique<TQRMDIPreviewInterface>());
    }
    ~TimedReport() override {
        platform::RegisterPreviewInterface(std::move(previous));
        ResetProgramPrinter();
        ResetVariable();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Prints the report into `file` through the PDF target, as the user would.
    void printTo(const QString& file) {
        dialogs->saveAnswers.push_back(platform::FileChoice{path(file), 1});
        PrintTimeDiagrams(nullptr, charts.chart1, charts.chart4, charts.chart3);
        testing::KeepFile(path(file));
    }

    testing::TimeDiagramCharts charts;
    QTemporaryDir dir;
    testing::FakePrintSystemGuard printers;
    testing::ScriptedDialogsGuard dialogs;
    std::unique_ptr<platform::ReportPreviewInterface> previous;
};

TEST_F(TimedReport, ReportFormatChoosesThePaperAndTheLayoutCarriesEveryText) {
    struct Case {
        int32_t reportFormat;
        PaperSize paper;
    };
    for (const Case& c :
         {Case{0, PaperSize::A4}, Case{1, PaperSize::Letter}, Case{2, PaperSize::Letter}}) {
        SCOPED_TRACE(c.reportFormat);
        Var.ReportFormat = c.reportFormat;
        const auto layout = PrintForm1Click(charts.chart1, charts.chart4, charts.chart3, Var);
        EXPECT_EQ(layout->paper(), c.paper);
        EXPECT_EQ(layout->orientation(), platform::PaperOrientation::Portrait);
        EXPECT_EQ(layout->title, "Time Diagram");

        EXPECT_EQ(layout->label("QRprogram").text, "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0");
        EXPECT_EQ(layout->label("QRUser").text, "");
        EXPECT_EQ(layout->label("QRLogo").text, "velmora");
        EXPECT_EQ(layout->label("QRLabel1").text, "Time Diagrams");
        EXPECT_EQ(layout->label("QRLabel2").text, "SAMPLE01.OUT");
        EXPECT_EQ(layout->label("QRFileSize").text, "7204");
        EXPECT_EQ(layout->label("QRFileDate").text, "3/5/24");
        EXPECT_EQ(layout->label("QRFileTime").text, "14:07:55");
        EXPECT_EQ(layout->label("QRDuration").text, "  3600.500");
        EXPECT_EQ(layout->label("QRtmin").text, "  1200.250");
        EXPECT_EQ(layout->label("QRtmax").text, "  1799.500");
        EXPECT_EQ(layout->memo("QRMemo2").lines, kPatient);
        EXPECT_EQ(layout->memo("QRMemo1").lines,
                  (QStringList{"Patient Name:", "ID:", "Date of Birth:", "Weight:", "Height:",
                               "Sex:", "Physitian:", "Assistant:", "Note:"}));
        const QStringList texts = layout->texts();
        for (const char* fixed :
             {"Size", "smpl.", "Created -", "Date", "Time", "Duration", "Zoom", "from", "to", "s"})
            EXPECT_TRUE(texts.contains(fixed)) << fixed;

        // Everything lies inside the printable area: no item reaches past the band width.
        for (const auto& band : layout->bands())
            for (const auto& item : band->items()) {
                SCOPED_TRACE(item->objectName().toStdString());
                EXPECT_GE(item->geometry.left(), 0.0);
                EXPECT_LE(item->geometry.right(), layout->bandWidthMm() + 1e-9);
                EXPECT_LE(item->geometry.bottom(), band->height + 1e-9);
            }
    }
}

TEST_F(TimedReport, ChartsAreCopiedWithTheirSettingsAndSeriesNamedCopy) {
    charts.chart1.zoomX(1200.25, 1799.5);
    const auto layout = PrintForm1Click(charts.chart1, charts.chart4, charts.chart3, Var);
    struct Case {
        const char* reportChart;
        const Chart& source;
        QStringList copies;
    };
    const std::vector<Case> cases = {
        {"QRChart1", charts.chart1, {"Series1copy", "Series5copy"}},
        {"QRChart2", charts.chart4, {"FastLineSeries2copy", "VolumeSeries2copy"}},
        {"QRChart3", charts.chart3, {"LineSeries1copy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reportChart);
        const Chart& copy = ReportChartOf(*layout, c.reportChart);
        EXPECT_EQ(SeriesNames(copy), c.copies);
        EXPECT_EQ(copy.leftAxis().title(), c.source.leftAxis().title());
        EXPECT_EQ(copy.leftAxis().visible(), c.source.leftAxis().visible());
        EXPECT_EQ(copy.look().panelColor, c.source.look().panelColor);
        // The copy draws exactly as its source.
        const QSize size(600, 240);
        EXPECT_EQ(copy.toImage(size), c.source.toImage(size));
    }
    // The zoomed window is what the report shows.
    const Chart& graph1 = ReportChartOf(*layout, "QRChart1");
    EXPECT_DOUBLE_EQ(graph1.bottomAxis().minimum(), 1200.25);
    EXPECT_DOUBLE_EQ(graph1.bottomAxis().maximum(), 1799.5);
}

TEST_F(TimedReport, PrintedReportReadsBackForBothPapers) {
    for (const testing::ReportPaperCase& c : testing::BothReportPapers("time-diagrams", false)) {
        SCOPED_TRACE(c.file.toStdString());
        Var.ReportFormat = c.reportFormat;
        printTo(c.file);
        ASSERT_TRUE(QFile::exists(path(c.file)));
        EXPECT_TRUE(testing::SinglePageOf(path(c.file), c.points));

        const QString text = testing::PdfText(path(c.file), true);
        const QString flat = text.simplified();
        for (const char* expected :
             {"ZELT - Zelt Beat Analysis / Ver. 2.2.0.0", "velmora", "Time Diagrams",
              "SAMPLE01.OUT", "Patient Name:", "Jane Sample", "Physitian:", "Dr. Example",
              "Resting supine, 10 min", "end of note", "7204", "smpl.", "Created -", "3/5/24",
              "14:07:55", "RR Interval (ms)", "Systolic Pressure (mmHg)", "Time (s)"})
            EXPECT_TRUE(flat.contains(expected)) << expected;
        EXPECT_TRUE(flat.contains(QRegularExpression(R"(Duration\s+3600\.500\s+s)")));
        EXPECT_TRUE(flat.contains(QRegularExpression(R"(Zoom\s+from\s+1200\.250\s+s)")));
        EXPECT_TRUE(flat.contains(QRegularExpression(R"(to\s+1799\.500\s+s)")));
        // The three times, all of one width, start in the same column.
        std::vector<qsizetype> columns;
        for (const char* value : {"3600.500", "1200.250", "1799.500"})
            columns.push_back(text.split('\n').filter(value).value(0).indexOf(value));
        EXPECT_GT(columns[0], 0);
        EXPECT_EQ(columns, std::vector<qsizetype>(3, columns[0]));
        // The charts are drawn as vector graphics, not as pictures.
        const QStringList images =
            testing::RunTool("pdfimages", {"-list", path(c.file)}).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(images.size(), 2) << images.join('\n').toStdString();  // the table's heading
    }
    EXPECT_TRUE(LiveCopies().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The info frame of a painted page right of the patient record's fields: the file box, the
// divider and the frame.
QImage RightOfPatientFields(const platform::ReportLayout& layout) {
    const QImage page = testing::PaintFirstPage(layout);
    const QRectF fields = layout.memo("QRMemo2").geometry;
    // The detail band follows the page header on the first page.
    const double top = layout.margins.top + kReportHeaderHeight + fields.top() - 2;
    const double left = layout.margins.left + fields.right() + 0.3;
    const int x = testing::PaintedPixels(left);
    const int y = testing::PaintedPixels(top);
    return page.copy(x, y, page.width() - x, testing::PaintedPixels(top + 48) - y);
}

// What a device draws in the patient record's box: each row's text and size.
std::vector<std::pair<QString, double>> DrawnInFields(const platform::ReportLayout& layout,
                                                      int dpi) {
    const QRectF fields = layout.memo("QRMemo2").geometry.translated(
        layout.margins.left, layout.margins.top + kReportHeaderHeight);
    std::vector<std::pair<QString, double>> drawn;
    for (const testing::DrawnText& text : testing::TextsOfFirstPage(layout, dpi))
        if (fields.adjusted(-0.5, 0, 0.5, 0).contains(text.mm))
            drawn.emplace_back(text.text, text.points);
    return drawn;
}

QString WithoutBlanks(QString text) {
    return text.remove(' ');
}

// A patient record field too long for its row (a long name or note from the record file) is
// printed smaller, never under 6 pt; when that is not enough it continues on the rows below,
// the captions after it moving down with it, and only what the box cannot hold is left out,
// the last row marked. The rows are laid out in millimetres: the preview at any zoom and the
// printer draw the same characters in the same sizes, and nothing reaches the file box.
TEST_F(TimedReport, LongPatientFieldsWrapInTheirBoxAtAReadableSize) {
    const QString note =
        "Resting supine for ten minutes after a tilt of seventy degrees, then "
        "standing; felt dizzy at 14 min.";
    ASSERT_EQ(note.size(), 100);
    struct Case {
        const char* name;
        int field;  // 1-based
        QString text;
        int rows;  // the rows the field takes
        bool cut;  // the box is full and the rest left out
    };
    const Case cases[] = {
        {"a little too long", 1, "Maria Theresia Walburga Amalia von Habsburg-Lothringen", 1,
         false},
        {"a long name", 1, "Maria Theresia Walburga Amalia Christina von Hohenzollern-Sigmaringen",
         2, false},
        {"a 100-character note", 9, note, 3, false},
        {"far too long", 1, QString("Bartholomew Alexander ").repeated(12) + "Endname", 0, true},
        {"one long word", 1, QString(200, 'W') + "Z", 0, true},
    };
    const QChar ellipsis(0x2026);
    for (const testing::ReportPaperCase& paper : testing::BothReportPapers("long-field", false)) {
        Var.ReportFormat = paper.reportFormat;
        const QImage beside = RightOfPatientFields(
            *PrintForm1Click(charts.chart1, charts.chart4, charts.chart3, Var));
        for (const Case& c : cases) {
            SCOPED_TRACE(paper.file.toStdString() + ": " + c.name);
            const auto index = static_cast<size_t>(c.field);
            Var.PatientRecord[index] = platform::ToStd(c.text);
            // A one-line note leaves its rows to a field that needs them.
            for (size_t line = 10; line <= 12; ++line) Var.PatientRecord[line].clear();
            const auto layout = PrintForm1Click(charts.chart1, charts.chart4, charts.chart3, Var);
            const QStringList& rows = layout->memo("QRMemo2").lines;
            const QStringList& captions = layout->memo("QRMemo1").lines;
            EXPECT_LE(rows.size(), 12);
            EXPECT_EQ(LineHeightMm(layout->memo("QRMemo1").font),
                      LineHeightMm(layout->memo("QRMemo2").font));  // captions stay beside
            if (c.cut) {
                EXPECT_EQ(rows.size(), 12);
                EXPECT_TRUE(rows.last().endsWith(ellipsis)) << rows.last().toStdString();
                EXPECT_EQ(rows.join("").count(ellipsis), 1);
                EXPECT_TRUE(WithoutBlanks(c.text).startsWith(WithoutBlanks(rows.first())));
            } else {
                const int first = c.field == 1 ? 0 : 8;
                EXPECT_EQ(WithoutBlanks(rows.mid(first, c.rows).join("")), WithoutBlanks(c.text));
                EXPECT_EQ(captions.value(first), CaptionOf(c.field));
                for (int row = first + 1; row < first + c.rows; ++row)
                    EXPECT_EQ(captions.value(row), "") << row;
                if (c.field == 1) {
                    EXPECT_EQ(captions.value(c.rows), "ID:");
                    EXPECT_EQ(rows.value(c.rows), "0042-17");
                }
                EXPECT_FALSE(rows.join("").contains(ellipsis));
            }

            // Two preview zooms and the printer draw the same rows, none under 6 pt.
            const auto printed = DrawnInFields(*layout, 1200);
            EXPECT_EQ(DrawnInFields(*layout, 45), printed);
            EXPECT_EQ(DrawnInFields(*layout, 137), printed);
            QStringList drawnRows;
            for (const auto& [text, points] : printed) {
                drawnRows << text;
                EXPECT_GE(points, 6.0) << text.toStdString();
            }
            EXPECT_EQ(drawnRows, rows.filter(QRegularExpression(".")));
            EXPECT_EQ(RightOfPatientFields(*layout), beside);

            const QString file = QString::number(&c - cases) + "-" + paper.file;
            printTo(file);
            const QString text = testing::PdfText(path(file)).simplified();
            for (const QString& row : rows) EXPECT_TRUE(text.contains(row)) << row.toStdString();
            for (size_t field = 1; field <= 12; ++field)
                Var.PatientRecord[field] = platform::ToStd(kPatient[static_cast<int>(field) - 1]);
        }
    }
}

TEST_F(TimedReport, TwoPrintsInARowBothSucceedAndLeaveTheDiagramsAlone) {
    const QStringList names1 = SeriesNames(charts.chart1);
    const QStringList names4 = SeriesNames(charts.chart4);
    const int points = charts.chart1.series(0).count();
    for (const char* file : {"first.pdf", "second.pdf"}) {
        SCOPED_TRACE(file);
        printTo(file);
        EXPECT_TRUE(QFile::exists(path(file)));
        EXPECT_TRUE(LiveCopies().isEmpty()) << LiveCopies().join(' ').toStdString();
        EXPECT_EQ(SeriesNames(charts.chart1), names1);
        EXPECT_EQ(SeriesNames(charts.chart4), names4);
        EXPECT_EQ(charts.chart1.series(0).count(), points);
    }
    EXPECT_EQ(dialogs->saveRequests.size(), 2u);
    EXPECT_EQ(dialogs->saveRequests.front().fileName, "Time Diagram.pdf");
}

TEST_F(TimedReport, CancellingTheFileNamePrintsNothingAndFreesTheReport) {
    dialogs->saveAnswers.push_back(std::nullopt);
    PrintTimeDiagrams(nullptr, charts.chart1, charts.chart4, charts.chart3);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(LiveCopies().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TimedReport, APrintFailureReachesTheErrorBoxAndLeavesNothingBehind) {
    const QString unwritable = path("no such folder/report.pdf");
    dialogs->saveAnswers.push_back(platform::FileChoice{unwritable, 1});
    EXPECT_THROW(PrintTimeDiagrams(nullptr, charts.chart1, charts.chart4, charts.chart3),
                 platform::EPrinterError);
    EXPECT_TRUE(LiveCopies().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // From a tool button the command guard shows the failure in the error box.
    QPushButton sbPrint("&Print");
    QObject::connect(&sbPrint, &QPushButton::clicked, platform::Guarded([&] {
        PrintTimeDiagrams(&sbPrint, charts.chart1, charts.chart4, charts.chart3);
    }));
    sbPrint.show();
    dialogs->saveAnswers.push_back(platform::FileChoice{unwritable, 1});
    QTest::mouseClick(&sbPrint, Qt::LeftButton);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "ZELT");
    EXPECT_TRUE(dialogs->messages[0].text.contains(unwritable))
        << dialogs->messages[0].text.toStdString();
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_TRUE(LiveCopies().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TimedReport, PreviewShowsTheReportUntilClosedThenFreesIt) {
    Var.ReportFormat = 1;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<TfrmNetScapePreview*>(widget);
            if (!window || !window->isVisible()) continue;
            shown = true;
            EXPECT_EQ(window->windowTitle(), "Time Diagram");
            QApplication::processEvents();  // the window takes its maximised size
            testing::KeepPicture(*window, "time-diagrams-preview.png");
            EXPECT_EQ(LiveCopies().size(), 5) << LiveCopies().join(' ').toStdString();
            // The hourglass is off while the user looks at the preview.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            window->btnClose->click();
        }
    });
    PreviewTimeDiagrams(charts.chart1, charts.chart4, charts.chart3);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(LiveCopies().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ChartSlide, TheChartTakesThePrintableAreaFromThePaintersOrigin) {
    // Landscape with 15 mm margins: the printable area is the paper less 30 mm each way (the
    // page layout works in whole points, so within a millimetre).
    for (const auto& [format, paper] :
         {std::pair{0, QSizeF(297, 210)}, std::pair{1, QSizeF(279.4, 215.9)}}) {
        const QRectF rect = SlideRect(DefaultSlidePage(format), 254);
        EXPECT_EQ(rect.topLeft(), QPointF(0, 0)) << format;
        EXPECT_NEAR(rect.width(), (paper.width() - 30) * 10, 10) << format;
        EXPECT_NEAR(rect.height(), (paper.height() - 30) * 10, 10) << format;
    }
}

// The bounds of what is not white on the first page of a PDF rendered at `dpi`.
QRect InkBounds(const QString& pdf, int dpi) {
    const QString prefix = pdf + "-page";
    testing::RunTool("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, prefix});
    const QImage page(prefix + ".png");
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST_F(TimedReport, TheSlideFillsThePrintableAreaOfThePdfExactly) {
    charts.chart1.setPanelColor(QColor(255, 255, 200));
    const QString pdf = path("slide-area.pdf");
    QPdfWriter writer(pdf);
    writer.setPageLayout(DefaultSlidePage(0));
    PaintChartSlide(writer, charts.chart1);
    testing::KeepFile(pdf);
    // At 72 dpi, A4 landscape is 842 x 595 pixels and 15 mm are 42.5 pixels.
    const QRect ink = InkBounds(pdf, 72);
    EXPECT_NEAR(ink.left(), 42.5, 1.5);
    EXPECT_NEAR(ink.top(), 42.5, 1.5);
    EXPECT_NEAR(ink.right() + 1, 842 - 42.5, 1.5);
    EXPECT_NEAR(ink.bottom() + 1, 595 - 42.5, 1.5);
}

TEST_F(TimedReport, SlidePreviewIsTitledWithTheDataFileOnALandscapePage) {
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    dialogs->execAnswers.push_back([&](QDialog& dialog) {
        auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
        title = preview.windowTitle();
        orientation = preview.printer()->pageLayout().orientation();
        return QDialog::Rejected;
    });
    PrintGraphAsSlide(nullptr, charts.chart1);
    EXPECT_EQ(dialogs->executedDialogs, std::vector<QString>{"ChartPreviewer1"});
    EXPECT_EQ(title, "Print Preview / Data File = Sample01.OUT");
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TimedReport, PrinterSetupChoosesThePrinterOfTheFollowingPrints) {
    QString confirm, testedName;
    dialogs->execAnswers.push_back([&](QDialog& dialog) {
        auto& setup = dynamic_cast<QPrintDialog&>(dialog);
        // A setup dialog confirms with OK, also once it is on the screen.
        setup.show();
        QApplication::processEvents();
        testing::KeepPicture(setup, "printer-setup.png");
        confirm = setup.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
        // The PDF file is named when a print goes to it: the setup shows no file name, and the
        // one it tests lies in a folder of its own (never a pipe that would make it wait).
        for (const char* name : {"lOutput", "filename", "fileBrowser"})
            EXPECT_FALSE(setup.findChild<QWidget*>(name)->isVisible()) << name;
        testedName = setup.findChild<QLineEdit*>("filename")->text();
        // OK as the user clicks it: the dialog tests its fields, then takes them.
        {
            const testing::ModalWatch modal;
            setup.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            EXPECT_FALSE(modal.seen()) << "the setup asked about its file name";
        }
        EXPECT_EQ(setup.result(), QDialog::Accepted);
        setup.hide();
        setup.printer()->setOutputFormat(QPrinter::PdfFormat);
        setup.printer()->setPageOrientation(QPageLayout::Portrait);
        return QDialog::Accepted;
    });
    PrinterSetup(nullptr);
    EXPECT_EQ(dialogs->executedDialogs, std::vector<QString>{"PrintSetupDialog"});
    EXPECT_EQ(confirm, "OK");
    EXPECT_TRUE(testedName.endsWith("/setup.pdf")) << testedName.toStdString();
    EXPECT_FALSE(QFileInfo(testedName).dir().exists());  // the folder went with the dialog
    EXPECT_EQ(platform::ProgramPrinter(), platform::kPdfTargetName);

    // The slide print takes the paper of the setup.
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    dialogs->execAnswers.push_back([&](QDialog& dialog) {
        orientation =
            dynamic_cast<QPrintPreviewDialog&>(dialog).printer()->pageLayout().orientation();
        return QDialog::Rejected;
    });
    PrintGraphAsSlide(nullptr, charts.chart1);
    EXPECT_EQ(orientation, QPageLayout::Portrait);

    // Reports start on the chosen printer while it is installed, else on the default.
    printers->list = {{"Office Laser", false}, {"Desk Inkjet", false}};
    printers->defaultIndex = 0;
    const auto layout = PrintForm1Click(charts.chart1, charts.chart4, charts.chart3, Var);
    platform::SetProgramPrinter("Desk Inkjet");
    EXPECT_EQ(platform::ReportPrinter(*layout).printerIndex(), 1);
    // Once it is removed, a print says so and goes to no other printer.
    platform::SetProgramPrinter("Gone Printer");
    EXPECT_EQ(platform::ReportPrinter(*layout).printerIndex(), 0);
    try {
        PrintTimeDiagrams(nullptr, charts.chart1, charts.chart4, charts.chart3);
        ADD_FAILURE() << "printed";
    } catch (const platform::EPrinterError& error) {
        EXPECT_TRUE(QString(error.what()).contains("\"Gone Printer\""));
    }
    EXPECT_TRUE(printers->jobs.empty());
    EXPECT_TRUE(dialogs->saveRequests.empty());
}

TEST_F(TimedReport, CancellingPrinterSetupKeepsThePrinter) {
    PrinterSetup(nullptr);  // the scripted dialog answers Cancel
    EXPECT_EQ(dialogs->executedDialogs, std::vector<QString>{"PrintSetupDialog"});
    EXPECT_TRUE(platform::ProgramPrinter().isEmpty());
}

}  // namespace
}  // namespace zelt
