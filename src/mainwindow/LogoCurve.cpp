/*
 * Builds the logo curve once, as 591 zeros with the wave values written from x = 500 on, and
 * returns that same vector on every call.
 */
#include "mainwindow/LogoCurve.h"

#include <array>

namespace zelt {
namespace {

constexpr int kPoints = 591;
constexpr int kWaveStart = 500;  // x of the first wave value
constexpr std::array<double, 52> kWave = {
    1, 2, 3, 3, 3, 3, 2, 1, 0, 0, 0, 0, 0, -1, -3, 0, 5, 15, 35, -10, 0, 0, 0, 0, 1, 1,
    2, 3, 4, 5, 6, 7, 8, 8, 9, 9, 9, 8, 8, 7,  6,  5, 3, 1,  0,  1,   2, 3, 3, 2, 1, 0};

std::vector<double> MakeCurve() {
    std::vector<double> curve(kPoints, 0.0);
    // x = 500 is index 499, so the 52 values fill indices 499..550.
    for (std::size_t i = 0; i < kWave.size(); ++i) curve[kWaveStart - 1 + i] = kWave[i];
    return curve;
}

}  // namespace

const std::vector<double>& LogoCurve() {
    static const std::vector<double> curve = MakeCurve();
    return curve;
}

}  // namespace zelt
