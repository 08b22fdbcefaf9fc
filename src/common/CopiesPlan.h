// How a report is sent to a printer for a number of copies: either one job whose copies the
// printer driver makes, or one job per copy when the driver makes none.
#pragma once

namespace zelt {

inline constexpr int kMinCopies = 1;
inline constexpr int kMaxCopies = 99;

struct CopiesPlan {
    int printJobs = 1;
    int copiesPerJob = 1;

    friend bool operator==(const CopiesPlan&, const CopiesPlan&) = default;
};

// `copies` is kept within 1..99 first. One copy is always one job of one copy.
CopiesPlan PlanCopies(int copies, bool driverMakesCopies);

}  // namespace zelt
