// The validation loops of the band-limit and axis-scale dialogs and the rules of their edits.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "common/NumericEntry.h"
#include "spectral/BandLimitEntry.h"
#include "spectral/FftAxisScaleEntry.h"
#include "spectral/SpectralFixture.h"

namespace zelt {
namespace {

// ULF 0-0.0033, VLF 0.0033-0.04, LF 0.04-0.15, HF 0.15-0.4, VHF 0.4-1, all enabled.
BandLimitEntry StandardBands() {
    // Row 0 of the limits and index 0 of the entry's arrays are unused, since bands count from 1
    // (ULF) to 5 (VHF).
    BandLimitEntry entry;
    const double limits[6][2] = {{0, 0},       {0, 0.0033}, {0.0033, 0.04},
                                 {0.04, 0.15}, {0.15, 0.4}, {0.4, 1.0}};
    for (int b = 1; b <= 5; ++b) {
        entry.min[b] = limits[b][0];
        entry.max[b] = limits[b][1];
        entry.enabled[b] = true;
    }
    entry.nuLowLimit = 0.04;
    return entry;
}

// An empty message means the entry is accepted. For the AR window, the LF and HF messages carry an
// extra space before the band name.
struct BandCase {
    const char* what;
    void (*change)(BandLimitEntry&);
    std::optional<std::string> fftMessage, arMessage;
};

// Each case runs once for each window kind, starting from fresh settings that hold the standard
// bands.
TEST(StoreBandLimitEntry, MessagesOfEachWindowForEachFault) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const BandCase cases[] = {
        {"standard bands", [](BandLimitEntry&) {}, std::nullopt, std::nullopt},
        {"no band enabled", [](BandLimitEntry& e) { e.enabled.fill(false); },
         "Invalid 'ENABLED' entry!", "Invalid 'ENABLED' entry!"},
        {"ULF from = to", [](BandLimitEntry& e) { e.min[1] = e.max[1]; },
         "Invalid ULF SCALE entry!   (max<min)", "Invalid ULF SCALE entry!   (max<min)"},
        {"VLF below ULF's top", [](BandLimitEntry& e) { e.min[2] = 0.0030; },
         "Invalid VLF SCALE entry!   (f_VLF_min < f_ULF_max)",
         "Invalid VLF SCALE entry!   (f_VLF_min < f_ULF_max)"},
        {"LF reversed", [](BandLimitEntry& e) { e.max[3] = 0.03; },
         "Invalid LF SCALE entry!   (max<min)", "Invalid  LF SCALE entry!   (max<min)"},
        {"HF overlaps LF", [](BandLimitEntry& e) { e.min[4] = 0.1; },
         "Invalid HF SCALE entry!   (f_HF_min < f_LF_max)",
         "Invalid  HF SCALE entry!   (f_HF_min < f_LF_max)"},
        {"VHF overlaps HF", [](BandLimitEntry& e) { e.min[5] = 0.3; },
         "Invalid VHF SCALE entry!   (f_VHF_min < f_HF_max)",
         "Invalid VHF SCALE entry!   (f_VHF_min < f_HF_max)"},
        // A disabled band still bounds the band above it through its top in force.
        {"disabled LF bounds HF",
         [](BandLimitEntry& e) {
             e.enabled[3] = false;
             e.min[4] = 0.1;
         },
         "Invalid HF SCALE entry!   (f_HF_min < f_LF_max)",
         "Invalid  HF SCALE entry!   (f_HF_min < f_LF_max)"},
        {"only VHF enabled",
         [](BandLimitEntry& e) { e.enabled = {false, false, false, false, false, true}; },
         std::nullopt, std::nullopt},
        // Limits the edits never let through are refused with the edits' own messages.
        {"LF from not a number", [](BandLimitEntry& e) { e.min[3] = nan; },
         "Invalid LF MINIMUM entry!", "Invalid LF MINIMUM entry!"},
        {"VHF to above 5 Hz", [](BandLimitEntry& e) { e.max[5] = 1e300; },
         "Invalid VHF MAXIMUM entry!", "Invalid VHF MAXIMUM entry!"},
        {"ULF from negative", [](BandLimitEntry& e) { e.min[1] = -1; },
         "Invalid ULF MINIMUM entry!", "Invalid ULF MINIMUM entry!"},
        {"n.u. limit above 1 Hz", [](BandLimitEntry& e) { e.nuLowLimit = 1.5; },
         "Invalid Frequency entry!", "Invalid Frequency entry!"},
    };
    for (const BandCase& c : cases) {
        for (auto kind : {SpectrumWindowKind::FFT, SpectrumWindowKind::AR}) {
            SettingsState settings;
            const BandLimitEntry before = StandardBands();
            settings.BandMin = before.min;
            settings.BandMax = before.max;
            settings.BandEnabled = before.enabled;
            BandLimitEntry entry = before;
            // The entry's n.u. limit of 0.05 differs from the 0.04 in force, so an accepted entry
            // shows in nuLimit and in slot 70 (0.05 × 100000 = 5000), while a refused one leaves
            // 0.04 and 4000.
            entry.nuLowLimit = 0.05;
            c.change(entry);
            double nuLimit = before.nuLowLimit;
            DisplaySet common{};
            common[70] = 4000;
            const auto message = StoreBandLimitEntry(entry, kind, settings, nuLimit, common);
            const auto& expected = kind == SpectrumWindowKind::FFT ? c.fftMessage : c.arMessage;
            EXPECT_EQ(message, expected) << c.what;
            // A refused entry changes nothing; an accepted one is in force as a whole.
            const BandLimitEntry inForce = BandLimitEntryFrom(settings, nuLimit);
            // Comparing the whole entry rebuilt from the settings catches a partial store, where
            // some bands are written before a later band's check fails.
            EXPECT_EQ(inForce, expected ? before : entry) << c.what;
            EXPECT_EQ(common[70], expected ? 4000 : 5000) << c.what;
        }
    }
}

// VHF is disabled with limits that would fail both the range check (2 > 0.4 is fine, but 0.5 < 2
// is reversed) and the 5 Hz ceiling. The entry is still accepted, and the settings keep 0.4 to
// 1.0.
TEST(StoreBandLimitEntry, ADisabledBandKeepsTheLimitsInForce) {
    SettingsState settings;
    const BandLimitEntry before = StandardBands();
    settings.BandMin = before.min;
    settings.BandMax = before.max;
    BandLimitEntry entry = before;
    entry.enabled[5] = false;
    entry.min[5] = 2;  // typed while enabled, then the box was cleared
    entry.max[5] = 0.5;
    // 0.000015 × 100000 = 1.5, which is stored as 2 in slot 70.
    entry.nuLowLimit = 0.000015;
    double nuLimit = 0;
    DisplaySet common{};
    EXPECT_FALSE(StoreBandLimitEntry(entry, SpectrumWindowKind::FFT, settings, nuLimit, common));
    EXPECT_FALSE(settings.BandEnabled[5]);
    EXPECT_EQ(settings.BandMin[5], 0.4);
    EXPECT_EQ(settings.BandMax[5], 1.0);
    EXPECT_EQ(common[70], 2) << "limit × 100000, rounded";
}

// The index edit takes only whole numbers from 1 to 100. The band edit takes 0.0033 and 5 but
// refuses 5.0001 and 0.00001. The frequency edit takes 0.04 but refuses 0.045.
TEST(SpectralDialogEdits, LimitsOfTheBandIndexAndFrequencyEdits) {
    struct Case {
        NumericLimits limits;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {kIndexEditLimits, "1", true},           {kIndexEditLimits, "100", true},
        {kIndexEditLimits, "0", false},          {kIndexEditLimits, "101", false},
        {kIndexEditLimits, "2.5", false},        {kBandEditLimits, "5", true},
        {kBandEditLimits, "0.0033", true},       {kBandEditLimits, "5.0001", false},
        {kBandEditLimits, "0.00001", false},     {kNuLimitEditLimits, "1.0001", false},
        {kFftFrequencyEditLimits, "0.04", true}, {kFftFrequencyEditLimits, "0.045", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumericEntry(c.text, c.limits).has_value(), c.accepted) << c.text;
    // The message tables are indexed by band number, like the entry's arrays.
    EXPECT_STREQ(kBandEditMessages[3].minimum, "Invalid LF MINIMUM entry!");
    EXPECT_STREQ(kBandEditMessages[5].maximum, "Invalid VHF MAXIMUM entry!");
}

constexpr int kFormat = 1;

// For spectrum type t (1 amplitude, 2 RMS, 3 power), graph 1's absolute scale runs 0 to 10t and
// graph 2's runs 1 to 20t. Type 3 therefore gives the 30 and 60 checked below.
FftAxisScaleEntry FixedScales() {
    FftAxisScaleEntry entry;
    for (int t = 1; t <= 3; ++t) {
        entry.abs1[t] = {0, 10.0 * t};
        entry.abs2[t] = {1, 20.0 * t};
        entry.nu1[t] = {0, 100};
        entry.nu2[t] = {0, 200};
    }
    entry.xMin = 0.04;
    entry.xMax = 0.4;
    return entry;
}

// Spectrum types are checked in order from amplitude to power, then the X range. Only the first
// failing check's message is returned.
TEST(StoreFftAxisScaleEntry, MessagesInTheOrderOfTheChecks) {
    struct Case {
        const char* what;
        void (*change)(FftAxisScaleEntry&);
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"all fixed", [](FftAxisScaleEntry&) {}, std::nullopt},
        {"amplitude graph 2 reversed",
         [](FftAxisScaleEntry& e) {
             // Equal limits count as reversed, just as the X case does below.
             e.abs2[1] = {5, 5};
         },
         "Invalid Amplitude Spectrum SCALE entry!   (max<min)"},
        {"RMS reversed",
         [](FftAxisScaleEntry& e) {
             e.abs1[2] = {9, 1};
         },
         "Invalid RMS Spectrum SCALE entry!   (max<min)"},
        {"power n.u. reversed",
         [](FftAxisScaleEntry& e) {
             e.nu1[3] = {9, 1};
         },
         "Invalid Power Spectrum SCALE entry!   (max<min)"},
        {"automatic types are not checked",
         [](FftAxisScaleEntry& e) {
             // Index 0 is unused. With types 1 to 3 all automatic, their reversed pairs are never
             // looked at.
             e.automatic = {false, true, true, true};
             e.abs1[2] = {9, 1};
             e.nu1[3] = {9, 1};
         },
         std::nullopt},
        {"X maximum equal to the minimum", [](FftAxisScaleEntry& e) { e.xMax = e.xMin; },
         "Invalid X SCALE entry!   (max<min)"},
        {"automatic X is not checked",
         [](FftAxisScaleEntry& e) {
             e.frequencyAutomatic = true;
             e.xMax = 0;
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SettingsState settings;
        FftWindowState state;
        DisplaySet common{};
        FftAxisScaleEntry entry = FixedScales();
        c.change(entry);
        // The arguments after kFormat are the parameters shown in graph 1 and graph 2. The stored
        // tables are indexed by FormatIndex(kFormat, parameter).
        EXPECT_EQ(StoreFftAxisScaleEntry(entry, kFormat, 1, 3, settings, state, common), c.message)
            << c.what;
    }
}

TEST(StoreFftAxisScaleEntry, StoresTablesFlagsAndFrequencyRange) {
    SettingsState settings;
    FftWindowState state;
    DisplaySet common{};
    FftAxisScaleEntry entry = FixedScales();
    entry.automatic[2] = true;
    // Graph 1's power scale (0 to 30) is stored under parameter 1, and graph 2's (1 to 60) under
    // parameter 3.
    ASSERT_FALSE(StoreFftAxisScaleEntry(entry, kFormat, 1, 3, settings, state, common));
    EXPECT_EQ(settings.FFTAutoScale, (std::array<int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(settings.FFTScaleMax[3][FormatIndex(1, 1)], 30);
    EXPECT_EQ(settings.FFTScaleMin[3][FormatIndex(1, 3)], 1);
    EXPECT_EQ(settings.FFTScaleMax[3][FormatIndex(1, 3)], 60);
    EXPECT_EQ(settings.NuFFTScaleMax[1][FormatIndex(1, 3)], 200);
    EXPECT_EQ(settings.FFTScaleMax[2][FormatIndex(1, 1)], 0) << "automatic: table untouched";
    EXPECT_EQ(state.xMin, 0.04);
    EXPECT_EQ(state.xMax, 0.4);
    EXPECT_EQ(common[9], 4);
    EXPECT_EQ(common[10], 40);
    // Reading the entry back from the settings returns graph 2's stored power pair.
    EXPECT_EQ(FftAxisScaleEntryFrom(settings, kFormat, 1, 3, state).abs2[3], (ScalePair{1, 60}));

    // One parameter in both graphs: the hidden graph-2 panel's values are not used.
    entry.abs2[1] = {50, 5};
    // With parameter 4 in both graphs, graph 1's amplitude maximum of 10 is stored, not the hidden
    // panel's reversed 50 to 5. That reversed pair also draws no message.
    ASSERT_FALSE(StoreFftAxisScaleEntry(entry, kFormat, 4, 4, settings, state, common));
    EXPECT_EQ(settings.FFTScaleMax[1][FormatIndex(1, 4)], 10);

    // A refused X range is stored; slots 9 and 10 keep the last accepted one.
    entry.abs2[1] = {1, 20};
    entry.xMin = 0.5;
    // xMin 0.5 lies above xMax 0.4, so a message comes back. The state still takes 0.5, while slot
    // 9 keeps 4.
    EXPECT_TRUE(StoreFftAxisScaleEntry(entry, kFormat, 1, 3, settings, state, common));
    EXPECT_EQ(state.xMin, 0.5);
    EXPECT_EQ(common[9], 4);
}

}  // namespace
}  // namespace zelt
