// The table reports of the statistics windows run over several pages: each page carries the
// column headings over its rows.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "analysis/ui/AnalysisReports.h"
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
            auto layout = MakeReportLayout(c.layouts, paper, "Table");
            // 250 numbered rows: "row 1" .. "row 250".
            QStringList& rows = layout->memo("QRMemo1").lines;
            for (int row = 1; row <= 250; ++row) rows << QString("row %1").arg(row);
            platform::ReportPrinter printer(*layout);
            printer.prepare();
            platform::WriteReportPdf(printer, file);
            testing::KeepFile(file);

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

}  // namespace
}  // namespace zelt
