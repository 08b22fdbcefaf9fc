#include "common/PixelMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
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

}  // namespace
}  // namespace zelt
