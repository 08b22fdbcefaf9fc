#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "signal/sigproc.h"

namespace zelt {
namespace {

using Complex = std::complex<double>;

std::vector<Complex> DirectDft(const std::vector<Complex>& x, int sign) {
    const size_t n = x.size();
    std::vector<Complex> result(n);
    for (size_t k = 0; k < n; ++k)
        for (size_t j = 0; j < n; ++j)
            result[k] += x[j] * std::polar(1.0, sign * 2 * std::numbers::pi *
                                                    static_cast<double>((j * k) % n) / n);
    return result;
}

std::vector<double> RandomValues(int count, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<double> values(count);
    for (double& v : values) v = value(generator);
    return values;
}

constexpr int kOrders[] = {0, 1, 2, 3, 5, 8, 10};

TEST(Sigproc, RealTransformMatchesTheDirectDft) {
    for (int order : kOrders) {
        const int n = 1 << order;
        const auto x = RandomValues(n, 10 + order);
        std::vector<double> packed(n + 2, 99.0);
        nspdRealFftNip(x.data(), packed.data(), order, kNspPrepare | kNspForward);
        EXPECT_EQ(packed[0], 99.0);  // preparing computes nothing
        nspdRealFftNip(x.data(), packed.data(), order, kNspForward);
        ASSERT_EQ(nspGetErrStatus(), kNspStatusOk);
        const auto expected = DirectDft({x.begin(), x.end()}, -1);
        for (int k = 0; k <= n / 2; ++k) {
            EXPECT_NEAR(packed[2 * k], expected[k].real(), 1e-10) << n << " bin " << k;
            EXPECT_NEAR(packed[2 * k + 1], expected[k].imag(), 1e-10) << n << " bin " << k;
        }

        std::vector<double> back(n);
        nspdRealFftNip(packed.data(), back.data(), order, kNspInverse);
        for (int j = 0; j < n; ++j) EXPECT_NEAR(back[j], x[j], 1e-12) << n;

        std::vector<double> inPlace(x);
        inPlace.resize(n + 2);
        nspdCcsFft(inPlace.data(), order, kNspForward);
        for (int i = 0; i < 2 * (n / 2 + 1); ++i) EXPECT_NEAR(inPlace[i], packed[i], 1e-12) << n;
        nspdCcsFft(inPlace.data(), order, kNspInverse);
        for (int j = 0; j < n; ++j) EXPECT_NEAR(inPlace[j], x[j], 1e-12) << n;
    }
}

TEST(Sigproc, ComplexTransformMatchesTheDirectDft) {
    for (int order : kOrders) {
        const int n = 1 << order;
        const auto re = RandomValues(n, 100 + order);
        const auto im = RandomValues(n, 200 + order);
        std::vector<Complex> x(n);
        for (int j = 0; j < n; ++j) x[j] = {re[j], im[j]};
        for (int sign : {-1, 1}) {
            std::vector<double> outRe(n), outIm(n);
            nspzrFftNip(re.data(), im.data(), outRe.data(), outIm.data(), order,
                        sign < 0 ? kNspForward : kNspInverse);
            ASSERT_EQ(nspGetErrStatus(), kNspStatusOk);
            const auto expected = DirectDft(x, sign);
            const double scale = sign < 0 ? 1.0 : 1.0 / n;
            for (int k = 0; k < n; ++k) {
                EXPECT_NEAR(outRe[k], expected[k].real() * scale, 1e-10) << n << " " << sign;
                EXPECT_NEAR(outIm[k], expected[k].imag() * scale, 1e-10) << n << " " << sign;
            }
        }
        // In place, and with only one of the two arrays shared.
        std::vector<double> re2(re), im2(im), outIm(n);
        nspzrFftNip(re2.data(), im2.data(), re2.data(), im2.data(), order, kNspForward);
        std::vector<double> re3(re);
        nspzrFftNip(re3.data(), im.data(), re3.data(), outIm.data(), order, kNspForward);
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(re2[k], re3[k], 1e-12);
            EXPECT_NEAR(im2[k], outIm[k], 1e-12);
        }
    }
}

TEST(Sigproc, BadCallsLeaveAStatusAndItsText) {
    std::vector<double> in(8), out(10, 7.0);
    struct Case {
        const double* in;
        int order;
        int flags;
        int status;
    };
    const Case cases[] = {
        {in.data(), -1, kNspForward, kNspStatusBadOrder},
        {in.data(), kNspMaxOrder + 1, kNspForward, kNspStatusBadOrder},
        {in.data(), 3, 0, kNspStatusBadFlags},
        {in.data(), 3, kNspForward | kNspInverse, kNspStatusBadFlags},
        {in.data(), 3, 8 | kNspForward, kNspStatusBadFlags},
        {nullptr, 3, kNspForward, kNspStatusNullPointer},
    };
    for (const Case& c : cases) {
        nspdRealFftNip(c.in, out.data(), c.order, c.flags);
        EXPECT_EQ(nspGetErrStatus(), c.status) << c.order << " " << c.flags;
        EXPECT_FALSE(nspErrorStr(nspGetErrStatus()).empty());
        EXPECT_EQ(out[0], 7.0);
    }
    nspdRealFftNip(in.data(), out.data(), 3, kNspForward);
    EXPECT_EQ(nspGetErrStatus(), kNspStatusOk);
}

TEST(Sigproc, GoertzelEvaluatesTheTransformAtOneFrequency) {
    const auto x = RandomValues(1000, 7);
    for (double r : {0.0, 0.013, 0.25, 0.5}) {
        Complex expected;
        for (size_t j = 0; j < x.size(); ++j)
            expected += x[j] * std::polar(1.0, -2 * std::numbers::pi * r * j);
        NspdGoertzState state;
        nspdGoertzInit(r, state);
        const DCplx whole = nspdbGoertz(state, x.data(), 1000);
        EXPECT_NEAR(whole.re, expected.real(), 1e-9) << r;
        EXPECT_NEAR(whole.im, expected.imag(), 1e-9) << r;

        // Blocks continue where the last one ended; Reset starts again.
        nspdGoertzReset(state);
        nspdbGoertz(state, x.data(), 300);
        const DCplx blocks = nspdbGoertz(state, x.data() + 300, 700);
        EXPECT_NEAR(blocks.re, expected.real(), 1e-9) << r;

        std::vector<double> interleaved;
        for (double v : x) {
            interleaved.push_back(v);
            interleaved.push_back(-v);
        }
        NspzGoertzState complexState;
        nspzGoertzInit(r, complexState);
        const DCplx z = nspzbGoertz(complexState, interleaved.data(), 1000);
        const Complex zExpected = expected * Complex(1, -1);
        EXPECT_NEAR(z.re, zExpected.real(), 1e-9) << r;
        EXPECT_NEAR(z.im, zExpected.imag(), 1e-9) << r;
    }
}

}  // namespace
}  // namespace zelt
