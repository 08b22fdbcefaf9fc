#include "statistics/ui/StatisticsWindows.h"

#include "analysis/ui/AnalysisWindows.h"
#include "statistics/ui/StatForm.h"

namespace zelt {

void RegisterStatisticsWindows() {
    RegisterAnalysisWindow(Launcher::Statistics, [] { return std::make_unique<TStatForm>(); });
}

}  // namespace zelt
