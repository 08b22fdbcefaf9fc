/*
 * Implements the angle, quotient, bin and decibel helpers declared in the header. AngleDegrees and
 * ReducePhase keep angles in [0, 360). Quotient turns a zero denominator into EZeroDivide or
 * EInvalidOp, so NearestBin throws for a zero bin width instead of converting an infinity.
 * DecibelScale takes its logarithms once in the constructor and reuses them for every value it
 * converts.
 */
#include "signal/SpectrumMath.h"

#include <algorithm>
#include <cmath>

#include "common/Errors.h"

namespace zelt {

double AngleDegrees(double re, double im) {
    if (re != 0 && im != 0) {
        // atan covers only (-90, 90); the quadrant comes from the signs: re = -1, im = 1 gives -45
        // + 180 = 135, and re = 1, im = -1 gives -45 + 360 = 315.
        const double a = std::atan(im / re) * kDegreesPerRadian;
        if (re < 0) return a + 180;
        return im > 0 ? a : a + 360;
    }
    if (re == 0 && im != 0) return im > 0 ? 90 : 270;
    return re >= 0 ? 0 : 180;
}

double Quotient(double numerator, double denominator) {
    if (denominator != 0) return numerator / denominator;
    if (numerator == 0 || std::isnan(numerator)) throw EInvalidOp();
    throw EZeroDivide();
}

int NearestBin(double frequency, double binWidth, int low, int high) {
    // Rounds in the current rounding mode, which by default is to nearest with ties to even: 25 /
    // 10 = 2.5 gives bin 2.
    const double bin = std::nearbyint(Quotient(frequency, binWidth));
    // A NaN frequency divided by a nonzero width returns NaN instead of throwing, so it is caught
    // here before clamp and the cast to int.
    if (std::isnan(bin)) throw EInvalidOp();
    return static_cast<int>(std::clamp(bin, static_cast<double>(low), static_cast<double>(high)));
}

double ReducePhase(double phase) {
    // fmod is exact for every finite phase, however large; NaN and the infinities give NaN.
    double reduced = std::fmod(phase, 360.0);
    if (reduced < 0) reduced += 360;
    return reduced + 0.0;  // a negative whole turn gives 0, not -0
}

DecibelScale::DecibelScale(bool absolute, double maximum, double range, double base) {
    if (base <= 0) throw EInvalidOp();
    if (base == 1) throw EZeroDivide();
    logBase_ = std::log(base);
    const double reference = absolute ? maximum : 1.0;
    referencePositive_ = reference > 0;
    if (referencePositive_) logReference_ = std::log(reference);
    // Relative example: maximum 100, range 60, base 10 gives 20 ln 100 / ln 10 - 60 = 40 - 60 =
    // -20.
    floor_ = absolute || maximum <= 0 ? -range : 20 * std::log(maximum) / logBase_ - range;
}

double DecibelScale::operator()(double value) const {
    if (value <= 0 || !referencePositive_) return floor_;
    // A difference of logarithms cannot overflow the way value / reference can.
    const double decibel = 20 * (std::log(value) - logReference_) / logBase_;
    return decibel < floor_ ? floor_ : decibel;
}

}  // namespace zelt
