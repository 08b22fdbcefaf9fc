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
#include "platform/ReportTextMetrics.h"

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

const QChar kEllipsis(0x2026);

// Whether a row break at `at`, inside a word of `text`, is one the rows may make: the word alone
// is wider than a row.
bool WordWiderThanRow(const QString& text, qsizetype at, const platform::ReportMemo& fields) {
    const qsizetype start = at > 0 ? text.lastIndexOf(' ', at - 1) + 1 : 0;
    qsizetype end = text.indexOf(' ', at);
    if (end < 0) end = text.size();
    return platform::TextWidthMm(text.mid(start, end - start), fields.font.toQFont()) >
           fields.geometry.width();
}

// Reads the patient box back as a reader of the paper would, field by field: every caption
// beside its field's first row, every row continuing its field's text exactly where the row
// before stopped, broken between words (inside a word only when the word is wider than a row),
// and a field shown in part ending in an ellipsis. Returns the (1-based) fields marked cut.
std::vector<int> ReadPatientBox(const platform::ReportLayout& layout, const QStringList& record) {
    const platform::ReportMemo& fields = layout.memo("QRMemo2");
    const QStringList& rows = fields.lines;
    const QStringList& captions = layout.memo("QRMemo1").lines;
    std::vector<int> cut;
    qsizetype row = 0;
    for (int field = 1; field <= 12; ++field) {
        SCOPED_TRACE("field " + std::to_string(field));
        const QString& text = record[field - 1];
        const QString caption = CaptionOf(field);
        if (text.isEmpty()) {
            // An empty field keeps its caption's row; a blank note line may give its row away.
            if (!caption.isEmpty() || (row < rows.size() && rows[row].isEmpty())) {
                EXPECT_EQ(captions.value(row), caption);
                EXPECT_EQ(rows.value(row), "");
                ++row;
            }
            continue;
        }
        EXPECT_EQ(captions.value(row), caption) << "row " << row;
        qsizetype at = 0;
        int taken = 0;
        bool marked = false;
        while (row < rows.size() && !marked) {
            if (taken > 0 && !captions.value(row).isEmpty()) break;
            QString shown = rows[row];
            marked = shown.endsWith(kEllipsis);
            if (marked) shown.chop(1);
            qsizetype from = at;
            while (from < text.size() && text[from] == ' ') ++from;
            if (shown.isEmpty() || !text.mid(from).startsWith(shown)) {
                EXPECT_GT(taken, 0)
                    << "the first row does not start the field: " << rows[row].toStdString();
                marked = false;
                break;
            }
            if (taken > 0 && from == at)
                EXPECT_TRUE(WordWiderThanRow(text, at, fields))
                    << "broken inside a word: " << rows[row - 1].toStdString() << " | "
                    << rows[row].toStdString();
            at = from + shown.size();
            ++taken;
            ++row;
        }
        if (marked) {
            cut.push_back(field);
            EXPECT_LT(at, text.size()) << "an ellipsis after the whole field";
        } else {
            EXPECT_EQ(at, text.size()) << "cut without a mark: " << text.mid(at).toStdString();
        }
    }
    EXPECT_EQ(row, rows.size()) << "rows that belong to no field";
    EXPECT_EQ(rows.join("").count(kEllipsis), static_cast<qsizetype>(cut.size()));
    return cut;
}

// Distinct words, `length` characters in all.
QString Words(const QString& start, int length) {
    QString text = start;
    for (int word = 0; text.size() < length; ++word)
        text += QString(" Word%1x").arg(word, 3, 10, QChar('0'));
    text.truncate(length);
    if (text.endsWith(' ')) text.back() = 'z';
    return text;
}

// A record whose note takes two lines: two rows of the box are free.
QStringList TwoLineNote() {
    QStringList record = kPatient;
    record[10] = record[11] = QString();
    return record;
}

const QString kLongName =
    "Alexandra Bartholomea Constantina Dorothea Evangelina Florentina Georgiana Henrietta "
    "Isabella Josephina Katharina Leopoldina Magdalena Nathalia Octavia Philippa Quirina "
    "Rosalinda Seraphina Theodora Valentina Wilhelmina";

struct PatientCase {
    std::string name;
    QStringList record;
    std::vector<int> cut;  // the fields shown in part, 1-based
    bool pdf = false;      // also printed and read back from the PDF
};

