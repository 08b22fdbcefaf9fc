#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "gui_support/PaintedPage.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPrinter.h"

namespace zelt::platform {
namespace {

using testing::At;
using testing::PaintFirstPage;

TEST(ReportPainter, ItemsLandAtTheirMillimetresOnThePaper) {
    ReportLayout layout(PaperSize::Letter, PaperOrientation::Landscape);
    layout.margins = {20, 15, 15, 10};
    ReportBand& header = layout.addBand(BandKind::PageHeader, 20);
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    auto& picture = header.add<ReportImage>("QRImage1", {10, 5, 20, 10});
    picture.image = red;
    picture.stretch = true;
    ReportBand& footer = layout.addBand(BandKind::PageFooter, 12);
    auto& box = footer.add<ReportShape>("QRShape1", {0, 2, 30, 6});
    box.fill = Qt::blue;
    box.penColor = Qt::blue;
    ReportBand& detail = layout.addBand(BandKind::Detail, 40);
    auto& line = detail.add<ReportShape>("QRShape2", {0, 10, 100, 2});
    line.shape = ShapeKind::HorizontalLine;
    line.penWidthMm = 1.0;

    const QImage page = PaintFirstPage(layout);
    // Header at the top margin, items from the left margin.
    EXPECT_EQ(At(page, 20 + 20, 15 + 10), QColor(Qt::red));
    EXPECT_EQ(At(page, 20 + 5, 15 + 10), QColor(Qt::white));
    // The footer ends at the bottom margin: 215.9 - 10 - 12 = 193.9 mm is its top.
    EXPECT_EQ(At(page, 20 + 15, 193.9 + 5), QColor(Qt::blue));
    EXPECT_EQ(At(page, 20 + 15, 193.9 + 0.5), QColor(Qt::white));
    // The detail band follows the header; its line runs through the middle of its rectangle.
    EXPECT_LT(At(page, 20 + 50, 15 + 20 + 11).lightness(), 40);
    EXPECT_EQ(At(page, 20 + 50, 15 + 20 + 9), QColor(Qt::white));
}

}  // namespace
}  // namespace zelt::platform
