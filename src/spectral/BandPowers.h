// Power in the five frequency bands of a spectrum, with the normalised-unit reference, the
// LF/HF ratios, the "CCV" values and the rows of a band table. The spectrum comes in as plain
// points (frequency, value); nothing here knows how it was estimated, so the FFT and the
// autoregressive windows share it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Variable.h"

namespace zelt {

inline constexpr int LowFrequencyBand = 3;
inline constexpr int HighFrequencyBand = 4;

// The three-character band names of tables and reports, index 1..5.
extern const std::array<const char*, BandCount + 1> kBandNames;

struct BandLimits {
    std::array<double, BandCount + 1> min{}, max{};  // Hz, index 1..5
    std::array<bool, BandCount + 1> enabled{};
};
BandLimits BandLimitsOf(const SettingsState& settings);

// Point i of a spectrum lies at frequencies[i] (ascending) with values[i]; both spans have the
// same size. `step` is the frequency spacing the band areas integrate with.
struct SpectrumPoints {
    std::span<const double> frequencies;
    std::span<const double> values;
    double step = 0;
};

// Where a band walk stops: at the last point at or below the upper limit (FFT), or at the
// first point above it (autoregressive grid). Either way it never passes the last point.
enum class BandWalkEnd { LastInside, FirstAbove };

// The reference sums the points strictly above the n.u. limit (FFT) or at and above it
// (autoregressive grid).
enum class ReferenceFloor { Above, AtOrAbove };

// The power that 100 n.u. stands for: the sum of the values above the limit times the
// step, divided by 100. 0 when no point lies above the limit or the values sum to 0.
double NuReference(const SpectrumPoints& points, double lowLimit, ReferenceFloor floor);

// What every plotted value is divided by: the reference in n.u. mode, else 1. A zero reference
// has no n.u. values, so it never divides.
double PlotDivisor(bool normalized, double reference);

// One band's walk over the points from the first to the last: the trapezoid area of the
// counted values, the first strictly largest value and its frequency, and the counted points
// [firstPoint, lastPoint] (both -1 when none counted).
struct BandWalk {
    double area = 0;
    double peakValue = 0;
    double peakFrequency = 0;
    bool peakFound = false;  // a counted value above 0
    int firstPoint = -1, lastPoint = -1;
};
BandWalk WalkBand(const SpectrumPoints& points, double bandMin, double bandMax, BandWalkEnd end);

struct BandPower {
    bool enabled = false;
    double abs = 0;            // absolute units
    double nu = 0;             // normalised units, percent of the reference
    double peakFrequency = 0;  // Hz; kept from an earlier computation when no value was above 0
    int firstPoint = -1, lastPoint = -1;  // the points of the band's area
};

struct BandPowers {
    std::array<BandPower, BandCount + 1> bands{};  // index 1..5
    double totalAbs = 0, totalNu = 0;
    bool nuAvailable = false;  // false when the reference is 0: no n.u. values exist
};

struct BandPowerInput {
    SpectrumPoints points;  // the values as plotted, i.e. already divided by the divisor
    BandWalkEnd walkEnd = BandWalkEnd::LastInside;
    double reference = 0;
    bool valuesNormalized = false;  // the values were divided by the reference
    double absFactor = 1;           // turns a raw area of undivided values into absolute units
};

// The walk over a graph's points as plotted: its values were divided by the reference when
// `normalized` and the reference is above 0; `scale` / correction² turns a raw area of
// undivided values into absolute units (100 for the FFT spectrum, 1 for the autoregressive
// density).
BandPowerInput PlottedBandInput(const SpectrumPoints& points, BandWalkEnd end, double reference,
                                bool normalized, double scale, double correction);

// Walks every enabled band and converts its area into absolute and n.u. powers, then sums
// the totals. Peak frequencies of `powers` survive where a band found no value above 0.
void ComputeBandPowers(const BandPowerInput& input, const BandLimits& limits, BandPowers& powers);

// Triangular smoothing with half-width L >= 1: s(H) = (1/L) sum over j = H-L .. H+L of
// v[j] (L - |j-H|) / L, divided by `divisor`, for H = L .. n-1-L; result[k] is s(L + k).
// Empty when n - 1 - L < L.
std::vector<double> SmoothSpectrum(std::span<const double> values, int halfWidth, double divisor);

// The ratio texts a window shows under a chart. LF/HF and the two shares need both powers,
// CCVLF the LF power, CCVHF both; a CCV needs a mean other than 0. Unavailable values are
// empty texts.
struct BandRatioTexts {
    std::string lfhf, lfShare, hfShare, ccvLf, ccvHf;
};
BandRatioTexts BandRatios(double lf, double hf, double mean);

// The mean of the beats `first` .. `first + count - 1` of a slot's beat row; 0 when there are
// none.
double BeatMean(std::span<const float> beats, int first, int count);

// A band table: header row, one row per enabled band, the total row; six cells each. Value
// cells stay empty when the total power is 0, n.u. cells when no n.u. values exist.
using BandTableRow = std::array<std::string, 6>;
std::vector<BandTableRow> BandTableCells(const BandPowers& powers, const BandLimits& limits,
                                         const std::string& absHeader);

// 100 × abs / total of a band, or nothing when the total is 0.
std::optional<double> BandPercent(const BandPowers& powers, int band);

}  // namespace zelt
