// The two ways an export can fail to be written, for every writer of a text file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common/Errors.h"
#include "support/TempDir.h"

namespace zelt::testing {

// `write` towards a file in a missing folder, and towards a folder standing in the file's
// place, must each throw EInOutError and leave nothing behind.
inline void ExpectFailedWritesLeaveNothing(const std::function<void(const std::string&)>& write) {
    TempDir dir;
    EXPECT_THROW(write(dir.File("missing/export.txt")), EInOutError);
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));

    std::filesystem::create_directory(dir.File("taken.txt"));
    EXPECT_THROW(write(dir.File("taken.txt")), EInOutError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("taken.txt")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace zelt::testing
