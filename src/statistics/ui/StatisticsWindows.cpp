#include "statistics/ui/StatisticsWindows.h"

#include "analysis/ui/AnalysisWindows.h"
#include "statistics/ui/StatForm.h"
#include "statistics/ui/TrendForm.h"

namespace zelt {

void RegisterStatisticsWindows() {
    RegisterAnalysisWindow(Launcher::Statistics, [] { return std::make_unique<TStatForm>(); });
    RegisterAnalysisWindow(Launcher::Trend, [] { return std::make_unique<TTrendForm>(); });
}

}  // namespace zelt
