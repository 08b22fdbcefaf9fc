/*
 * Checks that ParseMemInfo reads MemTotal from meminfo text in kB, returns it in bytes, and
 * returns nothing when MemTotal is missing or not a number.
 */
#include <gtest/gtest.h>

#include "common/MemoryStatus.h"

namespace zelt {
namespace {

TEST(MemoryStatus, ReadsTotalAndLoadFromMeminfo) {
    auto status = ParseMemInfo(
        "MemTotal:        2097152 kB\nMemFree:  100 kB\nMemAvailable:    1572864 kB\n");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->totalBytes, 2097152ull * 1024);
    // The load comes from MemAvailable: 1572864 of 2097152 kB available is 75 %, so the load is
    // 25. MemFree plays no part, and without MemAvailable the load stays 0.
    EXPECT_EQ(status->loadPercent, 25);
    EXPECT_FALSE(ParseMemInfo("MemFree: 1 kB\n"));
    EXPECT_FALSE(ParseMemInfo("MemTotal: x kB\n"));
    auto noAvailable = ParseMemInfo("MemTotal: 1000 kB\n");
    ASSERT_TRUE(noAvailable);
    EXPECT_EQ(noAvailable->loadPercent, 0);
}

}  // namespace
}  // namespace zelt
