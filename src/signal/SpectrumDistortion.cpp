// Distortion measures of a spectrum from its current marks: the marks stand for the fundamental
// and its harmonics, the bins outside PeakWidth around every mark for the noise.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "signal/Spectrum.h"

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

// Stores the measure, or 0 when there are no marks or its value is not a finite number.
void Measure(double& result, const TMarkList& marks, const std::function<double()>& compute) {
    result = 0;
    if (marks.Count() == 0) return;
    const double value = compute();
    result = std::isfinite(value) ? value : 0;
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

// The noise of the bins between the peaks: below the first, between neighbours and above the
// last. `inner` 0 takes the peak bounds themselves, 1 leaves them out.
template <typename Low, typename High, typename F>
double NoiseBetweenPeaks(const double* re, int length, const std::vector<TMark>& marks, Low low,
                         High high, int inner, F f) {
    double sum = SumBins(re, length, 0, low(marks.front().Frequency) - 1, f);
    for (std::size_t j = 0; j + 1 < marks.size(); ++j)
        sum += SumBins(re, length, high(marks[j].Frequency) + inner,
                       low(marks[j + 1].Frequency) - inner, f);
    return sum + SumBins(re, length, high(marks.back().Frequency) + inner, length - 1, f);
}

}  // namespace

int TSpectrum::PeakLow(double frequency) const {
    return static_cast<int>(std::nearbyint((frequency - peakWidth_ * binWidth_ / 2) / binWidth_));
}

int TSpectrum::PeakHigh(double frequency) const {
    return static_cast<int>(std::nearbyint((frequency + peakWidth_ * binWidth_ / 2) / binWidth_));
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
        const auto low = [this](double g) { return PeakLow(g); };
        const auto high = [this](double g) { return PeakHigh(g); };
        double sum = NoiseBetweenPeaks(Re(), length_, MarksOf(list), low, high, 0, Square);
        SortMarks(list, kByAmplitude);
        const std::vector<TMark> marks = MarksOf(list);
        for (std::size_t k = 0; k + 1 < marks.size(); ++k) sum += Square(marks[k].Amplitude);
        return 100 * std::sqrt(sum) / std::abs(marks.back().Amplitude);
    });
}

void TSpectrum::CalcSNR() {
    TMarkList& list = Marks();
    Measure(snrValue_, list, [&] {
        if (binWidth_ <= 0) return 0.0;
        SortMarks(list, kByFrequency);
        const std::vector<TMark> marks = MarksOf(list);
        const auto low = [this](double g) { return PeakLow(g); };
        const auto high = [this](double g) { return PeakHigh(g); };
        const double noise = NoiseBetweenPeaks(Re(), length_, marks, low, high, 0, Magnitude);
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
        const auto low = [this](double g) { return PeakLow(g); };
        const auto high = [this](double g) { return PeakHigh(g); };
        double noise = NoiseBetweenPeaks(Re(), length_, MarksOf(list), low, high, 1, Magnitude);
        SortMarks(list, kByAmplitude);
        const std::vector<TMark> marks = MarksOf(list);
        for (std::size_t k = 0; k + 1 < marks.size(); ++k) noise += std::abs(marks[k].Amplitude);
        SortMarks(list, kByFrequency);
        return 20 * std::log10(marks.back().Amplitude / noise);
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
