// The validation loops of the band-limit and axis-scale dialogs and the rules of their edits.
#include <gtest/gtest.h>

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

struct BandCase {
    const char* what;
    void (*change)(BandLimitEntry&);
    std::optional<std::string> fftMessage, arMessage;
};

TEST(StoreBandLimitEntry, MessagesOfEachWindowForEachFault) {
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
        // A disabled band still bounds the band above it through its stored top.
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
    };
    for (const BandCase& c : cases) {
        for (auto kind : {SpectrumWindowKind::FFT, SpectrumWindowKind::AR}) {
            SettingsState settings;
            const BandLimitEntry before = StandardBands();
            settings.BandMin = before.min;
            settings.BandMax = before.max;
            BandLimitEntry entry = before;
            c.change(entry);
            double nuLimit = 0;
            DisplaySet common{};
            const auto message = StoreBandLimitEntry(entry, kind, settings, nuLimit, common);
            EXPECT_EQ(message, kind == SpectrumWindowKind::FFT ? c.fftMessage : c.arMessage)
                << c.what;
            // The n.u. limit and the boxes are stored before any check.
            EXPECT_EQ(nuLimit, 0.04) << c.what;
            EXPECT_EQ(common[70], 4000) << c.what;
            EXPECT_EQ(settings.BandEnabled, entry.enabled) << c.what;
        }
    }
}

TEST(StoreBandLimitEntry, StoresEachBandBeforeItsCheckAndStopsThere) {
    SettingsState settings;
    BandLimitEntry entry = StandardBands();
    entry.min[2] = 0.5;  // VLF reversed
    entry.min[4] = 0.16;
    double nuLimit = 0;
    DisplaySet common{};
    EXPECT_TRUE(StoreBandLimitEntry(entry, SpectrumWindowKind::FFT, settings, nuLimit, common));
    EXPECT_EQ(settings.BandMin[2], 0.5) << "the refused pair is kept for the next pass";
    EXPECT_EQ(settings.BandMin[4], 0) << "bands after the fault are not stored";
    // The next pass opens on the stored values: touching limits are accepted.
    BandLimitEntry next = BandLimitEntryFrom(settings, nuLimit);
    next.min[2] = 0.0033;
    next.min[4] = 0.15;
    next.max[4] = 0.4;
    next.max[3] = 0.15;
    next.min[3] = 0.04;
    next.min[5] = 0.4;
    next.max[5] = 5.0;
    next.nuLowLimit = 0.000015;
    EXPECT_FALSE(StoreBandLimitEntry(next, SpectrumWindowKind::FFT, settings, nuLimit, common));
    EXPECT_EQ(common[70], 2) << "limit × 100000, rounded";
}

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
    EXPECT_STREQ(kBandEditMessages[3].minimum, "Invalid LF MINIMUM entry!");
    EXPECT_STREQ(kBandEditMessages[5].maximum, "Invalid VHF MAXIMUM entry!");
}

constexpr int kFormat = 1;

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
    EXPECT_EQ(FftAxisScaleEntryFrom(settings, kFormat, 1, 3, state).abs2[3], (ScalePair{1, 60}));

    // One parameter in both graphs: the hidden graph-2 panel's values are not used.
    entry.abs2[1] = {50, 5};
    ASSERT_FALSE(StoreFftAxisScaleEntry(entry, kFormat, 4, 4, settings, state, common));
    EXPECT_EQ(settings.FFTScaleMax[1][FormatIndex(1, 4)], 10);

    // A refused X range is stored; slots 9 and 10 keep the last accepted one.
    entry.abs2[1] = {1, 20};
    entry.xMin = 0.5;
    EXPECT_TRUE(StoreFftAxisScaleEntry(entry, kFormat, 1, 3, settings, state, common));
    EXPECT_EQ(state.xMin, 0.5);
    EXPECT_EQ(common[9], 4);
}

}  // namespace
}  // namespace zelt
