// The table reports of the statistics windows run over several pages: each page carries the
// column headings over its rows.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "analysis/ui/AnalysisReports.h"
#include "common/ui/ReportHeaderLayout.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "platform/Report.h"
#include "statistics/ui/SegStatReportLayout.h"
#include "statistics/ui/TrendReportLayout.h"

namespace zelt {
namespace {

// The text of page `page` (1-based) of a PDF, laid out as printed.
QString PageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return testing::RunTool("pdftotext", {"-layout", "-f", number, "-l", number, pdf, "-"});
}

// A table report of `rowCount` rows "row 1" .. printed into `file`.
void PrintTable(const ReportLayoutPair& layouts, ReportPaper paper, int rowCount,
                const QString& file) {
    auto layout = MakeReportLayout(layouts, paper, "Table");
    QStringList& rows = layout->memo("QRMemo1").lines;
    for (int row = 1; row <= rowCount; ++row) rows << QString("row %1").arg(row);
    platform::ReportPrinter printer(*layout);
    printer.prepare();
    platform::WriteReportPdf(printer, file);
    testing::KeepFile(file);
}

TEST(TableReportPages, EveryPageOfATableCarriesItsColumnHeadings) {
    struct Case {
        const char* file;
        const ReportLayoutPair& layouts;
        QStringList headings;
    };
    const std::vector<Case> cases = {
        {"segment-table",
         SegmentTableLayouts(),
         {"No.", "Time", "Mean", "Std. Dev.", "Std. Err.", "95 % Conf. I.", "99 % Conf. I."}},
        {"trend-table", TrendTableLayouts(), {"from", "to", "Coef. A", "Coef. B", "R", "SEE"}},
    };
    QTemporaryDir dir;
    testing::FakePrintSystemGuard printers;
    for (const Case& c : cases)
        for (const ReportPaper paper : {ReportPaper::A4, ReportPaper::Letter}) {
            const QString file = dir.filePath(
                QString("%1-%2.pdf").arg(c.file, paper == ReportPaper::A4 ? "a4" : "letter"));
            SCOPED_TRACE(file.toStdString());
            PrintTable(c.layouts, paper, 250, file);

            const int pages = testing::PdfPageCount(file);
            ASSERT_GE(pages, 3);
            int printedRows = 0;
            for (int page = 1; page <= pages; ++page) {
                SCOPED_TRACE(page);
                const QStringList lines = PageText(file, page).split('\n');
                const qsizetype headingLine = lines.indexOf(QRegularExpression(
                    ".*" + QRegularExpression::escape(c.headings.last()) + ".*"));
                ASSERT_GE(headingLine, 0);
                for (const QString& heading : c.headings)
                    EXPECT_TRUE(lines.at(headingLine).contains(heading)) << heading.toStdString();
                const qsizetype firstRow = lines.indexOf(QRegularExpression(R"(\s*row \d+\s*)"));
                EXPECT_GT(firstRow, headingLine);
                printedRows +=
                    static_cast<int>(lines.filter(QRegularExpression(R"(^\s*row \d+\s*$)")).size());
            }
            EXPECT_EQ(printedRows, 250);
        }
}

// The rows a page of the table holds: the paper less the margins, the page header and footer
// and the headings repeated on every page, in lines of the table's font.
int RowsPerPage(const ReportLayoutPair& layouts, ReportPaper paper) {
    const auto layout = MakeReportLayout(layouts, paper, "Table");
    double headings = 0;
    for (const auto& band : layout->bands())
        if (band->kind() == platform::BandKind::ColumnHeader) headings = band->height;
    const double room = layout->paperSizeMm().height() - layout->margins.top -
                        layout->margins.bottom - kReportHeaderHeight - kReportFooterHeight -
                        headings;
    return static_cast<int>(room / platform::LineHeightMm(layout->memo("QRMemo1").font) + 1e-9);
}

// A table whose rows just fill a page, or run a row or two over: the first page holds as many
// rows as its room below the headings takes, the second page the rest under its own headings,
// and no row is lost or printed twice.
TEST(TableReportPages, RowsAroundAPageEndFillTheFirstPageAndContinueOnTheNext) {
    struct Case {
        const char* file;
        const ReportLayoutPair& layouts;
        const char* heading;  // the last column heading
    };
    const std::vector<Case> cases = {{"segment-table", SegmentTableLayouts(), "99 % Conf. I."},
                                     {"trend-table", TrendTableLayouts(), "SEE"}};
    QTemporaryDir dir;
    testing::FakePrintSystemGuard printers;
    for (const Case& c : cases)
        for (const ReportPaper paper : {ReportPaper::A4, ReportPaper::Letter}) {
            const int perPage = RowsPerPage(c.layouts, paper);
            for (int rowCount = perPage - 2; rowCount <= perPage + 2; ++rowCount) {
                const QString file =
                    dir.filePath(QString("%1-%2-%3.pdf")
                                     .arg(c.file)
                                     .arg(rowCount)
                                     .arg(paper == ReportPaper::A4 ? "a4" : "letter"));
                SCOPED_TRACE(file.toStdString());
                PrintTable(c.layouts, paper, rowCount, file);
                const int pages = rowCount <= perPage ? 1 : 2;
                ASSERT_EQ(testing::PdfPageCount(file), pages);
                int next = 1;
                for (int page = 1; page <= pages; ++page) {
                    SCOPED_TRACE(page);
                    const QStringList lines = PageText(file, page).split('\n');
                    const qsizetype headingLine = lines.indexOf(
                        QRegularExpression(".*" + QRegularExpression::escape(c.heading) + ".*"));
                    EXPECT_GE(headingLine, 0);
                    const QStringList rows = lines.filter(QRegularExpression(R"(^\s*row \d+\s*$)"));
                    EXPECT_GT(lines.indexOf(QRegularExpression(R"(\s*row \d+\s*)")), headingLine);
                    const int expected =
                        page == 1 ? std::min(rowCount, perPage) : rowCount - perPage;
                    ASSERT_EQ(rows.size(), expected);
                    for (const QString& row : rows)
                        EXPECT_EQ(row.trimmed(), QString("row %1").arg(next++));
                }
                EXPECT_EQ(next, rowCount + 1);
            }
        }
}

}  // namespace
}  // namespace zelt
