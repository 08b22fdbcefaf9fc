/*
 * Checks the conversion between packed display-set integers and QColor in both directions. Plain
 * values keep red in the low byte and blue in the high byte, values carrying kSystemColorFlag are
 * looked up in the application palette, and invalid or unknown inputs fall back to fixed results.
 */
#include "platform/Colors.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPalette>

#include <vector>

namespace zelt::platform {
namespace {

TEST(Colors, RgbValuesRoundTrip) {
    struct Case {
        int32_t value;
        QColor color;
    };
    const std::vector<Case> cases = {
        {0x000000, QColor(0, 0, 0)},          {0x0000FF, QColor(255, 0, 0)},
        {0x00FF00, QColor(0, 255, 0)},        {0xFF0000, QColor(0, 0, 255)},
        {0x00FFFF, QColor(255, 255, 0)},      {0xF0CAA6, QColor(0xA6, 0xCA, 0xF0)},
        {0x123456, QColor(0x56, 0x34, 0x12)}, {0xFFFFFF, QColor(255, 255, 255)},
    };
    // Each case is checked three ways, so a failure shows whether reading, writing or the round
    // trip broke, and SCOPED_TRACE prints the packed value beside it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ColorFromDisplaySet(c.value), c.color);
        EXPECT_EQ(DisplaySetFromColor(c.color), c.value);
        EXPECT_EQ(DisplaySetFromColor(ColorFromDisplaySet(c.value)), c.value);
    }
}

TEST(Colors, SystemColoursComeFromThePalette) {
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(ColorFromDisplaySet(clBtnFace), palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(ColorFromDisplaySet(clWindow), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(ColorFromDisplaySet(clWindowText), palette.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(ColorFromDisplaySet(clHighlight),
              palette.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(ColorFromDisplaySet(clMenuBar), palette.color(QPalette::Active, QPalette::Window));
    // A flagged index with no palette role, and the all-ones value, both give mid grey instead of
    // failing.
    const QColor neutral(192, 192, 192);
    EXPECT_EQ(ColorFromDisplaySet(kSystemColorFlag | 25), neutral);
    EXPECT_EQ(ColorFromDisplaySet(kSystemColorFlag | 200), neutral);
    EXPECT_EQ(ColorFromDisplaySet(static_cast<int32_t>(0xFFFFFFFFu)), neutral);
}

TEST(Colors, ConversionToDisplaySets) {
    // An invalid colour packs to 0 and alpha is dropped; an HSV colour is converted first, so hue
    // 240 packs as pure blue, 0xFF0000.
    EXPECT_EQ(DisplaySetFromColor(QColor()), 0);
    EXPECT_EQ(DisplaySetFromColor(QColor(255, 0, 0, 10)), 0x0000FF);
    EXPECT_EQ(DisplaySetFromColor(QColor::fromHsv(240, 255, 255)), 0xFF0000);
    // Bits above the colour are not part of it.
    EXPECT_EQ(ColorFromDisplaySet(0x020000FF), QColor(255, 0, 0));
}

}  // namespace
}  // namespace zelt::platform
