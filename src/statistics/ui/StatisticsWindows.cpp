/*
 * Registers the summary statistics, segmented statistics and histogram windows under their
 * launcher kinds, each through a factory that makes a new window, and registers the bar dialog as
 * a shared dialog created for an owner widget.
 */
#include "statistics/ui/StatisticsWindows.h"

#include "analysis/ui/AnalysisWindows.h"
#include "common/ui/SharedDialogs.h"
#include "statistics/ui/BarDlgForm.h"
#include "statistics/ui/HistForm.h"
#include "statistics/ui/SegStatForm.h"
#include "statistics/ui/StatForm.h"

namespace zelt {

void RegisterStatisticsWindows() {
    RegisterAnalysisWindow(Launcher::Statistics, [] { return std::make_unique<TStatForm>(); });
    RegisterAnalysisWindow(Launcher::SegmentedStatistics,
                           [] { return std::make_unique<TSegStatForm>(); });
    RegisterAnalysisWindow(Launcher::Histogram, [] { return std::make_unique<THistForm>(); });
    RegisterSharedDialog("BarDlgForm", [](QWidget* owner) { return new TBarDlgForm(owner); });
}

}  // namespace zelt
