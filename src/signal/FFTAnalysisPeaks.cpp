// Marks of the FFT analysis: peak search, tracing, the largest peaks, the peak width and the
// distortion measures run after every analysis.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Errors.h"
#include "signal/FFTAnalysis.h"
#include "signal/SpectrumMath.h"

namespace zelt {
namespace {

// Peak width in bins for the Kaiser and Chebyshev windows, by the attenuation it exceeds: the
// stronger the attenuation, the wider the main lobe.
struct PeakWidthStep {
    double attenuation;
    int width;
};
// The steps are ascending by attenuation, and the loop in AnalyzePeaks keeps the width of the last
// step exceeded. For example, sidelobeAtt_ 120 passes 55, 90, 100 and 115 and gives 12, while 55
// or less keeps kPeakWidth.
constexpr PeakWidthStep kPeakWidthSteps[] = {{55, 8},   {90, 9},   {100, 10}, {115, 12},
                                             {130, 14}, {145, 16}, {160, 17}, {175, 18},
                                             {190, 19}, {205, 21}, {230, 23}};
// Peak width in bins for windows outside the table.
constexpr int kPeakWidth = 6;
constexpr std::uint8_t kSortByAmplitude = 1;

}  // namespace

// Marks are brought up to date according to peakTrace_ first, then the peak width is set, and the
// distortion measures run last, each only when its flag is on.
void TFFTAnalysis::AnalyzePeaks() {
    switch (peakTrace_) {
        case TPeakTrace::ptNone:
            RefreshMarks();
            break;
        case TPeakTrace::ptCurrent:
            Trace();
            break;
        case TPeakTrace::ptLargest:
            FindLargestPeaks();
            break;
    }
    int width = kPeakWidth;
    if (window_ == TTimeWindow::wtKaiser || window_ == TTimeWindow::wtChebyshev)
        for (const PeakWidthStep& step : kPeakWidthSteps)
            if (sidelobeAtt_ > step.attenuation) width = step.width;
    resultSpectrum_.SetPeakWidth(width);
    RunDistortionMeasures();
}

void TFFTAnalysis::RunDistortionMeasures() {
    if (thd_) resultSpectrum_.CalcTHD(thdHarmonics_);
    if (thdNoise_) resultSpectrum_.CalcNoise();
    if (snr_) resultSpectrum_.CalcSNR();
    if (sinad_) resultSpectrum_.CalcSINAD();
    if (sfdr_) resultSpectrum_.CalcSFDR();
    if (nf_) resultSpectrum_.CalcNF();
}

// The mark is read first so that fields other than frequency, amplitude and phase keep their
// values, and it is written back at the same index.
void TFFTAnalysis::UpdateMark(TMarkList& marks, int index, double frequency) {
    TMark mark;
    marks.GetMark(index, mark);
    mark.Frequency = frequency;
    mark.Amplitude = Amplt(frequency);
    mark.Phase = Phase(frequency);
    marks.Replace(index, mark);
}

// Each mark in the three lists keeps its frequency and takes the new spectrum's amplitude and
// phase at that frequency.
void TFFTAnalysis::RefreshMarks() {
    for (int list = 0; list < 3; ++list) {
        TMarkList& marks = resultSpectrum_.MarkList(list);
        for (int i = 0; i < marks.Count(); ++i) {
            TMark mark;
            marks.GetMark(i, mark);
            UpdateMark(marks, i, mark.Frequency);
        }
    }
}

// Each mark moves to the largest bin within the trace reach and is then refined between bins by
// PeakApproximate.
void TFFTAnalysis::Trace() {
    for (int list = 0; list < 3; ++list) {
        TMarkList& marks = resultSpectrum_.MarkList(list);
        for (int i = 0; i < marks.Count(); ++i) {
            TMark mark;
            marks.GetMark(i, mark);
            double frequency = mark.Frequency;
            FindPeak(frequency);
            UpdateMark(marks, i, PeakApproximate(frequency));
        }
    }
}

void TFFTAnalysis::FindPeak(double& frequency) {
    const int length = resultSpectrum_.Length();
    // A non-positive interval or an empty spectrum leaves the frequency as it was.
    if (traceInterval_ <= 0 || length == 0) return;
    const double binWidth = resultSpectrum_.BinWidth();
    if (binWidth == 0) throw EZeroDivide();
    // The reach applies on each side, so the window covers traceInterval_ / 100 of the span. For
    // example, an interval of 10 and a span of 1000 give 50 on each side.
    const double reach = traceInterval_ / 200 * resultSpectrum_.Span();
    auto binOf = [&](double f) { return NearestBin(f, binWidth, 0, length - 1); };
    const int low = binOf(frequency - reach);
    const int high = binOf(frequency + reach);
    const double* re = resultSpectrum_.Re();
    int best = low;
    // The strict comparison keeps the lowest bin among equal maxima.
    for (int i = low + 1; i <= high; ++i)
        if (re[i] > re[best]) best = i;
    frequency = best * binWidth;
}

double TFFTAnalysis::LocalMaximum(double frequency) {
    const int length = resultSpectrum_.Length();
    const double binWidth = resultSpectrum_.BinWidth();
    if (binWidth == 0) throw EZeroDivide();
    if (length < 3) return 0;  // no bin has two neighbours
    const double* re = resultSpectrum_.Re();
    // The start bin is clamped to the range 1 to length - 1, and the climb goes down first, then
    // up.
    int a = NearestBin(frequency, binWidth, 1, length - 1);
    while (a > 1 && re[a - 1] > re[a]) --a;
    while (a < length - 1 && re[a + 1] > re[a]) ++a;
    // The last bin has no upper neighbour for the interpolations.
    if (a == length - 1) a = length - 2;
    return a * binWidth;
}

// Candidates are bins not below their left neighbour and above their right one, so a flat top
// counts once, at its last bin. The first and last bins never count.
void TFFTAnalysis::FindLargestPeaks() {
    TMarkList& marks = resultSpectrum_.Marks();
    marks.Clear();
    if (largestPeaks_ < 1) return;
    const double* re = resultSpectrum_.Re();
    const double binWidth = resultSpectrum_.BinWidth();
    std::vector<TMark> peaks;
    for (int i = 1; i < resultSpectrum_.Length() - 1; ++i)
        if (re[i - 1] <= re[i] && re[i] > re[i + 1]) peaks.push_back(TMark{i * binWidth, re[i]});
    // The largest peaks, smallest first, as the list sorted by amplitude would keep them.
    const auto kept = static_cast<std::ptrdiff_t>(
        std::min<std::size_t>(peaks.size(), static_cast<std::size_t>(largestPeaks_)));
    const auto byAmplitude = [](const TMark& a, const TMark& b) {
        return a.Amplitude < b.Amplitude;
    };
    // Moves the kept largest peaks to the tail without fully sorting them. When no peaks are kept,
    // both ranges are empty.
    std::nth_element(peaks.begin(), peaks.end() - kept, peaks.end(), byAmplitude);
    std::sort(peaks.end() - kept, peaks.end(), byAmplitude);
    for (auto peak = peaks.end() - kept; peak != peaks.end(); ++peak) marks.Add(*peak);
    marks.SetSortKey(kSortByAmplitude);
    // Each added peak sits on a bin centre and is then refined between bins by PeakApproximate.
    for (int i = 0; i < marks.Count(); ++i) {
        TMark mark;
        marks.GetMark(i, mark);
        UpdateMark(marks, i, PeakApproximate(mark.Frequency));
    }
}

}  // namespace zelt
