// Helpers of the import tests: fixtures, a temporary folder, and the configured Finometer
// columns of a fresh installation.
#pragma once

#include <string>

#include "common/TextFile.h"
#include "model/Variable.h"
#include "support/TempDir.h"

namespace zelt::testing {

inline std::string Fixture(const std::string& name) {
    return ReadWholeFile(std::string(ZELT_FIXTURES) + "/" + name);
}

inline SlotIntVector DefaultFinometerColumns() {
    SettingsState settings;
    ApplyFormatDefaults(settings);
    return settings.FinometerColumns;
}

}  // namespace zelt::testing
