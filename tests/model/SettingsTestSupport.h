// Small helpers for the settings tests: a temporary program folder filled from the
// installation copies, and whole-file reads and writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "model/InstallCopies.h"
#include "model/Variable.h"
#include "support/TempDir.h"

namespace zelt::testing {

inline std::string InstallDir() {
    return std::string(ZELT_FIXTURES) + "/../../install";
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A program folder as a first start leaves it: the five installation copies and the five
// settings files made from them.
inline void FillProgramFolder(const TempDir& folder) {
    for (const std::string& name : SettingsFileNames()) {
        std::string copy = ReadBytes(std::filesystem::path(InstallDir()) / InstallCopyName(name));
        WriteBytes(folder / InstallCopyName(name), copy);
        WriteBytes(folder / name, copy);
    }
}

// A fresh model whose program folder is a first start's (see FillProgramFolder).
class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetVariable();
        FillProgramFolder(folder);
        Var.ProgramDir = folder.str();
    }
    TempDir folder;
};

// Every regular file of the folder with its bytes.
inline std::map<std::string, std::string> Snapshot(const TempDir& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

}  // namespace zelt::testing
