#include "common/PixelMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zelt {
namespace {

TEST(PixelMarks, LastMarkOfEachPixelInDrawingOrder) {
    struct Case {
        const char* name;
        std::vector<PixelPosition> marks;
        PixelArea area;
        std::vector<std::size_t> expected;
    };
    const PixelArea area{0, 0, 10, 10};
    const std::vector<Case> cases = {
        {"none", {}, area, {}},
        {"one", {{3, 4}}, area, {0}},
        {"all distinct keep their order", {{5, 5}, {1, 1}, {9, 0}}, area, {0, 1, 2}},
        // The repeat drawn last covers the first and whatever lay between on that pixel.
        {"repeat after another", {{2, 2}, {3, 2}, {2, 2}}, area, {1, 2}},
        {"runs of repeats", {{1, 1}, {1, 1}, {1, 1}, {4, 4}, {4, 4}}, area, {2, 4}},
        {"interleaved", {{1, 0}, {2, 0}, {1, 0}, {3, 0}, {2, 0}}, area, {2, 3, 4}},
        {"x and y are not swapped", {{1, 2}, {2, 1}}, area, {0, 1}},
        // Outside the area nothing is drawn; its edges are inside.
        {"edges and outside", {{0, 0}, {9, 9}, {-1, 5}, {10, 5}, {5, -1}, {5, 10}}, area, {0, 1}},
        {"area not at the origin",
         {{-5, 20}, {-6, 20}, {4, 29}, {5, 29}},
         {-5, 20, 10, 10},
         {0, 2}},
        {"empty area", {{0, 0}}, {0, 0, 0, 10}, {}},
        {"extreme coordinates", {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}}, area, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LastMarkPerPixel(c.marks, c.area), c.expected);
    }
}

TEST(PixelMarks, EveryPixelOfADenseCloudDrawnOnce) {
    // 20,000 marks on a 7 x 5 patch: each pixel once, and the mark kept is its last one.
    std::vector<PixelPosition> marks;
    for (int k = 0; k < 20000; ++k) marks.push_back({100 + k % 7, 50 + (k / 7) % 5});
    const auto drawn = LastMarkPerPixel(marks, {0, 0, 400, 300});
    std::map<std::pair<int, int>, std::size_t> last;
    for (std::size_t k = 0; k < marks.size(); ++k) last[{marks[k].x, marks[k].y}] = k;
    ASSERT_EQ(drawn.size(), last.size());
    for (std::size_t k : drawn) EXPECT_EQ((last[{marks[k].x, marks[k].y}]), k);
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
}

// Premultiplied ARGB pixels by letter, for pictures written row by row as strings.
std::uint32_t PixelOf(char letter) {
    switch (letter) {
        case 'B':
            return 0xff0000ffu;  // opaque blue, the background
        case 'G':
            return 0xff00ff00u;  // opaque green
        case 'r':
            return 0x80400000u;  // red, half transparent
        // What the raster painter makes of r over the pixel below (QPainter's own values).
        case 'b':
            return 0xff40007fu;  // r over B
        case 'g':
            return 0xff407f00u;  // r over G
        case 'R':
            return 0xc0600000u;  // r over r
        default:
            return 0;  // transparent
    }
}

// The pixels as hexadecimal values, row by row, for readable failures.
std::vector<std::string> Rows(const std::vector<std::uint32_t>& pixels, std::size_t width) {
    std::vector<std::string> rows;
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        if (k % width == 0) rows.emplace_back();
        char text[10];
        std::snprintf(text, sizeof text, " %08x", pixels[k]);
        rows.back() += text;
    }
    return rows;
}

std::vector<std::uint32_t> PixelsOf(const std::vector<std::string>& rows) {
    std::vector<std::uint32_t> pixels;
    for (const std::string& row : rows)
        for (char letter : row) pixels.push_back(PixelOf(letter));
    return pixels;
}

TEST(PixelMarks, StampsEachMarkOverWhatIsThereAndLeavesOutWhatFallsBeyond) {
    // A plus of opaque green with half-transparent red above and below it and transparent
    // corners.
    const std::vector<std::uint32_t> mark = PixelsOf({".r.", "GGG", ".r."});
    struct Case {
        const char* name;
        std::vector<PixelPosition> corners;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"none", {}, {"BBBBB", "BBBBB", "BBBBB", "BBBBB"}},
        {"one inside", {{1, 0}}, {"BBbBB", "BGGGB", "BBbBB", "BBBBB"}},
        // The opaque pixels of the later mark cover the earlier, its half-transparent ones
        // blend over them.
        {"later over earlier", {{0, 0}, {1, 1}}, {"BbBBB", "GGgBB", "BGGGB", "BBbBB"}},
        {"earlier under later", {{1, 1}, {0, 0}}, {"BbBBB", "GGGBB", "BgGGB", "BBbBB"}},
        {"cut at every edge",
         {{-1, -1}, {3, -1}, {-1, 2}, {3, 2}},
         {"GGBGG", "bBBBb", "bBBBb", "GGBGG"}},
        {"wholly beyond",
         {{-3, 0}, {5, 0}, {0, -3}, {0, 4}, {INT_MIN, INT_MIN}, {INT_MAX, 0}},
         {"BBBBB", "BBBBB", "BBBBB", "BBBBB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> picture(5 * 4, PixelOf('B'));
        StampMarks({picture, 5, 4}, {mark, 3}, c.corners);
        EXPECT_EQ(Rows(picture, 5), Rows(PixelsOf(c.expected), 5));
    }
}

TEST(PixelMarks, OnATransparentPictureMarksKeepTheirValuesAndBlendWithEachOther) {
    // What a chart stamps its marks into before that picture goes onto the plot.
    const std::vector<std::uint32_t> mark = PixelsOf({".r.", "GGG", ".r."});
    std::vector<std::uint32_t> picture(3 * 4, 0);
    StampMarks({picture, 3, 4}, {mark, 3}, std::vector<PixelPosition>{{0, 0}, {0, 2}});
    EXPECT_EQ(Rows(picture, 3), Rows(PixelsOf({".r.", "GGG", ".R.", "GGG"}), 3));
}

}  // namespace
}  // namespace zelt
