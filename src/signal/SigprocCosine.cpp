// The orthonormal discrete cosine transform of the signal-processing layer over FFTW's unscaled
// REDFT10 (DCT-II) and REDFT01 (DCT-III).
#include <cmath>
#include <vector>

#include "signal/FftPlanCache.h"
#include "signal/SigprocStatus.h"
#include "signal/sigproc.h"

namespace zelt {

void nspdDct(const double* src, double* dst, int len, int flags) {
    if (!src || !dst) {
        NspStatus() = kNspStatusNullPointer;
        return;
    }
    if (flags != kNspForward && flags != kNspInverse) {
        NspStatus() = kNspStatusBadFlags;
        return;
    }
    if (len < 0) {
        NspStatus() = kNspStatusBadArgument;
        return;
    }
    NspStatus() = kNspStatusOk;
    if (len == 0) return;
    const bool forward = flags == kNspForward;
    const fftw_plan plan =
        FftPlan(forward ? FftKind::CosineForward : FftKind::CosineInverse, len, false);
    if (!plan) {
        NspStatus() = kNspStatusNoMemory;
        return;
    }
    const double first = std::sqrt(1.0 / len);
    const double other = std::sqrt(2.0 / len);
    // A work copy lets src and dst be the same array.
    std::vector<double> work(src, src + len);
    if (forward) {
        // REDFT10 gives 2 sum_j x_j cos(pi (2j + 1) k / 2n).
        fftw_execute_r2r(plan, work.data(), dst);
        dst[0] *= first / 2;
        for (int k = 1; k < len; ++k) dst[k] *= other / 2;
    } else {
        // REDFT01 gives X_0 + 2 sum_(k>0) X_k cos(pi k (2j + 1) / 2n).
        work[0] *= first;
        for (int k = 1; k < len; ++k) work[k] *= other / 2;
        fftw_execute_r2r(plan, work.data(), dst);
    }
}

}  // namespace zelt
