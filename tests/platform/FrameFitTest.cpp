#include "platform/FrameFit.h"

#include <gtest/gtest.h>

namespace zelt::platform {
namespace {

// A frame of a 1 px border and a 24 px title bar on a 1024 x 600 screen; in one case a panel
// takes the top 30 px of the screen.
TEST(FrameFit, AFrameLargerThanTheFreeAreaShrinksAndMovesInsideItOthersStay) {
    const QMargins border(1, 24, 1, 1);
    const QRect screen(0, 0, 1024, 600);
    const QRect belowPanel(0, 30, 1024, 570);
    struct Case {
        const char* what;
        QRect frame, area, fitted;
    };
    const Case cases[] = {
        {"fits", {10, 20, 800, 500}, screen, {10, 20, 800, 500}},
        {"fits in size, partly off the screen", {500, 300, 800, 500}, screen, {500, 300, 800, 500}},
        {"inside 1024 x 600, frame 1026 x 625", {0, 0, 1026, 625}, screen, {0, 0, 1024, 600}},
        {"too tall only", {100, 50, 700, 625}, screen, {100, 0, 700, 600}},
        {"too wide only, off the right", {600, 10, 1100, 400}, screen, {0, 10, 1024, 400}},
        {"too tall under a panel", {0, 0, 800, 600}, belowPanel, {0, 30, 800, 570}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameFittedInto(c.frame, border, c.area), c.fitted) << c.what;
}

}  // namespace
}  // namespace zelt::platform
