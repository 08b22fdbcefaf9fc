// Random numbers of the signal-processing layer over the standard library's Mersenne twister.
#include <random>

#include "signal/SigprocStatus.h"
#include "signal/sigproc.h"

namespace zelt {

// Reseeding restarts the sequence, so the same seed, low and high give the same values from
// nspdbRandUni.
void nspdRandUniInit(unsigned seed, double low, double high, NspdRandUniState& state) {
    state.engine.seed(seed);
    state.low = low;
    state.high = high;
}

void nspdbRandUni(NspdRandUniState& state, double* dst, int n) {
    // Only a null dst fails; n of 0 or less writes nothing and still leaves the status OK.
    if (!dst) {
        NspStatus() = kNspStatusNullPointer;
        return;
    }
    NspStatus() = kNspStatusOk;
    // Scaled by hand: std::uniform_real_distribution needs low <= high.
    const double width = state.high - state.low;
    // Each value is low plus width times a draw from [0, 1), so a negative width (high below low)
    // still gives values between the two bounds.
    for (int i = 0; i < n; ++i)
        dst[i] = state.low + width * std::generate_canonical<double, 53>(state.engine);
}

void nspdRandGausInit(unsigned seed, double mean, double stdDev, NspdRandGausState& state) {
    state.engine.seed(seed);
    // reset drops any normal value the distribution has cached, so the new seed alone decides the
    // sequence.
    state.standard.reset();
    state.mean = mean;
    state.stdDev = stdDev;
}

void nspdbRandGaus(NspdRandGausState& state, double* dst, int n) {
    if (!dst) {
        NspStatus() = kNspStatusNullPointer;
        return;
    }
    NspStatus() = kNspStatusOk;
    for (int i = 0; i < n; ++i) dst[i] = state.mean + state.stdDev * state.standard(state.engine);
}

}  // namespace zelt
