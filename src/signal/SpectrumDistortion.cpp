// Distortion measures of a spectrum from its current marks: the marks stand for the fundamental
// and its harmonics, the bins outside PeakWidth around every mark for the noise.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "common/Errors.h"
#include "signal/Spectrum.h"
#include "signal/SpectrumMath.h"

namespace zelt {
namespace {

constexpr std::uint8_t kByFrequency = 0;
constexpr std::uint8_t kByAmplitude = 1;

void SortMarks(TMarkList& marks, std::uint8_t key) {
    marks.SetSortKey(key);
    marks.Sort();
}

std::vector<TMark> MarksOf(const TMarkList& list) {
    std::vector<TMark> marks(list.Count());
    for (int i = 0; i < list.Count(); ++i) list.GetMark(i, marks[i]);
    return marks;
}

// Stores the measure, or 0 when there are no marks, its computation fails or its value is not a
// finite number.
void Measure(double& result, const TMarkList& marks, const std::function<double()>& compute) {
    result = 0;
    if (marks.Count() == 0) return;
    try {
        const double value = compute();
        result = std::isfinite(value) ? value : 0;
    } catch (const EMathError&) {
    }
}

// The sum of f(Re[i]) over the bins first..last that exist.
template <typename F>
double SumBins(const double* re, int length, int first, int last, F f) {
    double sum = 0;
    for (int i = std::max(first, 0); i <= std::min(last, length - 1); ++i) sum += f(re[i]);
    return sum;
}

double Square(double v) {
    return v * v;
}
double Magnitude(double v) {
    return std::abs(v);
}

// Sorts the marks by amplitude and adds f(amplitude) of every mark but the largest to `sum`;
// returns the largest amplitude.
double AddSmallerMarks(TMarkList& list, double& sum, double (*f)(double)) {
    SortMarks(list, kByAmplitude);
    const std::vector<TMark> marks = MarksOf(list);
    for (std::size_t k = 0; k + 1 < marks.size(); ++k) sum += f(marks[k].Amplitude);
    return marks.back().Amplitude;
}

}  // namespace

// The bin of g -/+ half the peak width, kept just outside 0..Length-1 so that any frequency
// converts to a bin.
int TSpectrum::PeakLow(double frequency) const {
    return NearestBin(frequency - peakWidth_ * binWidth_ / 2, binWidth_, -1, length_);
}

int TSpectrum::PeakHigh(double frequency) const {
    return NearestBin(frequency + peakWidth_ * binWidth_ / 2, binWidth_, -1, length_);
}

double TSpectrum::NoiseBetweenPeaks(const std::vector<TMark>& marks, int inner,
                                    double (*f)(double)) const {
    const double* re = Re();
    double sum = SumBins(re, length_, 0, PeakLow(marks.front().Frequency) - 1, f);
    for (std::size_t j = 0; j + 1 < marks.size(); ++j)
        sum += SumBins(re, length_, PeakHigh(marks[j].Frequency) + inner,
                       PeakLow(marks[j + 1].Frequency) - inner, f);
    return sum + SumBins(re, length_, PeakHigh(marks.back().Frequency) + inner, length_ - 1, f);
}

void TSpectrum::CalcTHD(int harmonics) {
    TMarkList& list = Marks();
    Measure(thdValue_, list, [&] {
        SortMarks(list, kByFrequency);
        const std::vector<TMark> marks = MarksOf(list);
        const int count = std::min<int>(harmonics, static_cast<int>(marks.size()));
        double sum = 0;
        for (int k = 1; k < count; ++k) sum += Square(marks[k].Amplitude);
        return 100 * std::sqrt(sum) / std::abs(marks[0].Amplitude);
    });
}

void TSpectrum::CalcNoise() {
    TMarkList& list = Marks();
    Measure(thdNoiseValue_, list, [&] {
        if (binWidth_ <= 0) return 0.0;
        SortMarks(list, kByFrequency);
        double sum = NoiseBetweenPeaks(MarksOf(list), 0, Square);
        const double largest = AddSmallerMarks(list, sum, Square);
        return 100 * std::sqrt(sum) / std::abs(largest);
    });
}

void TSpectrum::CalcSNR() {
    TMarkList& list = Marks();
    Measure(snrValue_, list, [&] {
        if (binWidth_ <= 0) return 0.0;
        SortMarks(list, kByFrequency);
        const std::vector<TMark> marks = MarksOf(list);
        const double noise = NoiseBetweenPeaks(marks, 0, Magnitude);
        double signal = 0;
        for (const TMark& mark : marks) signal += std::abs(mark.Amplitude);
        return 20 * std::log10(signal / noise);
    });
}

void TSpectrum::CalcSINAD() {
    TMarkList& list = Marks();
    Measure(sinadValue_, list, [&] {
        if (binWidth_ <= 0) return 0.0;
        SortMarks(list, kByFrequency);
        double noise = NoiseBetweenPeaks(MarksOf(list), 1, Magnitude);
        const double largest = AddSmallerMarks(list, noise, Magnitude);
        SortMarks(list, kByFrequency);
        return 20 * std::log10(largest / noise);
    });
}

void TSpectrum::CalcSFDR() {
    TMarkList& list = Marks();
    Measure(sfdrValue_, list, [&] {
        SortMarks(list, kByAmplitude);
        const std::vector<TMark> marks = MarksOf(list);
        SortMarks(list, kByFrequency);
        if (marks.size() < 2) return 0.0;
        return 20 * std::log10(marks.back().Amplitude / marks[marks.size() - 2].Amplitude);
    });
}

void TSpectrum::CalcNF() {
    TMarkList& list = Marks();
    Measure(nfValue_, list, [&] {
        if (binWidth_ <= 0) return 0.0;
        SortMarks(list, kByFrequency);
        const std::vector<TMark> marks = MarksOf(list);
        // The noise bins: 0..a below the first peak, the stretches between neighbouring peaks
        // (a grows by their widths) and b..L-1 above the last; L + a - b - 1 counts them.
        int a = PeakLow(marks.front().Frequency);
        double noise = SumBins(Re(), length_, 0, a, Magnitude);
        for (std::size_t j = 0; j + 1 < marks.size(); ++j) {
            const int c = PeakHigh(marks[j].Frequency);
            const int e = PeakLow(marks[j + 1].Frequency);
            noise += SumBins(Re(), length_, c, e, Magnitude);
            a += e - c;
        }
        const int b = PeakHigh(marks.back().Frequency);
        noise += SumBins(Re(), length_, b, length_ - 1, Magnitude);
        SortMarks(list, kByAmplitude);
        const double largest = MarksOf(list).back().Amplitude;
        return 20 * std::log10(noise / (largest * (length_ + a - b - 1)));
    });
}

}  // namespace zelt
