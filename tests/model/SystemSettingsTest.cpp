/*
 * Tests ReadSystemSettings and WriteSystemSettings, which carry the keys of ZELTSystem.cfg between
 * an IniFile and the Var globals. Reading is checked from a fixture whose numbers use decimal
 * commas, from one-key files that probe missing keys and out-of-range values, and from the
 * installation copy. Writing is checked by reading its result back into fresh globals, and the
 * installation copy is checked against the SystemSettingKeys table in both directions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "common/TextFile.h"
#include "model/IniFile.h"
#include "model/SettingsTestSupport.h"
#include "model/SystemSettings.h"
#include "model/Variable.h"

namespace zelt {
namespace {

// The fixture writes its decimal numbers with commas, so every numeric key is read through the
// comma rule.
IniFile CommaFixture() {
    return IniFile(ReadWholeFile(std::string(ZELT_FIXTURES) + "/settings/ZELTSystem-comma.cfg"));
}

// One expected global: a label for failures, an accessor that returns the global as double, and
// its value.
struct NumericCase {
    const char* what;
    std::function<double(const Variable&)> global;
    double expected;
};

// Each accessor returns double so integer, flag and floating globals share one EXPECT_DOUBLE_EQ.
TEST(SystemSettings, EveryKindOfKeyFillsItsGlobalFromAFileWithDecimalCommas) {
    ResetVariable();
    ReadSystemSettings(CommaFixture(), Var);
    // FormatIndex(f1, n) is the slot of parameter n for the "FP" sections and FormatIndex(f2, n)
    // for the "NIC" sections.
    const int f1 = 1, f2 = 2;
    // "resolution 0,04" expects 25 points per Hz, which is 1 / 0.04.
    const std::vector<NumericCase> cases = {
        {"savesett.", [](const Variable& v) { return v.SaveSettings; }, 1},
        {"default format", [](const Variable& v) { return v.ChosenInputFormat; }, 2},
        {"screen", [](const Variable& v) { return v.ActiveDisplaySet; }, 3},
        {"Report format", [](const Variable& v) { return v.ReportFormat; }, 1},
        {"auto", [](const Variable& v) { return v.YAutoScale; }, 0},
        {"channel1", [](const Variable& v) { return v.Channel1; }, 4},
        {"channel2", [](const Variable& v) { return v.Channel2; }, 9},
        {"resolution 0,04", [](const Variable& v) { return v.PointsPerHz; }, 25},
        {"decimals1", [](const Variable& v) { return v.Decimals1; }, 2},
        {"decimals2", [](const Variable& v) { return v.Decimals2; }, 4},
        {"RRI column", [](const Variable& v) { return v.FinometerColumns[1]; }, 6},
        {"HR column", [](const Variable& v) { return v.FinometerColumns[2]; }, 5},
        {"PP is computed", [](const Variable& v) { return v.FinometerColumns[6]; }, 111},
        {"SV column", [](const Variable& v) { return v.FinometerColumns[7]; }, 7},
        {"AC column", [](const Variable& v) { return v.FinometerColumns[12]; }, 12},
        {"NE has no column", [](const Variable& v) { return v.FinometerColumns[13]; }, 0},
        {"Finometer offset", [](const Variable& v) { return v.FinometerOffset; }, 5},
        {"Niccomo offset", [](const Variable& v) { return v.NiccomoOffset; }, 2},
        {"f-ulf-max", [](const Variable& v) { return v.BandMax[1]; }, 0.0033},
        {"f-lf-min", [](const Variable& v) { return v.BandMin[3]; }, 0.04},
        {"f-vhf-max", [](const Variable& v) { return v.BandMax[5]; }, 1},
        {"ulf-enable", [](const Variable& v) { return v.BandEnabled[1]; }, 0},
        {"lf-enable", [](const Variable& v) { return v.BandEnabled[3]; }, 1},
        {"FP RRmin", [=](const Variable& v) { return v.ScaleMin[FormatIndex(f1, 1)]; }, 400},
        {"FP PImax", [=](const Variable& v) { return v.ScaleMax[FormatIndex(f1, 14)]; }, 200.5},
        {"NIC LVEImax", [=](const Variable& v) { return v.ScaleMax[FormatIndex(f2, 7)]; }, 450},
        {"NIC AICMin", [=](const Variable& v) { return v.ScaleMin[FormatIndex(f2, 11)]; }, 20.5},
        {"NIC AICMax", [=](const Variable& v) { return v.ScaleMax[FormatIndex(f2, 11)]; }, 200},
        {"NIC PWVmax", [=](const Variable& v) { return v.ScaleMax[FormatIndex(f2, 14)]; }, 15},
        {"FP CObin", [=](const Variable& v) { return v.HistClassWidth[FormatIndex(f1, 8)]; }, 0.2},
        {"NIC LVWbin", [=](const Variable& v) { return v.HistClassWidth[FormatIndex(f2, 10)]; },
         0.25},
        {"NIC PWbin", [=](const Variable& v) { return v.HistClassWidth[FormatIndex(f2, 14)]; },
         0.2},
        {"FP ARcorindex2", [=](const Variable& v) { return v.ARCorrection[FormatIndex(f1, 2)]; },
         0.5},
        {"NIC ARcorindex2", [=](const Variable& v) { return v.ARCorrection[FormatIndex(f2, 2)]; },
         2},
        {"FP arRRmax", [=](const Variable& v) { return v.ARScaleMax[FormatIndex(f1, 1)]; }, 40000},
        {"FP nuarPImax", [=](const Variable& v) { return v.NuARScaleMax[FormatIndex(f1, 14)]; },
         1000},
        {"NIC arPWmax", [=](const Variable& v) { return v.ARScaleMax[FormatIndex(f2, 14)]; }, 1.5},
        {"NIC nuarPWmin", [=](const Variable& v) { return v.NuARScaleMin[FormatIndex(f2, 14)]; },
         0.1},
        {"YAS autoscale", [](const Variable& v) { return v.FFTAutoScale[0]; }, 1},
        {"YRS autoscale", [](const Variable& v) { return v.FFTAutoScale[1]; }, 0},
        {"YPS autoscale", [](const Variable& v) { return v.FFTAutoScale[2]; }, 1},
        {"X autoscale", [](const Variable& v) { return v.FFTAutoScale[3]; }, 0},
        {"FP FFTRRmaxA", [=](const Variable& v) { return v.FFTScaleMax[1][FormatIndex(f1, 1)]; },
         200},
        {"FP nuFFTPImaxP",
         [=](const Variable& v) { return v.NuFFTScaleMax[3][FormatIndex(f1, 14)]; }, 1000},
        {"NIC FFTRRmaxA", [=](const Variable& v) { return v.FFTScaleMax[1][FormatIndex(f2, 1)]; },
         150.5},
        {"NIC nuFFTPImaxP",
         [=](const Variable& v) { return v.NuFFTScaleMax[3][FormatIndex(f2, 14)]; }, 900},
        // The "NIC FFT" correction factors replace those of "FP FFT", also where they are missing.
        {"FFTcorindex1 of NIC FFT wins", [](const Variable& v) { return v.FFTCorrection[1]; }, 2},
        {"FFTcorindex2 missing in NIC FFT", [](const Variable& v) { return v.FFTCorrection[2]; },
         1},
    };
    for (const NumericCase& c : cases) EXPECT_DOUBLE_EQ(c.global(Var), c.expected) << c.what;
    EXPECT_EQ(Var.DataDir, "/data/recordings");
    EXPECT_EQ(Var.ResultsDir, "/data/results");
    EXPECT_EQ(Var.FinometerExt, "BEAT");
    EXPECT_EQ(Var.NiccomoExt, "txt");
}

// A missing key keeps the integer, flag and text already in Var, while scale numbers read as 0 and
// the resolution falls back to 0.01 Hz, which is 100 points per Hz.
TEST(SystemSettings, MissingKeysKeepIntegersFlagsAndTextsAndReadNumbersAsZero) {
    ResetVariable();
    Var.ReportFormat = 7;
    Var.DataDir = "/kept";
    Var.BandEnabled[2] = true;
    Var.Decimals1 = 3;
    Var.ScaleMin[0] = 5;
    ReadSystemSettings(IniFile("[settings]\nsavesett.=0\n"), Var);
    EXPECT_EQ(Var.ReportFormat, 7);
    EXPECT_EQ(Var.DataDir, "/kept");
    EXPECT_TRUE(Var.BandEnabled[2]);
    EXPECT_EQ(Var.Decimals1, 3);
    EXPECT_EQ(Var.ScaleMin[0], 0);
    EXPECT_EQ(Var.PointsPerHz, 100);  // no resolution: 0.01 Hz
}

// One probe: the single section, key and value written, the global to look at, and what it must
// hold.
struct RangeCase {
    const char* section;
    const char* key;
    const char* value;
    std::function<double(const Variable&)> global;
    double expected;
};

// Out-of-range values are replaced or limited: screen 0 or 4 and channels 15 or -3 become 1,
// column numbers 15 or -1 become 0, the offset is held to 0 .. 100 and decimals to 0 .. 10, a
// histogram width of 0, 1000 or 0,0005 becomes 1 while 0,001 is kept, and a zero correction factor
// becomes 1.
TEST(SystemSettings, ValuesOutsideWhatTheProgramAllowsAreReplacedOrLimited) {
    auto columnOf = [](int slot) {
        return [slot](const Variable& v) { return v.FinometerColumns[slot]; };
    };
    auto width = [](const Variable& v) { return v.HistClassWidth[FormatIndex(1, 1)]; };
    auto points = [](const Variable& v) { return v.PointsPerHz; };
    const std::vector<RangeCase> cases = {
        {"System", "default format", "3", [](const Variable& v) { return v.ChosenInputFormat; }, 1},
        {"System", "default format", "258", [](const Variable& v) { return v.ChosenInputFormat; },
         2},
        {"System", "screen", "0", [](const Variable& v) { return v.ActiveDisplaySet; }, 1},
        {"System", "screen", "4", [](const Variable& v) { return v.ActiveDisplaySet; }, 1},
        {"System", "channel1", "15", [](const Variable& v) { return v.Channel1; }, 1},
        {"System", "channel2", "-3", [](const Variable& v) { return v.Channel2; }, 1},
        {"Finometer Format", "RRI column", "15", columnOf(1), 0},
        {"Finometer Format", "SP column", "-1", columnOf(3), 0},
        {"Finometer Format", "offset", "500", [](const Variable& v) { return v.FinometerOffset; },
         100},
        {"Finometer Format", "offset", "-2", [](const Variable& v) { return v.FinometerOffset; },
         0},
        {"Statistics", "decimals1", "99", [](const Variable& v) { return v.Decimals1; }, 10},
        {"Statistics", "decimals2", "-1", [](const Variable& v) { return v.Decimals2; }, 0},
        {"FP Histogram", "RRbin", "0", width, 1},
        {"FP Histogram", "RRbin", "1000", width, 1},
        {"FP Histogram", "RRbin", "0,0005", width, 1},
        {"FP Histogram", "RRbin", "0,001", width, 0.001},
        {"System", "resolution", "0", points, 100},
        {"System", "resolution", "5", points, 100},
        {"System", "resolution", "abc", points, 100},
        {"System", "resolution", "1e-9", points, 100},
        {"System", "resolution", "0.0001", points, 10000},
        {"System", "resolution", "1", points, 1},
        {"FP AR", "ARcorindex1", "0", [](const Variable& v) { return v.ARCorrection[0]; }, 1},
        {"NIC FFT", "FFTcorindex3", "0,0", [](const Variable& v) { return v.FFTCorrection[3]; }, 1},
    };
    // Each probe starts from reset globals and a one-key file, so no value carries over between
    // cases.
    for (const RangeCase& c : cases) {
        ResetVariable();
        ReadSystemSettings(
            IniFile(std::string("[") + c.section + "]\n" + c.key + "=" + c.value + "\n"), Var);
        EXPECT_DOUBLE_EQ(c.global(Var), c.expected) << c.key << "=" << c.value;
    }
}

// The resolution is read as points per Hz and written back as 1 / points with a point separator:
// 0.03 gives 33 points, written as 0.0303030303030303, and 0.4 gives 2 points, written as 0.5.
TEST(SystemSettings, ResolutionRoundTripsThroughPointsPerHz) {
    struct Case {
        const char* text;
        int32_t points;
        const char* written;
    };
    for (const Case& c : {Case{"0.04", 25, "0.04"}, Case{"0,04", 25, "0.04"},
                          Case{"0.03", 33, "0.0303030303030303"}, Case{"0.4", 2, "0.5"},
                          Case{"0.01", 100, "0.01"}}) {
        ResetVariable();
        IniFile ini(std::string("[System]\nresolution=") + c.text + "\n");
        ReadSystemSettings(ini, Var);
        EXPECT_EQ(Var.PointsPerHz, c.points) << c.text;
        WriteSystemSettings(ini, Var);
        EXPECT_EQ(ini.Value("System", "resolution"), c.written) << c.text;
    }
}

// The written globals are copied before the reset so the read-back can be compared against them.
TEST(SystemSettings, WhatTheCloseWritesReadsBackToTheSameGlobals) {
    ResetVariable();
    ReadSystemSettings(CommaFixture(), Var);
    Variable written = Var;
    IniFile ini;
    WriteSystemSettings(ini, written);
    // Report format, savesett., the "Finometer Format" section and "FP FFT" FFTcorindex1 are not
    // written by WriteSystemSettings.
    EXPECT_FALSE(ini.Value("System", "Report format"));
    EXPECT_FALSE(ini.Value("settings", "savesett."));
    EXPECT_FALSE(ini.SectionExists("Finometer Format"));
    EXPECT_FALSE(ini.Value("FP FFT", "FFTcorindex1"));
    ResetVariable();
    ReadSystemSettings(ini, Var);
    EXPECT_EQ(Var.DataDir, written.DataDir);
    EXPECT_EQ(Var.ResultsDir, written.ResultsDir);
    EXPECT_EQ(Var.ChosenInputFormat, written.ChosenInputFormat);
    EXPECT_EQ(Var.ActiveDisplaySet, written.ActiveDisplaySet);
    EXPECT_EQ(Var.Channel1, written.Channel1);
    EXPECT_EQ(Var.Channel2, written.Channel2);
    EXPECT_EQ(Var.PointsPerHz, written.PointsPerHz);
    EXPECT_EQ(Var.Decimals2, written.Decimals2);
    EXPECT_EQ(Var.BandMin, written.BandMin);
    EXPECT_EQ(Var.BandMax, written.BandMax);
    EXPECT_EQ(Var.BandEnabled, written.BandEnabled);
    EXPECT_EQ(Var.FFTAutoScale, written.FFTAutoScale);
    EXPECT_EQ(Var.ScaleMin, written.ScaleMin);
    EXPECT_EQ(Var.ScaleMax, written.ScaleMax);
    EXPECT_EQ(Var.HistClassWidth, written.HistClassWidth);
    EXPECT_EQ(Var.ARScaleMax, written.ARScaleMax);
    EXPECT_EQ(Var.NuARScaleMin, written.NuARScaleMin);
    EXPECT_EQ(Var.FFTScaleMax, written.FFTScaleMax);
    EXPECT_EQ(Var.NuFFTScaleMax, written.NuFFTScaleMax);
}

// Every table key must be in the installation copy and every entry of the copy must be in the
// table; a set smaller than the table means a key is listed twice.
TEST(SystemSettings, TheInstallationCopyHoldsExactlyTheKeysOfTheTable) {
    std::string text = ReadWholeFile(testing::InstallDir() + "/ZELTSystem.vmz");
    IniFile ini(text);
    std::set<std::string> known;
    for (const SettingKey& k : SystemSettingKeys()) {
        EXPECT_TRUE(ini.Value(k.section, k.key)) << k.section << " / " << k.key;
        known.insert(k.section + "/" + k.key);
    }
    std::string section;
    for (std::string_view line : SplitLines(text)) {
        IniLine parsed = ParseIniLine(line);
        if (parsed.kind == IniLine::Kind::Section) section = parsed.name;
        if (parsed.kind == IniLine::Kind::Entry)
            EXPECT_TRUE(known.count(section + "/" + parsed.name))
                << section << " / " << parsed.name;
    }
    EXPECT_EQ(known.size(), SystemSettingKeys().size()) << "no key twice in the table";
}

// The installation copy must load as the standard settings: save rule 0, A4 report, 0.01 Hz
// resolution, band edges where each band's maximum is the next one's minimum.
TEST(SystemSettings, TheInstallationCopyGivesTheStandardSettings) {
    ResetVariable();
    ReadSystemSettings(IniFile(ReadWholeFile(testing::InstallDir() + "/ZELTSystem.vmz")), Var);
    EXPECT_EQ(Var.SaveSettings, 0);
    EXPECT_EQ(Var.ReportFormat, 0);
    EXPECT_EQ(Var.PointsPerHz, 100);
    EXPECT_EQ(Var.Decimals1, 1);
    EXPECT_EQ(Var.Decimals2, 3);
    EXPECT_EQ((std::array<double, 6>{0, 0, 0.0033, 0.04, 0.15, 0.4}), Var.BandMin);
    EXPECT_EQ((std::array<double, 6>{0, 0.0033, 0.04, 0.15, 0.4, 1.0}), Var.BandMax);
    EXPECT_EQ((std::array<bool, 6>{false, false, true, true, true, false}), Var.BandEnabled);
    EXPECT_EQ((SlotIntVector{0, 6, 5, 2, 4, 3, 111, 7, 8, 9, 10, 11, 12, 0, 0}),
              Var.FinometerColumns);
    // Checked for every slot of both formats: scale minimum below maximum, positive histogram
    // width, AR correction 1, and FFT scale types 1 to 3 with minimum below maximum.
    for (int i = 0; i < 2 * ParamCount; ++i) {
        EXPECT_LT(Var.ScaleMin[i], Var.ScaleMax[i]) << i;
        EXPECT_GT(Var.HistClassWidth[i], 0) << i;
        EXPECT_EQ(Var.ARCorrection[i], 1) << i;
        EXPECT_LT(Var.ARScaleMin[i], Var.ARScaleMax[i]) << i;
        for (int type = 1; type <= 3; ++type)
            EXPECT_LT(Var.FFTScaleMin[type][i], Var.FFTScaleMax[type][i]);
    }
}

}  // namespace
}  // namespace zelt
