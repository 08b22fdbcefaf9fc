// Phase, decibel and bin arithmetic shared by the spectrum conversions and the single-frequency
// values and peak estimates of the FFT analysis.
#pragma once

namespace zelt {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// The angle of re + i im in degrees, in [0, 360); 0 for 0 + 0i.
double AngleDegrees(double re, double im);

// Brings a phase into [0, 360) by whole turns. A phase that is not a number, or is infinite,
// lies at no angle: it gives NaN.
double ReducePhase(double phase);

// numerator / denominator, trapped as the processor would: EZeroDivide for x / 0, EInvalidOp
// for 0 / 0.
double Quotient(double numerator, double denominator);

// The bin nearest to the frequency, clamped to low..high. Throws EZeroDivide for a bin width of
// 0 and EInvalidOp for a frequency that is not a number.
int NearestBin(double frequency, double binWidth, int low, int high);

// The decibel conversion of a spectrum: absolute, 20 log_base(v / maximum) with the floor
// -range; relative, 20 log_base(v) with the floor 20 log_base(maximum) - range. A value below the
// floor, and any value or reference at or below 0, gives the floor; without a positive maximum
// the floor is -range. Nothing it returns is infinite.
class DecibelScale {
  public:
    // Throws EInvalidOp for a base at or below 0 and EZeroDivide for base 1.
    DecibelScale(bool absolute, double maximum, double range, double base);
    double operator()(double value) const;
    double Floor() const { return floor_; }

  private:
    double floor_;
    double logBase_;
    double logReference_ = 0;
    bool referencePositive_;
};

}  // namespace zelt
