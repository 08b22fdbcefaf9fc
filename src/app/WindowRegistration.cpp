/*
 * Runs each window folder's registration: statistics windows first, then spectral.
 */
#include "app/WindowRegistration.h"

#include "spectral/ui/SpectralWindows.h"
#include "statistics/ui/StatisticsWindows.h"

namespace zelt {

void RegisterAllWindows() {
    RegisterStatisticsWindows();
    RegisterSpectralWindows();
}

}  // namespace zelt
