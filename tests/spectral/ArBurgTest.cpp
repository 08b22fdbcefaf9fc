// Burg's fit and the model density: a long AR(2) series gives its coefficients back, the
// density of a coefficient set matches its closed form, and a short fixed series matches
// reference values computed independently (another implementation's Burg fit of the same
// demeaned single-precision samples and its one-sided density at a sampling rate of 2 Hz,
// stored in the fixture). That implementation updates its denominators recursively, so the
// two agree to about 1e-8, not to the last bit.
#include "spectral/ArBurg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <locale>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zelt {
namespace {

struct Reference {
    int order = 0;
    std::vector<double> samples, coefficients, frequencies, densities;
    double residual = 0;
};

Reference ReadReference() {
    std::ifstream file(std::string(ZELT_FIXTURES) + "/ar_burg_reference.txt");
    file.imbue(std::locale::classic());
    Reference ref;
    std::string key;
    while (file >> key) {
        double value = 0;
        file >> value;
        if (key == "order") ref.order = static_cast<int>(value);
        if (key == "sample") ref.samples.push_back(value);
        if (key == "coefficient") ref.coefficients.push_back(value);
        if (key == "residual") ref.residual = value;
        if (key == "density") {
            ref.frequencies.push_back(value);
            file >> value;
            ref.densities.push_back(value);
        }
    }
    return ref;
}

std::vector<double> Demeaned(std::vector<double> x) {
    double mean = 0;
    for (double v : x) mean += v;
    mean /= static_cast<double>(x.size());
    for (double& v : x) v -= mean;
    return x;
}

TEST(ArBurg, RecoversTheCoefficientsOfALongAr2Series) {
    // x[t] = 1.2 x[t-1] - 0.6 x[t-2] + e[t], e of variance 4.
    std::mt19937 random(12345);
    std::normal_distribution<double> noise(0, 2);
    std::vector<double> x(65536 + 200, 0.0);
    for (std::size_t t = 2; t < x.size(); ++t)
        x[t] = 1.2 * x[t - 1] - 0.6 * x[t - 2] + noise(random);
    x.erase(x.begin(), x.begin() + 200);  // past the start-up
    BurgWork work;
    const BurgModel model = memcof(Demeaned(x), 2, work);
    ASSERT_EQ(model.coefficients.size(), 2u);
    EXPECT_NEAR(model.coefficients[0], 1.2, 0.01);
    EXPECT_NEAR(model.coefficients[1], -0.6, 0.01);
    EXPECT_NEAR(model.residualPower, 4.0, 0.1);
    // A higher order finds nothing more to explain.
    const BurgModel wider = memcof(Demeaned(x), 6, work);
    for (std::size_t k = 2; k < 6; ++k) EXPECT_NEAR(wider.coefficients[k], 0, 0.02) << k;
}

TEST(ArBurg, DensityOfACoefficientSetIsItsClosedForm) {
    const std::vector<double> d = {1.2, -0.6, 0.1};
    const double xms = 2.5;
    for (double fdt : {0.0, 0.01, 0.1, 0.123, 0.25, 0.4, 0.5}) {
        const double theta = 2 * std::numbers::pi * fdt;
        std::complex<double> a = 1;
        for (std::size_t k = 0; k < d.size(); ++k)
            a -= d[k] * std::polar(1.0, static_cast<double>(k + 1) * theta);
        EXPECT_NEAR(evlmem(fdt, d, xms) / (xms / std::norm(a)), 1.0, 1e-12) << fdt;
    }
}

TEST(ArBurg, MatchesTheReferenceFitAndDensityOfAShortSeries) {
    const Reference ref = ReadReference();
    ASSERT_EQ(ref.samples.size(), 64u);
    ASSERT_EQ(ref.densities.size(), 100u);
    BurgWork work;
    const BurgModel model = memcof(Demeaned(ref.samples), ref.order, work);
    ASSERT_EQ(model.coefficients.size(), ref.coefficients.size());
    for (std::size_t k = 0; k < ref.coefficients.size(); ++k)
        EXPECT_NEAR(model.coefficients[k], ref.coefficients[k], 1e-7) << k;
    EXPECT_NEAR(model.residualPower / ref.residual, 1.0, 1e-7);
    // Grid point i at i / 100 Hz with 0.5 s samples: fdt = 0.5 × i / 100.
    for (std::size_t i = 0; i < ref.densities.size(); ++i) {
        const double fdt = 0.5 * ref.frequencies[i];
        EXPECT_NEAR(evlmem(fdt, model.coefficients, model.residualPower) / ref.densities[i], 1.0,
                    1e-7)
            << ref.frequencies[i];
    }
}

TEST(ArBurg, AConstantSeriesGivesAZeroModelWithoutFailing) {
    BurgWork work;
    const BurgModel model = memcof(std::vector<double>(64, 0.0), 10, work);
    EXPECT_EQ(model.residualPower, 0);
    for (double d : model.coefficients) EXPECT_EQ(d, 0);
    EXPECT_EQ(evlmem(0.1, model.coefficients, model.residualPower), 0);
}

TEST(ArBurg, AnExactlyPredictedSeriesStopsTheFitWithFiniteCoefficients) {
    // An alternating series is predicted exactly by order 1; the higher orders stay 0.
    std::vector<double> x(16);
    for (std::size_t t = 0; t < x.size(); ++t) x[t] = t % 2 ? 1 : -1;
    BurgWork work;
    const BurgModel model = memcof(x, 5, work);
    EXPECT_DOUBLE_EQ(model.coefficients[0], -1);
    for (std::size_t k = 1; k < 5; ++k) EXPECT_EQ(model.coefficients[k], 0) << k;
    for (double fdt : {0.1, 0.3, 0.5})
        EXPECT_TRUE(std::isfinite(evlmem(fdt, model.coefficients, 1)));
}

TEST(ArBurg, SizesOfTheAnalysis) {
    struct PointCase {
        int32_t count, points;
    };
    for (const PointCase& c : {PointCase{0, 1},
                               {1, 1},
                               {64, 64},
                               {65, 64},
                               {100, 64},
                               {127, 64},
                               {128, 128},
                               {187200, 131072}})
        EXPECT_EQ(ArPointCount(c.count), c.points) << c.count;

    struct OrderCase {
        int requested;
        int32_t points;
        int used;
    };
    for (const OrderCase& c : {OrderCase{10, 64, 10},
                               {100, 64, 63},
                               {64, 64, 63},
                               {0, 1024, 1},
                               {150, 1024, 100},
                               {5, 1, 1}})
        EXPECT_EQ(ArOrderUsed(c.requested, c.points), c.used) << c.requested << " " << c.points;

    struct GridCase {
        double step;
        int32_t pointsPerHz;
        int k;
    };
    for (const GridCase& c : {GridCase{0.5, 100, 100},
                              {0.5, 10000, 10000},
                              {0.25, 100, 200},
                              {0.5, 40000, 25000},
                              {0.5, 0, 0},
                              {0, 100, 0}})
        EXPECT_EQ(ArGridPointCount(c.step, c.pointsPerHz), c.k) << c.step << " " << c.pointsPerHz;
}

}  // namespace
}  // namespace zelt
