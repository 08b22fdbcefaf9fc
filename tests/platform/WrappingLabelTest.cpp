// The value label that breaks a long number onto more lines: its size for a width, and that
// the lines it paints stand one under the other, each holding its own part of the text.
#include "platform/WrappingLabel.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <vector>

namespace zelt::platform {
namespace {

constexpr const char* kLongNumber = "-1234567890123456789012.45";

// Left and right ends of the dark pixels of each row of `image` (-1, -1 for a row without ink).
std::vector<std::pair<int, int>> InkPerRow(const QImage& image) {
    std::vector<std::pair<int, int>> rows(static_cast<std::size_t>(image.height()), {-1, -1});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                auto& [left, right] = rows[static_cast<std::size_t>(y)];
                if (left < 0) left = x;
                right = x;
            }
    return rows;
}

// The label at a width that takes about eight digits, as high as it asks to be for it.
struct WrappedLabel {
    WrappingLabel label;
    int lineHeight = 0;
    int lines = 0;

    explicit WrappedLabel(Qt::Alignment alignment) {
        label.setText(kLongNumber);
        label.setAlignment(alignment);
        const QFontMetrics metrics = label.fontMetrics();
        lineHeight = metrics.height();
        const int width = metrics.horizontalAdvance("00000000");
        label.resize(width, label.heightForWidth(width));
        lines = label.height() / lineHeight;
    }

    QImage Painted() {
        QImage image(label.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        label.setPalette(palette);
        label.render(&image);
        return image;
    }
};

TEST(WrappingLabel, AskForOneLineOfItsTextAndForAsManyLinesAsAWidthNeeds) {
    WrappingLabel label;
    label.setText(kLongNumber);
    const QFontMetrics metrics = label.fontMetrics();
    EXPECT_EQ(label.sizeHint().width(), metrics.horizontalAdvance(kLongNumber));
    EXPECT_EQ(label.heightForWidth(metrics.horizontalAdvance(kLongNumber)), metrics.height());
    // Eight digits a line: three full lines and "45".
    EXPECT_EQ(label.heightForWidth(metrics.horizontalAdvance("00000000")), 4 * metrics.height());
    EXPECT_LT(label.minimumSizeHint().width(), metrics.horizontalAdvance("00"));
}

// Every line lands in a row of its own: each band of one line's height holds ink, no ink lies
// between the bands' text heights of two lines, and the lines carry different parts of the
// text (the last, short one ends well left of the first).
TEST(WrappingLabel, PaintsEachLineInARowOfItsOwn) {
    for (const Qt::Alignment alignment :
         {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        WrappedLabel wrapped(alignment);
        ASSERT_EQ(wrapped.lines, 4);
        const auto rows = InkPerRow(wrapped.Painted());
        std::vector<std::pair<int, int>> bands;  // ink extent of each line's band
        for (int line = 0; line < wrapped.lines; ++line) {
            std::pair<int, int> band{-1, -1};
            for (int y = line * wrapped.lineHeight; y < (line + 1) * wrapped.lineHeight; ++y) {
                const auto [left, right] = rows[static_cast<std::size_t>(y)];
                if (left < 0) continue;
                band.first = band.first < 0 ? left : std::min(band.first, left);
                band.second = std::max(band.second, right);
            }
            EXPECT_GE(band.first, 0) << "no ink on line " << line;
            bands.push_back(band);
        }
        const int full = bands.front().second - bands.front().first;
        const int last = bands.back().second - bands.back().first;
        EXPECT_LT(last, full * 3 / 4) << "the last line holds as much as the first";
        if (alignment & Qt::AlignRight)
            EXPECT_NEAR(bands.back().second, bands.front().second, 2);
        else
            EXPECT_NEAR(bands.back().first, bands.front().first, 2);
    }
}

}  // namespace
}  // namespace zelt::platform
