/*
 * Spectrum arithmetic shared by both windows: the n.u. reference and plot divisor, a trapezoid
 * walk that integrates one band, band powers in absolute and n.u. terms, a triangular smoothing,
 * ratio texts, the beat mean and the band-table cells. ComputeBandPowers builds on WalkBand and on
 * the reference, and BandPercent and BandTableCells read the totals it leaves.
 */
#include "spectral/BandPowers.h"

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"

namespace zelt {

// LF and HF are padded to three characters so the names line up in the table's first column.
const std::array<const char*, BandCount + 1> kBandNames = {"", "ULF", "VLF", " LF", " HF", "VHF"};

BandLimits BandLimitsOf(const SettingsState& settings) {
    BandLimits limits;
    limits.min = settings.BandMin;
    limits.max = settings.BandMax;
    limits.enabled = settings.BandEnabled;
    return limits;
}

// A rectangle sum × step / 100 makes the reference 1% of the power from the limit up. Values 2, 4,
// 6 at step 0.5 give 12 × 0.5 / 100 = 0.06, so divided values total 100 n.u. over that range. A
// non-finite or non-positive result gives 0, which turns n.u. values off.
double NuReference(const SpectrumPoints& points, double lowLimit, ReferenceFloor floor) {
    double sum = 0;
    for (std::size_t i = 0; i < points.values.size(); ++i) {
        const double f = points.frequencies[i];
        const bool counts = floor == ReferenceFloor::Above ? f > lowLimit : f >= lowLimit;
        if (counts) sum += points.values[i];
    }
    const double reference = sum * points.step / 100;
    return std::isfinite(reference) && reference > 0 ? reference : 0;
}

double PlotDivisor(bool normalized, double reference) {
    return normalized && reference > 0 ? reference : 1.0;
}

// Only points with f ≥ bandMin join the walk. The first of them sets firstPoint and adds no area.
// Each later step adds min·step + |difference|·step/2, which is the trapezoid (previous + value)/2
// · step: values 2 then 4 at step 0.5 add 1 + 0.5 = 1.5.
BandWalk WalkBand(const SpectrumPoints& points, double bandMin, double bandMax, BandWalkEnd end) {
    BandWalk walk;
    const int last = static_cast<int>(points.values.size()) - 1;
    double previous = 0;
    for (int h = 0; h <= last; ++h) {
        const double f = points.frequencies[static_cast<std::size_t>(h)];
        if (f >= bandMin) {
            const double value = points.values[static_cast<std::size_t>(h)];
            if (value > walk.peakValue) {
                walk.peakValue = value;
                walk.peakFrequency = f;
                walk.peakFound = true;
            }
            if (walk.firstPoint >= 0)
                walk.area += std::min(previous, value) * points.step +
                             std::abs(value - previous) * points.step / 2;
            else
                walk.firstPoint = h;
            walk.lastPoint = h;
            previous = value;
        }
        // With FirstAbove the point past bandMax is included before the walk stops; with
        // LastInside the walk stops once the next point would pass it. For a maximum of 0.15 on
        // the grid 0.1, 0.2, FirstAbove ends at 0.2 and LastInside at 0.1.
        const double decisive =
            end == BandWalkEnd::LastInside && h < last ? points.frequencies[h + 1u] : f;
        if (decisive > bandMax) break;
    }
    return walk;
}

BandPowerInput PlottedBandInput(const SpectrumPoints& points, BandWalkEnd end, double reference,
                                bool normalized, double scale, double correction) {
    BandPowerInput input;
    input.points = points;
    input.walkEnd = end;
    input.reference = reference;
    // Set exactly when PlotDivisor would divide, so the flag matches the values actually plotted.
    input.valuesNormalized = normalized && reference > 0;
    input.absFactor = scale / (correction * correction);
    return input;
}

void ComputeBandPowers(const BandPowerInput& input, const BandLimits& limits, BandPowers& powers) {
    // Totals and every band are reset first. A disabled band ends with zero power and firstPoint
    // −1, which ArBandAreaPoints treats as an empty area.
    powers.totalAbs = powers.totalNu = 0;
    powers.nuAvailable = input.reference > 0;
    for (int b = 1; b <= BandCount; ++b) {
        BandPower& band = powers.bands[b];
        band.enabled = limits.enabled[b];
        band.abs = band.nu = 0;
        band.firstPoint = band.lastPoint = -1;
        if (!band.enabled) continue;
        const BandWalk walk = WalkBand(input.points, limits.min[b], limits.max[b], input.walkEnd);
        if (walk.peakFound) band.peakFrequency = walk.peakFrequency;
        band.firstPoint = walk.firstPoint;
        band.lastPoint = walk.lastPoint;
        // An area of divided values is already in n.u.; an area of plain values is the power.
        const double undivided = input.valuesNormalized ? walk.area * input.reference : walk.area;
        band.abs = undivided * input.absFactor;
        // The n.u. value divides the power before absFactor, so it does not depend on scale or
        // correction.
        if (powers.nuAvailable) band.nu = undivided / input.reference;
        powers.totalAbs += band.abs;
        powers.totalNu += band.nu;
    }
}

// The triangular weights L − |d| sum to L², so the scale 1/(L²·divisor) keeps a constant input
// constant before the divisor. With L = 2 the weights are 1, 2, 1 over 4. The output has n − 2L
// values, with index 0 taken from input point L. It is empty when L < 1 or n < 2L + 1.
std::vector<double> SmoothSpectrum(std::span<const double> values, int halfWidth, double divisor) {
    const int n = static_cast<int>(values.size());
    const int l = halfWidth;
    if (l < 1 || n - 1 - l < l) return {};
    std::vector<double> smoothed(static_cast<std::size_t>(n - 2 * l));
    const double scale = 1.0 / (static_cast<double>(l) * l * divisor);
    for (int h = l; h <= n - 1 - l; ++h) {
        // The weights (L - |d|) vanish at |d| = L, so only |d| < L contributes.
        double sum = l * values[static_cast<std::size_t>(h)];
        for (int d = 1; d < l; ++d)
            sum += (l - d) * (values[static_cast<std::size_t>(h - d)] +
                              values[static_cast<std::size_t>(h + d)]);
        smoothed[static_cast<std::size_t>(h - l)] = sum * scale;
    }
    return smoothed;
}

// With lf 400, hf 100 and mean 800 this gives LF/HF 4.0000, shares 0.800 and 0.200, CCV LF =
// √400·100/800 = 2.5000 and CCV HF 1.2500. An lf of 0 leaves every text empty, and a zero hf
// leaves the ratio and shares empty.
BandRatioTexts BandRatios(double lf, double hf, double mean) {
    BandRatioTexts texts;
    if (lf == 0) return texts;
    const bool meanUsable = mean != 0 && std::isfinite(mean);
    if (hf != 0) {
        texts.lfhf = FixedText(lf / hf, 4);
        if (lf + hf != 0) {
            texts.lfShare = FixedText(lf / (lf + hf), 3);
            texts.hfShare = FixedText(hf / (lf + hf), 3);
        }
        if (meanUsable && hf > 0) texts.ccvHf = FixedText(std::sqrt(hf) * 100 / mean, 4);
    }
    if (meanUsable && lf > 0) texts.ccvLf = FixedText(std::sqrt(lf) * 100 / mean, 4);
    return texts;
}

// A bad start or a non-positive count gives 0. Otherwise the range is cut at the array's end and
// the sum is divided by count.
double BeatMean(std::span<const float> beats, int first, int count) {
    const int available = static_cast<int>(beats.size());
    if (first < 0 || count <= 0 || first >= available) return 0;
    const int end = std::min(available, first + count);
    double sum = 0;
    for (int i = first; i < end; ++i) sum += beats[static_cast<std::size_t>(i)];
    return sum / count;
}

// Nothing when the total is 0. BandTableCells dereferences the result only when the total is
// non-zero.
std::optional<double> BandPercent(const BandPowers& powers, int band) {
    if (powers.totalAbs == 0) return std::nullopt;
    return 100 * powers.bands[static_cast<std::size_t>(band)].abs / powers.totalAbs;
}

// The rows are a header, one row per enabled band and a Total row. With a zero total the band rows
// keep only their names, and the Total row has no values and no 100.
std::vector<BandTableRow> BandTableCells(const BandPowers& powers, const BandLimits& limits,
                                         const std::string& absHeader) {
    std::vector<BandTableRow> rows;
    rows.push_back(
        {"", "  Range (Hz) ", " max Freq. (Hz)", absHeader, " Power (n.u.) ", "      %       "});
    const bool filled = powers.totalAbs != 0;
    for (int b = 1; b <= BandCount; ++b) {
        if (!limits.enabled[b]) continue;
        BandTableRow row{kBandNames[b]};
        const BandPower& band = powers.bands[b];
        if (filled) {
            row[1] = FixedText(limits.min[b], 3) + "-" + FixedText(limits.max[b], 3);
            row[2] = FixedText(band.peakFrequency, 3);
            row[3] = FixedText(band.abs, 6);
            // The n.u. column stays blank without a reference.
            if (powers.nuAvailable) row[4] = FixedText(band.nu, 3);
            row[5] = FixedText(*BandPercent(powers, b), 2);
        }
        rows.push_back(row);
    }
    BandTableRow total{"Total"};
    if (filled) {
        total[3] = FixedText(powers.totalAbs, 6);
        if (powers.nuAvailable) total[4] = FixedText(powers.totalNu, 3);
        total[5] = "100";
    }
    rows.push_back(total);
    return rows;
}

}  // namespace zelt
