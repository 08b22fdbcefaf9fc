#include "app/WindowRegistration.h"

#include "statistics/ui/StatisticsWindows.h"

namespace zelt {

void RegisterAllWindows() {
    RegisterStatisticsWindows();
}

}  // namespace zelt
