#include "model/BandLimitSettings.h"

#include <memory>

#include "common/Errors.h"
#include "common/NumberParse.h"
#include "model/DisplaySetFiles.h"
#include "model/IniFile.h"
#include "model/SettingsFiles.h"
#include "model/SystemCfgFile.h"
#include "model/SystemSettings.h"
#include "model/Variable.h"

namespace zelt {

namespace {

// Text that is no number ("nan", "abc") reads as 0 like any number key, which could pass the
// checks; such a limit fails instead. A missing key reads as 0 and is left to the checks.
bool LimitsAreNumbers(const IniFile& ini) {
    for (const SettingKey& key : BandLimitKeys()) {
        const auto text = ini.Value(key.section, key.key);
        if (text && !ParseDoubleAnySeparator(*text)) return false;
    }
    return true;
}

bool PassesAtStart(const Variable& v) {
    const auto fault =
        CheckBandLimits(BandLimitEntryFrom(v, NuLimitFromSlot(v.CommonSet[kNuLimitSlot])));
    return !fault || fault->kind == BandFault::NoBandEnabled;
}

}  // namespace

BandLimitEntry BandLimitsOf(const IniFile& system, const DisplaySet& common) {
    // Read through the same key table as the settings themselves; the other settings are not
    // wanted.
    auto read = std::make_unique<Variable>();
    ReadSystemSettings(system, *read);
    return BandLimitEntryFrom(*read, NuLimitFromSlot(common[kNuLimitSlot]));
}

BandLimitEntry InstallCopyBandLimits() {
    const IniFile system(ReadInstallCopy(Var.ProgramDir, SystemCfgFile, LooksLikeText));
    return BandLimitsOf(system, CommonSetInstallCopy());
}

void KeepBandLimitsValid(const IniFile& ini, Variable& v,
                         const std::function<BandLimitEntry()>& fallback) {
    if (LimitsAreNumbers(ini) && PassesAtStart(v)) return;
    const BandLimitEntry copy = fallback();
    v.BandMin = copy.min;
    v.BandMax = copy.max;
    v.CommonSet[kNuLimitSlot] = NuLimitSlotValue(copy.nuLowLimit);
    if (!PassesAtStart(v))
        throw EInOutError("The frequency band limits of the installation copies are not valid");
}

}  // namespace zelt
