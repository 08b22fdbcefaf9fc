#include "common/CopiesPlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

TEST(CopiesPlan, JobsAndCopiesPerJob) {
    struct Case {
        int copies;
        bool driverMakesCopies;
        CopiesPlan expected;
    };
    const std::vector<Case> cases = {
        {1, true, {1, 1}},    {1, false, {1, 1}},  // one copy is one job either way
        {3, true, {1, 3}},    {3, false, {3, 1}},  // the driver's copies, or one job per copy
        {2, false, {2, 1}},   {99, true, {1, 99}},   {99, false, {99, 1}},
        {0, true, {1, 1}},    {-5, false, {1, 1}},    // below the field's range: one copy
        {100, true, {1, 99}}, {250, false, {99, 1}},  // above it: 99 copies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.copies << (c.driverMakesCopies ? " driver" : " jobs"));
        const CopiesPlan plan = PlanCopies(c.copies, c.driverMakesCopies);
        EXPECT_EQ(plan.printJobs, c.expected.printJobs);
        EXPECT_EQ(plan.copiesPerJob, c.expected.copiesPerJob);
    }
}

}  // namespace
}  // namespace zelt
