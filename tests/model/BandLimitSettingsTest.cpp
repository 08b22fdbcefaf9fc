// The frequency-band limits read at start: a set that fails the band dialog's checks gives way,
// as a whole, to the limits of the installation copies, and the exit writes the set in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Errors.h"
#include "common/NumberText.h"
#include "model/BandLimitCheck.h"
#include "model/BandLimitSettings.h"
#include "model/FileHelpers.h"
#include "model/IniFile.h"
#include "model/SettingsStore.h"
#include "model/SettingsTestSupport.h"
#include "model/Variable.h"

namespace zelt {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

const char* const kSection = "Freq. Limits";
const char* const kBands[] = {"", "ulf", "vlf", "lf", "hf", "vhf"};

// The installation copies' set: ULF 0-0.0033, VLF 0.0033-0.04, LF 0.04-0.15, HF 0.15-0.4,
// VHF 0.4-1; n.u. limit 0.04 Hz.
BandLimitEntry CopyLimits() {
    BandLimitEntry set;
    set.min = {0, 0, 0.0033, 0.04, 0.15, 0.4};
    set.max = {0, 0.0033, 0.04, 0.15, 0.4, 1};
    set.enabled = {false, false, true, true, true, false};
    set.nuLowLimit = 0.04;
    return set;
}

struct KeyValue {
    const char* key;
    const char* value;  // nullptr: the key is removed
};

struct StartCase {
    const char* what;
    std::vector<KeyValue> keys;
    int nuSlot;     // common-set slot 70 as stored
    bool replaced;  // the copies' limits stand in for the stored ones
};

class StartBandLimits : public testing::ProgramFolderTest {
  protected:
    // The installation copy of "ZELTSystem.cfg" with `keys` changed, and the common set's copy
    // with slot 70 set.
    void WriteSettings(const std::vector<KeyValue>& keys, int nuSlot) {
        IniFile ini(ReadBytes(testing::InstallDir() + "/ZELTSystem.vmz"));
        for (const KeyValue& k : keys)
            if (k.value) ini.WriteString(kSection, k.key, k.value);
        std::string text = ini.Text();
        for (const KeyValue& k : keys) {
            if (k.value) continue;
            const std::string line = std::string(k.key) + "=";
            const size_t at = text.find(line);
            ASSERT_NE(at, std::string::npos) << k.key;
            text.erase(at, text.find('\n', at) + 1 - at);
        }
        WriteBytes(folder / "ZELTSystem.cfg", text);
        std::string common = ReadBytes(testing::InstallDir() + "/ZELTcomm.vmz");
        const size_t line70 = NthLine(common, 70);
        common.replace(line70, common.find('\n', line70) - line70, std::to_string(nuSlot));
        WriteBytes(folder / "ZELTcomm.cfg", common);
    }

