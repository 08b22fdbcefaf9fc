// The value label that breaks a long text onto more lines between words only: the lines it
// makes for a width, its sizes, and that the lines it paints stand one under the other.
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

QImage Painted(WrappingLabel& label) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.render(&image);
    return image;
}

// Widths in digits; a number is never broken, however narrow the label (it was: "29.95" on one
// line and "5" on the next read as a value of its own).
TEST(WrappingLabel, BreaksBetweenWordsAndNeverInsideOne) {
    struct Case {
        const char* text;
        int digits;
        QStringList lines;
    };
    const Case cases[] = {
        {"29.955", 3, {"29.955"}},
        {kLongNumber, 8, {kLongNumber}},
        {"5160.336 cursor", 4, {"5160.336", "cursor"}},
        {"12 345 6789", 6, {"12 345", "6789"}},
        {"12 345 6789", 12, {"12 345 6789"}},
        {"", 4, {""}},
    };
    WrappingLabel label;
    const QFontMetrics metrics = label.fontMetrics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label.setText(c.text);
        const int width = c.digits * metrics.horizontalAdvance(QLatin1Char('0'));
        EXPECT_EQ(label.Lines(width), c.lines);
        EXPECT_EQ(label.heightForWidth(width), static_cast<int>(c.lines.size()) * metrics.height());
    }
}

// One line of the whole text as its wish, its widest word as its least width: a layout gives it
// room for every number whole, and a panel too narrow for that scrolls.
TEST(WrappingLabel, AsksForItsWidestWordAsItsLeastWidth) {
    WrappingLabel label;
    const QFontMetrics metrics = label.fontMetrics();
    label.setText(kLongNumber);
    EXPECT_EQ(label.sizeHint().width(), metrics.horizontalAdvance(kLongNumber));
    EXPECT_EQ(label.minimumSizeHint().width(), metrics.horizontalAdvance(kLongNumber));
    EXPECT_EQ(label.heightForWidth(metrics.horizontalAdvance("00")), metrics.height());
    label.setText("SD1 abs. 1234567.5");
    EXPECT_EQ(label.minimumSizeHint().width(), metrics.horizontalAdvance("1234567.5"));
}

// Every line lands in a row of its own: each band of one line's height holds ink, and the lines
// carry different parts of the text (the last, short one ends well left of the first). The
// lines follow the label's alignment.
TEST(WrappingLabel, PaintsEachLineInARowOfItsOwn) {
    for (const Qt::Alignment alignment :
         {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        WrappingLabel label;
        label.setText("12345678 12345678 12345678 45");
        label.setAlignment(alignment);
        const QFontMetrics metrics = label.fontMetrics();
        const int lineHeight = metrics.height();
        const int width = metrics.horizontalAdvance("00000000");
        label.resize(width, label.heightForWidth(width));
        ASSERT_EQ(label.height() / lineHeight, 4);
        const auto rows = InkPerRow(Painted(label));
        std::vector<std::pair<int, int>> bands;  // ink extent of each line's band
        for (int line = 0; line < 4; ++line) {
            std::pair<int, int> band{-1, -1};
            for (int y = line * lineHeight; y < (line + 1) * lineHeight; ++y) {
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
