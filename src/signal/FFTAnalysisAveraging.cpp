// Averaging of successive spectra in Accumulator, with a running standard deviation.
#include <cmath>

#include "signal/FFTAnalysis.h"

namespace zelt {
namespace {

// a := ((k - 1) a + r) / k, bin by bin.
void MovingAverage(double* average, const double* spectrum, int length, double k) {
    // With k one more than the number of spectra already averaged, this is the running mean. For
    // example, a mean of 4 after two spectra and a new value of 7 give k = 3 and (2 * 4 + 7) / 3 =
    // 5. A fixed k gives each new spectrum a weight of 1 / k.
    for (int i = 0; i < length; ++i) average[i] = ((k - 1) * average[i] + spectrum[i]) / k;
}

// The running sample standard deviation after `count` spectra and the new one.
void UpdateDeviation(double* deviation, const double* previousMean, const double* mean,
                     const double* spectrum, int length, double count) {
    for (int i = 0; i < length; ++i) {
        const double d1 = previousMean[i] - mean[i];
        const double d2 = spectrum[i] - mean[i];
        // After a single spectrum there is no earlier deviation; whatever the array holds from
        // an earlier run must not enter.
        const double earlier = count > 1 ? (count - 1) * deviation[i] * deviation[i] : 0;
        // Rebuilds the sum of squares of count + 1 samples from the old deviation and both means,
        // then divides by count. For example, count 1, means 2 then 3 and a new value of 4 give
        // sqrt((1 + 0 + 1) / 1) = sqrt 2, the sample deviation of 2 and 4.
        deviation[i] = std::sqrt((count * d1 * d1 + earlier + d2 * d2) / count);
    }
}

void HoldPeaks(double* held, const double* spectrum, int length) {
    for (int i = 0; i < length; ++i)
        if (spectrum[i] > held[i]) held[i] = spectrum[i];
}

}  // namespace

// The first spectrum after a reset, and every spectrum when averaging is off, replaces the
// accumulator. Later spectra are folded into it, and averaged_ counts the spectra taken so far.
void TFFTAnalysis::AccumulateSpectrum() {
    TSpectrum& result = resultSpectrum_;
    TSpectrum& average = accumulator_;
    if (averaging_ == TAveraging::avNone || averaged_ == 0) {
        average.CopyData(result);
        averaged_ = 1;
        return;
    }
    const int length = average.Length();
    switch (averaging_) {
        case TAveraging::avNone:
            break;
        case TAveraging::avInfiniteLinear:
        case TAveraging::avInfiniteExponential: {
            const double k = averaging_ == TAveraging::avInfiniteLinear
                                 ? static_cast<double>(averaged_) + 1
                                 : static_cast<double>(exponentialDecay_);
            if (standardDeviation_) {
                // The mean before this spectrum is kept because MovingAverage overwrites average,
                // and the deviation update needs both the old and the new mean.
                previousMean_.Assign(average);
                previousMean_.CopyData(average);
            }
            MovingAverage(average.Re(), result.Re(), length, k);
            MovingAverage(average.Im(), result.Im(), length, k);
            if (standardDeviation_) {
                // averaged_ is not incremented until after the switch, so count is the number of
                // spectra before this one.
                const double count = averaged_;
                const int bins = stdDevSpectrum_.Length();
                UpdateDeviation(stdDevSpectrum_.Re(), previousMean_.Re(), average.Re(), result.Re(),
                                bins, count);
                UpdateDeviation(stdDevSpectrum_.Im(), previousMean_.Im(), average.Im(), result.Im(),
                                bins, count);
            }
            break;
        }
        case TAveraging::avFiniteLinear: {
            const double k = static_cast<double>(averaged_) + 1;
            MovingAverage(average.Re(), result.Re(), length, k);
            MovingAverage(average.Im(), result.Im(), length, k);
            break;
        }
        // Both peak-hold modes keep the larger value per bin, treating the real and imaginary
        // arrays separately.
        case TAveraging::avPeakHold:
        case TAveraging::avInfinitePeakHold:
            HoldPeaks(average.Re(), result.Re(), length);
            HoldPeaks(average.Im(), result.Im(), length);
            break;
    }
    ++averaged_;
}

// With averaged_ at 0, the next AccumulateSpectrum copies the spectrum instead of averaging it.
void TFFTAnalysis::ResetAveraging() {
    averaged_ = 0;
    Recalculate();
}

void TFFTAnalysis::SetGetStandardDeviation(bool on) {
    getStandardDeviation_ = on;
    // The result spectrum takes the deviation's data only when at least one spectrum has been
    // accumulated and the deviation is being tracked.
    if (averaged_ == 0 || !standardDeviation_) return;
    resultSpectrum_.Assign(stdDevSpectrum_);
    resultSpectrum_.CopyData(stdDevSpectrum_);
}

}  // namespace zelt
