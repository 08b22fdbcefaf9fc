/*
 * Builds FFTW plans on demand and keeps them for the program's life. FftPlan looks up the kind,
 * length and in-place flag in a static map. On a miss, MakePlan picks a builder, which allocates
 * scratch arrays of the right shape, plans on them and frees them on return. Plans are owned by
 * unique_ptrs that call fftw_destroy_plan. A failed plan is not stored, so the same request is
 * tried again on the next call.
 */
#include "signal/FftPlanCache.h"

#include <map>
#include <memory>
#include <tuple>
#include <type_traits>

namespace zelt {
namespace {

struct PlanDeleter {
    void operator()(fftw_plan plan) const { fftw_destroy_plan(plan); }
};
using PlanHandle = std::unique_ptr<std::remove_pointer_t<fftw_plan>, PlanDeleter>;

struct ScratchDeleter {
    void operator()(void* memory) const { fftw_free(memory); }
};
using Scratch = std::unique_ptr<double[], ScratchDeleter>;

Scratch AllocateScratch(int count) {
    return Scratch(fftw_alloc_real(count));
}

constexpr unsigned kPlanFlags = FFTW_ESTIMATE | FFTW_UNALIGNED;

fftw_plan MakeRealPlan(bool forward, int n, bool inPlace) {
    // FFTW_ESTIMATE plans without touching the arrays, so scratch of the right shape will do.
    Scratch input = AllocateScratch(n + 2);
    Scratch separate = inPlace ? nullptr : AllocateScratch(n + 2);
    if (!input || (!inPlace && !separate)) return nullptr;
    double* output = inPlace ? input.get() : separate.get();
    auto* packed = reinterpret_cast<fftw_complex*>(forward ? output : input.get());
    if (forward) return fftw_plan_dft_r2c_1d(n, input.get(), packed, kPlanFlags);
    // FFTW's complex-to-real transforms may overwrite their input, so an out-of-place inverse asks
    // FFTW to keep it.
    const unsigned keep = inPlace ? 0u : unsigned{FFTW_PRESERVE_INPUT};
    return fftw_plan_dft_c2r_1d(n, packed, output, kPlanFlags | keep);
}

fftw_plan MakeComplexPlan(bool forward, int n) {
    auto* buffer = reinterpret_cast<fftw_complex*>(fftw_alloc_complex(n));
    // Owning the buffer frees it on return, whether planning succeeds or not; the plan is run
    // later on the caller's arrays.
    Scratch scratch(reinterpret_cast<double*>(buffer));
    if (!buffer) return nullptr;
    return fftw_plan_dft_1d(n, buffer, buffer, forward ? FFTW_FORWARD : FFTW_BACKWARD, kPlanFlags);
}

fftw_plan MakeCosinePlan(bool forward, int n) {
    Scratch input = AllocateScratch(n);
    Scratch output = AllocateScratch(n);
    if (!input || !output) return nullptr;
    return fftw_plan_r2r_1d(n, input.get(), output.get(), forward ? FFTW_REDFT10 : FFTW_REDFT01,
                            kPlanFlags);
}

fftw_plan MakePlan(FftKind kind, int length, bool inPlace) {
    switch (kind) {
        case FftKind::RealForward:
            return MakeRealPlan(true, length, inPlace);
        case FftKind::RealInverse:
            return MakeRealPlan(false, length, inPlace);
        case FftKind::ComplexForward:
            return MakeComplexPlan(true, length);
        case FftKind::ComplexInverse:
            return MakeComplexPlan(false, length);
        case FftKind::CosineForward:
            return MakeCosinePlan(true, length);
        case FftKind::CosineInverse:
            return MakeCosinePlan(false, length);
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

}  // namespace

fftw_plan FftPlan(FftKind kind, int length, bool inPlace) {
    static std::map<std::tuple<FftKind, int, bool>, PlanHandle> plans;
    const auto key = std::make_tuple(kind, length, inPlace);
    if (const auto found = plans.find(key); found != plans.end()) return found->second.get();
    PlanHandle plan(MakePlan(kind, length, inPlace));
    // A null result is not cached, so a request that fails costs a new attempt on each call.
    if (!plan) return nullptr;
    return plans.emplace(key, std::move(plan)).first->second.get();
}

}  // namespace zelt
