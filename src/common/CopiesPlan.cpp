/*
 * Clamps copies to 1..99; 150 copies with a copying driver give one job of 99.
 */
#include "common/CopiesPlan.h"

#include <algorithm>

namespace zelt {

CopiesPlan PlanCopies(int copies, bool driverMakesCopies) {
    const int wanted = std::clamp(copies, kMinCopies, kMaxCopies);
    if (driverMakesCopies) return {1, wanted};
    return {wanted, 1};
}

}  // namespace zelt
