// Helpers of the import tests: a temporary folder, files written from strings, and the
// configured Finometer columns of a fresh installation.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/TextFile.h"
#include "model/Variable.h"

namespace zelt::testing {

// A folder that exists for the lifetime of the object.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zelt-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
        return File(name);
    }

  private:
    std::filesystem::path path_;
};

inline std::string Fixture(const std::string& name) {
    return ReadWholeFile(std::string(ZELT_FIXTURES) + "/" + name);
}

inline SlotIntVector DefaultFinometerColumns() {
    SettingsState settings;
    ApplyFormatDefaults(settings);
    return settings.FinometerColumns;
}

}  // namespace zelt::testing
