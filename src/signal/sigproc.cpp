/*
 * Implements the transform calls over FFTW. Each call passes its pointers, order and flags through
 * CheckRequest, which writes the outcome into one shared status. It then fetches the plan for its
 * kind and length from the plan cache, returns early if planning failed or only preparation was
 * asked, and otherwise executes the plan. Inverse results are divided by n, so a forward transform
 * followed by an inverse one gives back the input. The status stays as the last call left it until
 * nspGetErrStatus reads it.
 */
#include "signal/sigproc.h"

#include <optional>
#include <vector>

#include "signal/FftPlanCache.h"
#include "signal/SigprocStatus.h"

namespace zelt {

// A function-local static holds the one status; the returned reference lets callers both read and
// set it.
int& NspStatus() {
    static int status = kNspStatusOk;
    return status;
}

namespace {

int& Status() {
    return NspStatus();
}

// length is 2^order; forward and prepareOnly come from the checked flags.
struct Request {
    int length;
    bool forward;
    bool prepareOnly;
};

// Checks the common arguments of a transform call and records the status.
std::optional<Request> CheckRequest(int order, int flags, bool pointersValid) {
    // Both direction bits set give 3, which is neither direction, so flags 3 are rejected like
    // flags 0. The checks run in this order: pointers, then order, then flags. A null pointer with
    // a bad order therefore reports NullPointer. Example: order 10 with flags 5 gives length 1024,
    // forward, prepare only.
    const int direction = flags & (kNspForward | kNspInverse);
    if (!pointersValid) {
        Status() = kNspStatusNullPointer;
    } else if (order < 0 || order > kNspMaxOrder) {
        Status() = kNspStatusBadOrder;
    } else if ((flags & ~(kNspForward | kNspInverse | kNspPrepare)) != 0 ||
               (direction != kNspForward && direction != kNspInverse)) {
        Status() = kNspStatusBadFlags;
    } else {
        Status() = kNspStatusOk;
        // With order at most 30, 1 << order still fits in an int.
        return Request{1 << order, direction == kNspForward, (flags & kNspPrepare) != 0};
    }
    return std::nullopt;
}

fftw_plan PlanOrFail(FftKind kind, int length, bool inPlace) {
    fftw_plan plan = FftPlan(kind, length, inPlace);
    // The status set by CheckRequest stays Ok unless the plan cannot be made.
    if (!plan) Status() = kNspStatusNoMemory;
    return plan;
}

fftw_complex* AsComplex(const double* values) {
    // FFTW reads but does not write the input of the plans made for it here.
    return reinterpret_cast<fftw_complex*>(const_cast<double*>(values));
}

void DivideBy(double* values, int count, int length) {
    const double factor = 1.0 / length;
    for (int i = 0; i < count; ++i) values[i] *= factor;
}

}  // namespace

int nspGetErrStatus() {
    return Status();
}

std::string nspErrorStr(int status) {
    switch (status) {
        case kNspStatusOk:
            return "No error";
        case kNspStatusBadOrder:
            return "Transform order out of range";
        case kNspStatusBadFlags:
            return "Invalid transform flags";
        case kNspStatusNullPointer:
            return "Null pointer";
        case kNspStatusNoMemory:
            return "Out of memory for the transform tables";
        case kNspStatusBadArgument:
            return "Invalid argument";
        default:
            return "Unknown status " + std::to_string(status);
    }
}

void nspdRealFftNip(const double* in, double* out, int order, int flags) {
    const auto request = CheckRequest(order, flags, in && out);
    if (!request) return;
    const int n = request->length;
    // The plan is chosen by whether input and output alias, since an FFTW plan is made for one of
    // the two layouts.
    const bool inPlace = in == out;
    const fftw_plan plan =
        PlanOrFail(request->forward ? FftKind::RealForward : FftKind::RealInverse, n, inPlace);
    // Prepare-only calls return once the plan exists and is cached, leaving out untouched.
    if (!plan || request->prepareOnly) return;
    if (request->forward) {
        fftw_execute_dft_r2c(plan, const_cast<double*>(in), AsComplex(out));
    } else {
        fftw_execute_dft_c2r(plan, AsComplex(in), out);
        // FFTW's inverse is unscaled; dividing by n gives the 1 / n of kNspInverse.
        DivideBy(out, n, n);
    }
}

void nspzrFftNip(const double* inRe, const double* inIm, double* outRe, double* outIm, int order,
                 int flags) {
    const auto request = CheckRequest(order, flags, inRe && inIm && outRe && outIm);
    if (!request) return;
    const int n = request->length;
    const fftw_plan plan =
        PlanOrFail(request->forward ? FftKind::ComplexForward : FftKind::ComplexInverse, n, true);
    if (!plan || request->prepareOnly) return;
    // Interleaved work copy: the input and output arrays may be the same or overlap.
    std::vector<double> values(2 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        values[2 * i] = inRe[i];
        values[2 * i + 1] = inIm[i];
    }
    fftw_complex* buffer = AsComplex(values.data());
    fftw_execute_dft(plan, buffer, buffer);
    const double scale = request->forward ? 1.0 : 1.0 / n;
    for (int i = 0; i < n; ++i) {
        outRe[i] = values[2 * i] * scale;
        outIm[i] = values[2 * i + 1] * scale;
    }
}

void nspdCcsFft(double* samples, int order, int flags) {
    const auto request = CheckRequest(order, flags, samples != nullptr);
    if (!request) return;
    const int n = request->length;
    const fftw_plan plan =
        PlanOrFail(request->forward ? FftKind::RealForward : FftKind::RealInverse, n, true);
    if (!plan || request->prepareOnly) return;
    if (request->forward) {
        // The forward result fills all n + 2 doubles of the packed form in the same array.
        fftw_execute_dft_r2c(plan, samples, AsComplex(samples));
    } else {
        fftw_execute_dft_c2r(plan, AsComplex(samples), samples);
        DivideBy(samples, n, n);
    }
}

}  // namespace zelt
