// Auto- and cross-correlation of the signal-processing layer through the FFT: the sequences are
// padded with zeros to a power of two at least as long as both together, so that the circular
// correlation of the padded sequences holds every linear lag without wrapping.
#include <algorithm>
#include <bit>
#include <complex>
#include <cstdint>
#include <vector>

#include "signal/FftPlanCache.h"
#include "signal/SigprocStatus.h"
#include "signal/sigproc.h"

namespace zelt {
namespace {

using Complex = std::complex<double>;
using Sequence = std::vector<Complex>;

// Reads `len` samples, real or as re, im pairs, into a zero-padded sequence of `size` values.
Sequence Padded(const double* samples, int len, bool complex, std::size_t size) {
    Sequence padded(size);
    for (int j = 0; j < len; ++j)
        padded[j] = complex ? Complex(samples[2 * j], samples[2 * j + 1]) : Complex(samples[j]);
    return padded;
}

bool Transform(Sequence& values, bool forward) {
    const fftw_plan plan = FftPlan(forward ? FftKind::ComplexForward : FftKind::ComplexInverse,
                                   static_cast<int>(values.size()), true);
    if (!plan) return false;
    auto* buffer = reinterpret_cast<fftw_complex*>(values.data());
    fftw_execute_dft(plan, buffer, buffer);
    return true;
}

// r_k = sum_j conj(a_j) b_(j+k) for every k, lag k at index k and lag -k at index size - k.
// `b` null correlates `a` with itself. Empty when FFTW cannot make a plan.
Sequence CircularCorrelation(const double* a, int lenA, const double* b, int lenB, bool complex) {
    const auto size = std::bit_ceil(static_cast<std::uint64_t>(lenA) + (b ? lenB : lenA));
    Sequence first = Padded(a, lenA, complex, size);
    if (!Transform(first, true)) return {};
    if (b) {
        Sequence second = Padded(b, lenB, complex, size);
        if (!Transform(second, true)) return {};
        for (std::size_t q = 0; q < size; ++q) first[q] = std::conj(first[q]) * second[q];
    } else {
        for (Complex& value : first) value = std::norm(value);
    }
    if (!Transform(first, false)) return {};
    const double scale = 1.0 / static_cast<double>(size);
    for (Complex& value : first) value *= scale;
    return first;
}

void Store(double* dst, int index, const Complex& value, bool complex) {
    if (complex) {
        dst[2 * index] = value.real();
        dst[2 * index + 1] = value.imag();
    } else {
        dst[index] = value.real();
    }
}

bool Accepted(bool pointersValid, bool argumentsValid) {
    NspStatus() = !pointersValid    ? kNspStatusNullPointer
                  : !argumentsValid ? kNspStatusBadArgument
                                    : kNspStatusOk;
    return NspStatus() == kNspStatusOk;
}

void AutoCorrelation(const double* src, int len, double* dst, int nLags, int type, bool complex) {
    const bool typeValid = type >= kNspAutoCorrNormal && type <= kNspAutoCorrUnbiased;
    if (!Accepted(src && dst, len >= 0 && nLags >= 0 && typeValid)) return;
    const Sequence r = len > 0 ? CircularCorrelation(src, len, nullptr, 0, complex) : Sequence{};
    if (len > 0 && r.empty()) {
        NspStatus() = kNspStatusNoMemory;
        return;
    }
    for (int k = 0; k < nLags; ++k) {
        Complex value;
        if (k < len) {
            value = r[k];
            if (type == kNspAutoCorrBiased) value /= static_cast<double>(len);
            if (type == kNspAutoCorrUnbiased) value /= static_cast<double>(len - k);
        }
        Store(dst, k, value, complex);
    }
}

void CrossCorrelation(const double* a, int lenA, const double* b, int lenB, double* dst, int loLag,
                      int hiLag, bool complex) {
    if (!Accepted(a && b && dst, lenA >= 0 && lenB >= 0)) return;
    if (hiLag < loLag) return;
    Sequence r;
    if (lenA > 0 && lenB > 0) {
        r = CircularCorrelation(a, lenA, b, lenB, complex);
        if (r.empty()) {
            NspStatus() = kNspStatusNoMemory;
            return;
        }
    }
    const auto size = static_cast<std::int64_t>(r.size());
    for (std::int64_t k = loLag; k <= hiLag; ++k) {
        // The sequences overlap for the lags -(lenA - 1) .. lenB - 1 only.
        const bool overlaps = !r.empty() && k > -lenA && k < lenB;
        const Complex value = overlaps ? r[k >= 0 ? k : size + k] : Complex();
        Store(dst, static_cast<int>(k - loLag), value, complex);
    }
}

}  // namespace

void nspdAutoCorr(const double* src, int len, double* dst, int nLags, int type) {
    AutoCorrelation(src, len, dst, nLags, type, false);
}

void nspzAutoCorr(const double* src, int len, double* dst, int nLags, int type) {
    AutoCorrelation(src, len, dst, nLags, type, true);
}

void nspdCrossCorr(const double* a, int lenA, const double* b, int lenB, double* dst, int loLag,
                   int hiLag) {
    CrossCorrelation(a, lenA, b, lenB, dst, loLag, hiLag, false);
}

void nspzCrossCorr(const double* a, int lenA, const double* b, int lenB, double* dst, int loLag,
                   int hiLag) {
    CrossCorrelation(a, lenA, b, lenB, dst, loLag, hiLag, true);
}

}  // namespace zelt
