#include "spectral/ArBurg.h"

#include <algorithm>
#include <cmath>

namespace zelt {

BurgModel memcof(std::span<const double> x, int order, BurgWork& work) {
    const auto n = static_cast<int>(x.size());
    const int m = std::clamp(order, 0, std::max(n - 1, 0));
    BurgModel model;
    model.coefficients.assign(static_cast<std::size_t>(std::max(order, 0)), 0.0);
    if (n == 0) return model;
    double xms = 0;
    for (double value : x) xms += value * value;
    xms /= n;
    // wk1[j] = x[j] and wk2[j] = x[j+1]: the forward and backward prediction errors.
    std::vector<double>& wk1 = work.forward;
    std::vector<double>& wk2 = work.backward;
    std::vector<double>& wkm = work.previous;
    wk1.assign(x.begin(), x.end() - 1);
    wk2.assign(x.begin() + 1, x.end());
    wkm.assign(static_cast<std::size_t>(m) + 1, 0.0);
    std::vector<double>& d = model.coefficients;
    // The sums of the next step are gathered while the errors are updated: the same terms in
    // the same order as a separate pass, in one sweep over the vectors.
    double num = 0, den = 0;
    for (int j = 0; j < n - 1; ++j) {
        num += wk1[j] * wk2[j];
        den += wk1[j] * wk1[j] + wk2[j] * wk2[j];
    }
    for (int k = 1; k <= m; ++k) {
        if (!(den > 0)) break;  // nothing left to predict; the higher orders add nothing
        const double dk = 2 * num / den;
        d[k - 1u] = dk;
        xms *= 1 - dk * dk;
        for (int i = 1; i < k; ++i) d[i - 1u] = wkm[i] - dk * wkm[k - i];
        if (k == m) break;
        for (int i = 1; i <= k; ++i) wkm[i] = d[i - 1u];
        num = den = 0;
        for (int j = 0; j < n - k - 1; ++j) {
            const double forward = wk1[j] - dk * wk2[j];
            const double backward = wk2[j + 1u] - dk * wk1[j + 1u];
            wk1[j] = forward;
            wk2[j] = backward;
            num += forward * backward;
            den += forward * forward + backward * backward;
        }
    }
    model.residualPower = xms;
    return model;
}

double evlmem(double fdt, std::span<const double> coefficients, double residualPower) {
    // 2π to 15 significant digits, as the stored spectra were computed with, not a computed 2π.
    const double theta = 6.28318530717959 * fdt;
    const double c = std::cos(theta), s = std::sin(theta);
    double wr = 1, wi = 0, sumr = 1, sumi = 0;
    for (double dk : coefficients) {
        const double wtemp = wr;
        wr = wr * c - wi * s;
        wi = wi * c + wtemp * s;
        sumr -= dk * wr;
        sumi -= dk * wi;
    }
    const double denominator = sumr * sumr + sumi * sumi;
    return denominator > 0 ? residualPower / denominator : 0;
}

int32_t ArPointCount(int32_t rangeSampleCount) {
    int32_t n = 1;
    while (n <= rangeSampleCount / 2) n *= 2;
    return n;
}

int ArOrderUsed(int requested, int32_t points) {
    const int limit = static_cast<int>(std::min<int32_t>(ArMaxModelOrder, points - 1));
    return std::clamp(requested, 1, std::max(limit, 1));
}

int ArGridPointCount(double sampleStep, int32_t pointsPerHz) {
    if (!(sampleStep > 0) || pointsPerHz <= 0) return 0;
    const double k = std::nearbyint(0.5 / sampleStep) * pointsPerHz;
    return static_cast<int>(std::clamp(k, 0.0, ArDensityCapacity - 1.0));
}

}  // namespace zelt