    static size_t NthLine(const std::string& text, int n) {
        size_t at = 0;
        for (int i = 0; i < n; ++i) at = text.find('\n', at) + 1;
        return at;
    }
};

TEST_F(StartBandLimits, ASetThatFailsTheChecksGivesWayToTheCopiesAndTheExitWritesIt) {
    const StartCase cases[] = {
        {"copy as it is", {}, 4000, false},
        {"LF from nan", {{"f-lf-min", "nan"}}, 4000, true},
        {"LF from abc", {{"f-lf-min", "abc"}}, 4000, true},
        // Read as 0 this would pass: text that is no number fails by itself.
        {"disabled ULF from abc", {{"f-ulf-min", "abc"}}, 4000, true},
        {"HF to -1", {{"f-hf-max", "-1"}}, 4000, true},
        // Disabled bands keep the edits' range too.
        {"disabled VHF to 1e300", {{"f-vhf-max", "1e300"}}, 4000, true},
        {"VHF to beyond a double", {{"f-vhf-max", "1e400"}}, 4000, true},
        {"HF overlapping LF", {{"f-hf-min", "0.1"}}, 4000, true},
        {"LF from above its to", {{"f-lf-min", "0.2"}, {"f-lf-max", "0.1"}}, 4000, true},
        {"LF from missing (0)", {{"f-lf-min", nullptr}}, 4000, true},
        {"n.u. limit 1.5 Hz", {}, 150000, true},
        {"n.u. limit negative", {}, -1, true},
        // A failing n.u. limit takes the valid band limits with it, and the other way round.
        {"valid LF with a bad n.u. limit", {{"f-lf-min", "0.05"}}, 150000, true},
        {"bad LF with a valid n.u. limit", {{"f-lf-min", "nan"}}, 5000, true},
        {"valid set of the user's kept", {{"f-lf-min", "0,05"}}, 5000, false},
        {"disabled ULF reversed kept",
         {{"f-ulf-min", "0.003"}, {"f-ulf-max", "0.001"}},
         4000,
         false},
        {"no band enabled: limits kept, boxes stay",
         {{"vlf-enable", "0"}, {"lf-enable", "0"}, {"hf-enable", "0"}},
         4000,
         false},
        {"boxes stay as stored when replaced",
         {{"ulf-enable", "1"}, {"hf-enable", "0"}, {"f-hf-max", "1e300"}},
         4000,
         true},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        WriteSettings(c.keys, c.nuSlot);
        const IniFile stored(ReadBytes(folder / "ZELTSystem.cfg"));
        SettingsStore store;
        SettingsRepairs repairs;
        store.Load(repairs);
        EXPECT_TRUE(repairs.empty());

        BandLimitEntry expected = CopyLimits();
        expected.nuLowLimit = NuLimitFromSlot(c.replaced ? 4000 : c.nuSlot);
        for (int b = 1; b <= BandCount; ++b) {
            const std::string band = kBands[b];
            if (!c.replaced) {
                expected.min[b] =
                    ParseFloatAnySeparator(*stored.Value(kSection, "f-" + band + "-min"));
                expected.max[b] =
                    ParseFloatAnySeparator(*stored.Value(kSection, "f-" + band + "-max"));
            }
            expected.enabled[b] = stored.ReadBool(kSection, band + "-enable", false);
        }
        EXPECT_EQ(BandLimitEntryFrom(Var, NuLimitFromSlot(Var.CommonSet[kNuLimitSlot])), expected);

        ASSERT_EQ(store.SaveOnExit([] { return true; }), ExitSaveRoad::SaveAll);
        const IniFile saved(ReadBytes(folder / "ZELTSystem.cfg"));
        for (int b = 1; b <= BandCount; ++b) {
            const std::string band = kBands[b];
            EXPECT_EQ(saved.Value(kSection, "f-" + band + "-min"), FloatToStr(expected.min[b]));
            EXPECT_EQ(saved.Value(kSection, "f-" + band + "-max"), FloatToStr(expected.max[b]));
            EXPECT_EQ(saved.ReadBool(kSection, band + "-enable", !expected.enabled[b]),
                      expected.enabled[b]);
        }
    }
}

TEST_F(StartBandLimits, TheCopyIsReadOnlyWhenItIsNeededAndMustHoldValidLimits) {
    std::filesystem::remove(folder / "ZELTSystem.vmz");
    WriteSettings({}, 4000);
    {
        SettingsStore store;
        SettingsRepairs repairs;
        EXPECT_NO_THROW(store.Load(repairs)) << "valid limits need no copy";
    }
    WriteSettings({{"f-lf-min", "nan"}}, 4000);
    {
        SettingsStore store;
        SettingsRepairs repairs;
        EXPECT_THROW(store.Load(repairs), EInOutError) << "no copy to stand in";
        EXPECT_FALSE(store.FullyLoaded());
    }

    // A copy whose own limits fail is refused as well.
    const IniFile ini(ReadBytes(folder / "ZELTSystem.cfg"));
    int asked = 0;
    EXPECT_THROW(KeepBandLimitsValid(ini, Var,
                                     [&] {
                                         ++asked;
                                         BandLimitEntry bad = CopyLimits();
                                         bad.max[4] = 0.1;
                                         return bad;
                                     }),
                 EInOutError);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace zelt
