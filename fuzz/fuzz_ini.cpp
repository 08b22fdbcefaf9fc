// The INI reader, the key table on top of it and the discard road of "ZELTSystem.cfg".
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/IniFile.h"
#include "model/SystemCfgFile.h"
#include "model/SystemSettings.h"
#include "model/Variable.h"

using namespace zelt;

namespace {

// Aborts on a failed check rather than throwing, so libFuzzer records the input as a crash.
void Check(bool condition) {
    if (!condition) std::abort();
}

// The ranges that must hold in v after ReadSystemSettings, whatever bytes the file held. For
// example, PointsPerHz must lie in 1..10000 and no AR correction factor may be zero.
void CheckSettings(const Variable& v) {
    Check(v.PointsPerHz >= 1 && v.PointsPerHz <= 10000);
    Check(v.ChosenInputFormat >= 1 && v.ChosenInputFormat <= 2);
    Check(v.ActiveDisplaySet >= 1 && v.ActiveDisplaySet <= 3);
    Check(v.Channel1 >= 1 && v.Channel1 <= ParamCount && v.Channel2 >= 1 &&
          v.Channel2 <= ParamCount);
    for (double width : v.HistClassWidth) Check(width >= 0.001 && width <= 100);
    for (double factor : v.ARCorrection) Check(factor != 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> lines, ends;
    SplitCfgLines(bytes, lines, ends);
    std::string joined;
    // Joining each line with its own ending must give back the input byte for byte, so the split
    // neither drops nor adds anything.
    for (size_t i = 0; i < lines.size(); ++i) joined += lines[i] + ends[i];
    Check(joined == bytes);

    IniFile ini(bytes);
    // With INT_MIN as the default, the round-trip check below is skipped when ReadInteger returns
    // the default.
    int32_t saveSettings = ini.ReadInteger("settings", "savesett.", INT_MIN);
    if (saveSettings != INT_MIN) {
        // Writing back the value the file holds leaves it byte for byte as it was.
        Check(RestoredSystemCfgText(lines, ends, saveSettings) == bytes);
    }
    // Writing 7 must make the key read back as 7 for every input, whether or not the file had the
    // key before.
    std::string restored = RestoredSystemCfgText(lines, ends, 7);
    Check(IniFile(restored).ReadInteger("settings", "savesett.", 0) == 7);

    static Variable v;
    ReadSystemSettings(ini, v);
    CheckSettings(v);
    int32_t points = v.PointsPerHz;
    // The settings are written into the INI text and read back from it. PointsPerHz and every
    // range must survive that trip.
    WriteSystemSettings(ini, v);
    ReadSystemSettings(IniFile(ini.Text()), v);
    CheckSettings(v);
    Check(v.PointsPerHz == points);
    return 0;
}
