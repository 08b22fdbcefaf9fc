// The program's logo curve: a flat line with one heart-beat wave near its end. The hidden logo
// chart holds it for the reports, and the intro panel draws it.
#pragma once

#include <vector>

namespace zelt {

// The y values at x = 1 .. 591 (index 0 is x = 1).
const std::vector<double>& LogoCurve();

}  // namespace zelt
