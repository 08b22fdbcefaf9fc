/*
 * Tests the sigproc routines against references computed here by definition: the real and complex
 * FFTs, the Goertzel filters, auto- and cross-correlation, the cosine transform and the random
 * generators. Success is read after each call from nspGetErrStatus. A refused call must leave its
 * output untouched, which the tests check with prefilled buffers. Inputs come from seeded Mersenne
 * Twister draws, so every run sees the same values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "signal/sigproc.h"

namespace zelt {
namespace {

using Complex = std::complex<double>;

// Reference DFT in O(n^2): sign -1 gives the forward transform and +1 the unscaled inverse.
// Reducing j k modulo n keeps every angle within one turn, so large products lose no precision.
// For n = 1024, j = k = 1023 gives 1046529, which reduces to 1.
std::vector<Complex> DirectDft(const std::vector<Complex>& x, int sign) {
    const size_t n = x.size();
    std::vector<Complex> result(n);
    for (size_t k = 0; k < n; ++k)
        for (size_t j = 0; j < n; ++j)
            result[k] += x[j] * std::polar(1.0, sign * 2 * std::numbers::pi *
                                                    static_cast<double>((j * k) % n) / n);
    return result;
}

// Uniform values in [-1, 1) from a seeded generator, so each test sees the same input on every
// run.
std::vector<double> RandomValues(int count, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<double> values(count);
    for (double& v : values) v = value(generator);
    return values;
}

// Orders 0 to 10 give lengths 1 to 1024, including the one-point and two-point transforms.
constexpr int kOrders[] = {0, 1, 2, 3, 5, 8, 10};

TEST(Sigproc, RealTransformMatchesTheDirectDft) {
    for (int order : kOrders) {
        const int n = 1 << order;
        const auto x = RandomValues(n, 10 + order);
        // A real transform of n samples gives n / 2 + 1 complex bins, stored interleaved in n + 2
        // doubles. The value 99 marks any element the call leaves unwritten.
        std::vector<double> packed(n + 2, 99.0);
        // With kNspPrepare the call only sets up for this order and direction, as the untouched
        // first element shows.
        nspdRealFftNip(x.data(), packed.data(), order, kNspPrepare | kNspForward);
        EXPECT_EQ(packed[0], 99.0);  // preparing computes nothing
        nspdRealFftNip(x.data(), packed.data(), order, kNspForward);
        ASSERT_EQ(nspGetErrStatus(), kNspStatusOk);
        const auto expected = DirectDft({x.begin(), x.end()}, -1);
        // Bins 0 to n / 2 cover the whole spectrum of real input, since the other half mirrors
        // them. For n = 8 that is bins 0 to 4 in ten doubles.
        for (int k = 0; k <= n / 2; ++k) {
            EXPECT_NEAR(packed[2 * k], expected[k].real(), 1e-10) << n << " bin " << k;
            EXPECT_NEAR(packed[2 * k + 1], expected[k].imag(), 1e-10) << n << " bin " << k;
        }

        std::vector<double> back(n);
        // The inverse takes the same packed layout and divides by n, because its output is
        // compared with x directly.
        nspdRealFftNip(packed.data(), back.data(), order, kNspInverse);
        for (int j = 0; j < n; ++j) EXPECT_NEAR(back[j], x[j], 1e-12) << n;

        std::vector<double> inPlace(x);
        // The in-place form needs the same n + 2 doubles: the samples sit in the first n, and the
        // packed bins fill the buffer after the forward call.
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
            // The complex forward transform is unscaled and the inverse divides by n.
            const double scale = sign < 0 ? 1.0 : 1.0 / n;
            for (int k = 0; k < n; ++k) {
                EXPECT_NEAR(outRe[k], expected[k].real() * scale, 1e-10) << n << " " << sign;
                EXPECT_NEAR(outIm[k], expected[k].imag() * scale, 1e-10) << n << " " << sign;
            }
        }
        // In place, and with only one of the two arrays shared.
        std::vector<double> re2(re), im2(im), outIm(n);
        // Output arrays may alias the inputs. Here both alias, below only the real one, and both
        // runs must give the same result.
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
    // The output is prefilled with 7 so the test can see that a refused call writes nothing.
    std::vector<double> in(8), out(10, 7.0);
    struct Case {
        const double* in;
        int order;
        int flags;
        int status;
    };
    // These calls cover orders below 0 or above kNspMaxOrder, flags that name no direction, both
    // directions or an unknown bit, and a null input; each gives its own status.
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
    // A valid call resets the status to kNspStatusOk, so an earlier failure does not linger.
    nspdRealFftNip(in.data(), out.data(), 3, kNspForward);
    EXPECT_EQ(nspGetErrStatus(), kNspStatusOk);
}

TEST(Sigproc, GoertzelEvaluatesTheTransformAtOneFrequency) {
    const auto x = RandomValues(1000, 7);
    // r is in cycles per sample: 0 is the mean term and 0.5 the Nyquist frequency.
    for (double r : {0.0, 0.013, 0.25, 0.5}) {
        // Direct sum of x_j e^(-2 pi i r j), the value the filter must reach after all 1000
        // samples.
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

        // Each complex sample is v - i v = v (1 - i). By linearity, the complex filter's result is
        // the real sum times 1 - i.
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

// Draws the real and imaginary parts from the neighbouring seeds seed and seed + 1.
std::vector<Complex> RandomComplex(int count, unsigned seed) {
    const auto re = RandomValues(count, seed);
    const auto im = RandomValues(count, seed + 1);
    std::vector<Complex> values(count);
    for (int j = 0; j < count; ++j) values[j] = {re[j], im[j]};
    return values;
}

// Packs complex values as re, im pairs, the layout that the nspz routines take and return.
std::vector<double> Interleaved(const std::vector<Complex>& values) {
    std::vector<double> packed;
    for (const Complex& v : values) {
        packed.push_back(v.real());
        packed.push_back(v.imag());
    }
    return packed;
}

// sum_j conj(a_j) b_(j+k) over the overlap.
Complex DirectCorrelation(const std::vector<Complex>& a, const std::vector<Complex>& b, int k) {
    Complex sum;
    // Products whose index j + k falls outside b are skipped, so a lag with no overlap sums to 0.
    for (int j = 0; j < static_cast<int>(a.size()); ++j)
        if (j + k >= 0 && j + k < static_cast<int>(b.size())) sum += std::conj(a[j]) * b[j + k];
    return sum;
}

TEST(Sigproc, AutoCorrelationMatchesTheDirectSum) {
    const int len = 37;
    const auto x = RandomComplex(len, 31);
    std::vector<double> real;
    for (const Complex& v : x) real.push_back(v.real());
    const auto packed = Interleaved(x);
    const int lags = len + 3;  // lags from len on are 0
    for (int type : {kNspAutoCorrNormal, kNspAutoCorrBiased, kNspAutoCorrUnbiased}) {
        // Both outputs are prefilled with 9 so that a lag left unwritten would show.
        std::vector<double> realOut(lags, 9.0), complexOut(2 * lags, 9.0);
        nspdAutoCorr(real.data(), len, realOut.data(), lags, type);
        ASSERT_EQ(nspGetErrStatus(), kNspStatusOk);
        nspzAutoCorr(packed.data(), len, complexOut.data(), lags, type);
        ASSERT_EQ(nspGetErrStatus(), kNspStatusOk);
        for (int k = 0; k < lags; ++k) {
            double divisor = 1;
            if (type == kNspAutoCorrBiased) divisor = len;
            // Unbiased mode divides lag k by the len - k products that exist. From lag 37 on there
            // are none and the sum is 0, so the divisor 1 only avoids 0 / 0.
            if (type == kNspAutoCorrUnbiased) divisor = k < len ? len - k : 1;
            // The real routine sees only the real parts, so its reference correlates those.
            std::vector<Complex> realX(len);
            for (int j = 0; j < len; ++j) realX[j] = x[j].real();
            const Complex expectedReal = DirectCorrelation(realX, realX, k) / divisor;
            const Complex expected = DirectCorrelation(x, x, k) / divisor;
            EXPECT_NEAR(realOut[k], expectedReal.real(), 1e-12) << type << " lag " << k;
            EXPECT_NEAR(complexOut[2 * k], expected.real(), 1e-12) << type << " lag " << k;
            EXPECT_NEAR(complexOut[2 * k + 1], expected.imag(), 1e-12) << type << " lag " << k;
        }
    }
}

TEST(Sigproc, CrossCorrelationMatchesTheDirectSumOverEveryLag) {
    const auto a = RandomComplex(23, 41);
    const auto b = RandomComplex(40, 43);
    std::vector<Complex> realA(a.size()), realB(b.size());
    for (size_t j = 0; j < a.size(); ++j) realA[j] = a[j].real();
    for (size_t j = 0; j < b.size(); ++j) realB[j] = b[j].real();
    std::vector<double> ra, rb;
    for (const Complex& v : realA) ra.push_back(v.real());
    for (const Complex& v : realB) rb.push_back(v.real());
    const auto pa = Interleaved(a);
    const auto pb = Interleaved(b);
    // Lags from before the overlap starts to after it ends.
    const int lo = -25, hi = 42, count = hi - lo + 1;
    // With 23 and 40 samples, the overlap runs from lag -22 (a_22 against b_0) to lag 39 (a_0
    // against b_39). Lags -25 to -23 and 40 to 42 must therefore come out 0, in 68 lags in all.
    std::vector<double> realOut(count), complexOut(2 * count);
    nspdCrossCorr(ra.data(), 23, rb.data(), 40, realOut.data(), lo, hi);
    ASSERT_EQ(nspGetErrStatus(), kNspStatusOk);
    nspzCrossCorr(pa.data(), 23, pb.data(), 40, complexOut.data(), lo, hi);
    // Lag k is stored at index k - lo, as a re, im pair in the complex output.
    for (int k = lo; k <= hi; ++k) {
        const Complex expected = DirectCorrelation(a, b, k);
        EXPECT_NEAR(realOut[k - lo], DirectCorrelation(realA, realB, k).real(), 1e-12) << k;
        EXPECT_NEAR(complexOut[2 * (k - lo)], expected.real(), 1e-12) << k;
        EXPECT_NEAR(complexOut[2 * (k - lo) + 1], expected.imag(), 1e-12) << k;
    }
}

TEST(Sigproc, CosineTransformMatchesTheDirectFormulaAndInvertsItself) {
    // Lengths 1, 7 and 100 are not powers of two, so the cosine transform is not limited to them.
    for (int len : {1, 2, 7, 64, 100}) {
        const auto x = RandomValues(len, 50 + len);
        std::vector<double> y(len);
        nspdDct(x.data(), y.data(), len, kNspForward);
        ASSERT_EQ(nspGetErrStatus(), kNspStatusOk);
        for (int k = 0; k < len; ++k) {
            double sum = 0;
            for (int j = 0; j < len; ++j)
                sum += x[j] * std::cos(std::numbers::pi * (2 * j + 1) * k / (2.0 * len));
            // Orthonormal scaling uses sqrt(1 / len) for k = 0 and sqrt(2 / len) for the rest, so
            // the inverse needs no extra factor to return x.
            const double c = std::sqrt((k == 0 ? 1.0 : 2.0) / len);
            EXPECT_NEAR(y[k], c * sum, 1e-12) << len << " " << k;
        }
        // In place back to the samples.
        nspdDct(y.data(), y.data(), len, kNspInverse);
        for (int j = 0; j < len; ++j) EXPECT_NEAR(y[j], x[j], 1e-12) << len << " " << j;
    }
    std::vector<double> x(4, 1.0);
    // Both directions at once are refused with kNspStatusBadFlags, and the array keeps its ones.
    nspdDct(x.data(), x.data(), 4, kNspForward | kNspInverse);
    EXPECT_EQ(nspGetErrStatus(), kNspStatusBadFlags);
    EXPECT_EQ(x[0], 1.0);
}

TEST(Sigproc, RandomNumbersHaveTheirMomentsAndRepeatWithTheSeed) {
    const int n = 200000;
    std::vector<double> uniform(n), gauss(n);
    NspdRandUniState uniformState;
    // The uniform values lie in [-1, 3], with mean 1 and deviation 4 / sqrt(12), about 1.155. The
    // Gaussian draws have mean 5 and deviation 2.
    nspdRandUniInit(17, -1, 3, uniformState);
    nspdbRandUni(uniformState, uniform.data(), n);
    NspdRandGausState gaussState;
    nspdRandGausInit(17, 5, 2, gaussState);
    nspdbRandGaus(gaussState, gauss.data(), n);
    auto moments = [](const std::vector<double>& v) {
        double sum = 0, squares = 0;
        for (double x : v) sum += x;
        const double mean = sum / v.size();
        for (double x : v) squares += (x - mean) * (x - mean);
        return std::pair{mean, std::sqrt(squares / (v.size() - 1))};
    };
    // Bounds of about six standard errors.
    const auto [uniformMean, uniformSd] = moments(uniform);
    // Six standard errors with n = 200000: 6 × 1.155 / 447, about 0.0155.
    EXPECT_NEAR(uniformMean, 1, 6 * (4 / std::sqrt(12.0)) / std::sqrt(n));
    EXPECT_NEAR(uniformSd, 4 / std::sqrt(12.0), 0.01);
    EXPECT_GE(*std::min_element(uniform.begin(), uniform.end()), -1);
    EXPECT_LE(*std::max_element(uniform.begin(), uniform.end()), 3);
    const auto [gaussMean, gaussSd] = moments(gauss);
    EXPECT_NEAR(gaussMean, 5, 6 * 2 / std::sqrt(n));
    EXPECT_NEAR(gaussSd, 2, 0.02);

    std::vector<double> again(10);
    // Initialising again with seed 17 restarts the same sequence, so the first ten draws repeat
    // exactly.
    nspdRandGausInit(17, 5, 2, gaussState);
    nspdbRandGaus(gaussState, again.data(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(again[i], gauss[i]);
}

}  // namespace
}  // namespace zelt