std::vector<PatientCase> PatientCases() {
    const QString note =
        "Resting supine for ten minutes after a tilt of seventy degrees, then "
        "standing; felt dizzy at 14 min.";
    std::vector<PatientCase> cases;
    const auto with = [](QStringList record, int field, const QString& text) {
        record[field - 1] = text;
        return record;
    };
    cases.push_back({"short fields", kPatient, {}});
    cases.push_back({"a 221-character name", with(TwoLineNote(), 1, kLongName), {1}, true});
    for (int field = 1; field <= 12; ++field)
        cases.push_back({"a long field " + std::to_string(field),
                         with(TwoLineNote(), field, Words(QString("Long%1").arg(field), 221)),
                         {field}});
    QStringList allLong;
    for (int field = 1; field <= 12; ++field)
        allLong << Words(QString("Field%1 long").arg(field), 160);
    cases.push_back({"every field long", allLong, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true});
    cases.push_back(
        {"two long fields share the free rows",
         with(with(with(TwoLineNote(), 10, QString()), 1, kLongName), 9, Words("Note long", 160)),
         {1, 9}});
    cases.push_back(
        {"a little too long, printed smaller",
         with(TwoLineNote(), 1, "Maria Theresia Walburga Amalia von Habsburg-Lothringen"),
         {},
         true});
    cases.push_back({"a long name on two rows",
                     with(TwoLineNote(), 1,
                          "Maria Theresia Walburga Amalia Christina von Hohenzollern-Sigmaringen"),
                     {},
                     true});
    cases.push_back({"a 100-character note", with(with(kPatient, 10, ""), 9, note), {}, true});
    cases.push_back({"a blank note line gives way",
                     with(kPatient, 12,
                          "end of a note that needs more than one row of the box, even when it is "
                          "printed smaller"),
                     {}});
    cases.push_back(
        {"far too long",
         with(TwoLineNote(), 1, QString("Bartholomew Alexander ").repeated(12) + "Endname"),
         {1},
         true});
    cases.push_back(
        {"a word longer than the row", with(TwoLineNote(), 1, QString(200, 'W') + "Z"), {1}, true});
    cases.push_back({"a long word after short ones",
                     with(TwoLineNote(), 1, "Dr. " + QString(40, 'W') + " Z"),
                     {}});
    return cases;
}

// A patient record field too long for its row (a long name or note from the record file) is
// printed smaller, never under 6 pt; when that is not enough it continues on the rows below,
// broken between words, the captions after it moving down with it. No field is ever lost:
// every caption prints with its field's first row, the free rows go to the long fields, and an
// ellipsis stands after exactly the fields that did not fit. The rows are laid out in
// millimetres: the preview at any zoom and the printer draw the same characters in the same
// sizes, and nothing reaches the file box.
TEST_F(TimedReport, EveryPatientFieldShowsAndOnlyCutFieldsAreMarked) {
    for (const testing::ReportPaperCase& paper : testing::BothReportPapers("long-field", false)) {
        Var.ReportFormat = paper.reportFormat;
        const QImage beside = RightOfPatientFields(
            *PrintForm1Click(charts.chart1, charts.chart4, charts.chart3, Var));
        for (const PatientCase& c : PatientCases()) {
            SCOPED_TRACE(paper.file.toStdString() + ": " + c.name);
            for (size_t field = 1; field <= 12; ++field)
                Var.PatientRecord[field] = platform::ToStd(c.record[static_cast<int>(field) - 1]);
            const auto layout = PrintForm1Click(charts.chart1, charts.chart4, charts.chart3, Var);
            const platform::ReportMemo& fields = layout->memo("QRMemo2");
            const QStringList& rows = fields.lines;
            const int rowsInBox =
                static_cast<int>(fields.geometry.height() / LineHeightMm(fields.font));
            ASSERT_EQ(rowsInBox, 12);
            EXPECT_LE(rows.size(), rowsInBox);
            EXPECT_EQ(LineHeightMm(layout->memo("QRMemo1").font),
                      LineHeightMm(fields.font));  // captions stay beside
            EXPECT_EQ(ReadPatientBox(*layout, c.record), c.cut);
            // Rows are only left free when nothing was cut.
            if (!c.cut.empty()) EXPECT_EQ(rows.size(), rowsInBox);
            if (c.name == "short fields") EXPECT_EQ(rows, kPatient);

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
        }
    }
}

// On paper: each caption on the line of its field's first row, every row printed, and as many
// ellipses as fields cut.
TEST_F(TimedReport, PrintedPatientBoxShowsEveryFieldOnBothPapers) {
    for (const testing::ReportPaperCase& paper : testing::BothReportPapers("patient", false))
        for (const PatientCase& c : PatientCases()) {
            if (!c.pdf) continue;
            SCOPED_TRACE(paper.file.toStdString() + ": " + c.name);
            Var.ReportFormat = paper.reportFormat;
            for (size_t field = 1; field <= 12; ++field)
                Var.PatientRecord[field] = platform::ToStd(c.record[static_cast<int>(field) - 1]);
            const auto layout = PrintForm1Click(charts.chart1, charts.chart4, charts.chart3, Var);
            const QStringList& rows = layout->memo("QRMemo2").lines;
            const QString file =
                QString::fromStdString(c.name).replace(' ', '-') + "-" + paper.file;
            printTo(file);
            const QStringList lines = testing::PdfText(path(file), true).split('\n');
            const QString flat = testing::PdfText(path(file)).simplified();
            for (const QString& row : rows) EXPECT_TRUE(flat.contains(row)) << row.toStdString();
            EXPECT_EQ(flat.count(kEllipsis), static_cast<qsizetype>(c.cut.size()));
            for (int field = 1; field <= 9; ++field) {
                SCOPED_TRACE(field);
                QString first = c.record[field - 1].section(' ', 0, 0);
                if (first.size() > 12) first.truncate(12);
                const QString caption = CaptionOf(field);
                EXPECT_FALSE(lines.filter(caption).filter(first).isEmpty())
                    << caption.toStdString() << " beside " << first.toStdString();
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
