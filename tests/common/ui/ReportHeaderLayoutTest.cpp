// The shared report header on every paper: the title and the file name never run into each
// other or past the page margin.
#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <string>

#include "common/ui/ReportHeaderLayout.h"
#include "gui_support/PaintedPage.h"

namespace zelt {
namespace {

using platform::PaperOrientation;
using platform::PaperSize;
using platform::ReportLayout;

struct InkSpan {
    double left, right;  // mm from the paper's left edge
};

// The horizontal extent of everything not white between two heights on the page.
std::optional<InkSpan> InkBetween(const QImage& page, double topMm, double bottomMm) {
    std::optional<InkSpan> span;
    for (int y = testing::PaintedPixels(topMm); y < testing::PaintedPixels(bottomMm); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y) == QColor(Qt::white)) continue;
            const double mm = testing::PaintedMm(x);
            if (!span) span = InkSpan{mm, mm};
            span->left = std::min(span->left, mm);
            span->right = std::max(span->right, mm);
        }
    return span;
}

// The header alone with only the title or only the file name filled in, painted.
QImage HeaderWith(PaperSize paper, PaperOrientation orientation, const QString& title,
                  const QString& file) {
    ReportLayout layout(paper, orientation);
    AddReportHeader(layout);
    layout.label("QRLabel1").text = title;
    layout.label("QRLabel2").text = file;
    return testing::PaintFirstPage(layout);
}

TEST(ReportHeader, TitleAndFileNameStayApartInsideTheMarginsOnEveryPaper) {
    const QString title = "Autoregressive Spectrum";
    const struct {
        PaperSize paper;
        PaperOrientation orientation;
    } papers[] = {{PaperSize::A4, PaperOrientation::Portrait},
                  {PaperSize::A4, PaperOrientation::Landscape},
                  {PaperSize::Letter, PaperOrientation::Portrait},
                  {PaperSize::Letter, PaperOrientation::Landscape}};
    for (const auto& [paper, orientation] : papers)
        for (const QString file : {"SAMPLE5MINCOMMA.OUT", "PATIENT_0042_NIGHT_RECORDING_2.OUT"}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(paper)) + "/" +
                         std::to_string(static_cast<int>(orientation)) + " " + file.toStdString());
            const ReportLayout layout(paper, orientation);
            const double top = layout.margins.top;
            const double right = layout.paperSizeMm().width() - layout.margins.right;
            // Between the program lines and the rules under the title.
            const auto titleInk =
                InkBetween(HeaderWith(paper, orientation, title, {}), top + 8.5, top + 20);
            const auto fileInk =
                InkBetween(HeaderWith(paper, orientation, {}, file), top + 8.5, top + 20);
            ASSERT_TRUE(titleInk && fileInk);
            EXPECT_LT(titleInk->right + 2, fileInk->left);
            EXPECT_LE(fileInk->right, right + 0.3);
            EXPECT_GE(titleInk->left, layout.margins.left + 32);
        }
}

}  // namespace
}  // namespace zelt
