#include "statistics/PoincareEllipse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zelt {
namespace {

struct EllipseCase {
    const char* name;
    double c, sd1, sd2;
};

class EllipseTrace : public ::testing::TestWithParam<EllipseCase> {};

// Every point lies on the ellipse, the upper pieces above the identity and the lower ones
// below it, each piece runs one way in x, the pieces join, and the whole trace is small
// enough to draw but fine enough to look round.
TEST_P(EllipseTrace, LiesOnTheEllipseInMonotonicPieces) {
    const EllipseCase& e = GetParam();
    const PoincareEllipse ellipse = TraceEllipse(e.c, e.sd1, e.sd2);
    ASSERT_FALSE(ellipse.Empty());
    EXPECT_LE(ellipse.PointCount(), kMaxEllipsePoints);
    EXPECT_GE(ellipse.PointCount(), 500u);

    const double h = std::numbers::sqrt2 / 2;
    struct Piece {
        const std::vector<PlotPoint>& points;
        bool upper, rising;
    };
    for (const Piece& piece :
         {Piece{ellipse.upperFalling, true, false}, Piece{ellipse.upperRising, true, true},
          Piece{ellipse.lowerRising, false, true}, Piece{ellipse.lowerFalling, false, false}}) {
        ASSERT_FALSE(piece.points.empty());
        for (std::size_t k = 0; k < piece.points.size(); ++k) {
            const PlotPoint& p = piece.points[k];
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            const double along = ((p.x - e.c) + (p.y - e.c)) * h;
            const double across = ((p.y - e.c) - (p.x - e.c)) * h;
            const double radius =
                std::pow(along / e.sd2, 2) + (e.sd1 > 0 ? std::pow(across / e.sd1, 2) : 0.0);
            if (e.sd1 > 0) EXPECT_NEAR(radius, 1.0, 1e-9) << k;
            EXPECT_TRUE(piece.upper ? across >= -1e-9 * e.c : across <= 1e-9 * e.c) << k;
            if (k > 0) {
                const double step = p.x - piece.points[k - 1].x;
                EXPECT_TRUE(piece.rising ? step >= 0 : step <= 0) << k;
            }
        }
    }
    EXPECT_EQ(ellipse.upperFalling.back(), ellipse.upperRising.front());
    EXPECT_EQ(ellipse.lowerRising.back(), ellipse.lowerFalling.front());
    EXPECT_EQ(ellipse.upperFalling.front(), ellipse.lowerRising.front());
    EXPECT_EQ(ellipse.upperRising.back(), ellipse.lowerFalling.back());
}

INSTANTIATE_TEST_SUITE_P(
    Clouds, EllipseTrace,
    ::testing::Values(EllipseCase{"rr_interval", 800, 20, 50},
                      // Wider than its centroid: c / 5000 steps would trace 60,000 points.
                      EllipseCase{"wide", 10, 4, 30},
                      // So narrow that c / 5000 steps would trace a handful of points.
                      EllipseCase{"narrow", 800, 0.01, 0.05},
                      // SD1 zero: the ellipse closes to its major axis.
                      EllipseCase{"flat", 800, 0, 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EllipseTrace, NothingWhereItCannotBeTraced) {
    for (const auto& [c, sd1, sd2] : std::vector<std::array<double, 3>>{
             {800, 20, 0}, {0, 20, 50}, {-5, 20, 50}, {800, -1, 50}, {800, 20, NAN}})
        EXPECT_TRUE(TraceEllipse(c, sd1, sd2).Empty()) << c << " " << sd1 << " " << sd2;
}

}  // namespace
}  // namespace zelt
