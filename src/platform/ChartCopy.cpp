/*
 * Appends a clone of each source series to the target, in source order, named with "copy"
 * appended.
 */
#include "platform/Chart.h"

namespace zelt::platform {

void CopySeriesTo(const Chart& source, Chart& target) {
    for (int i = 0; i < source.seriesCount(); ++i) {
        const ChartSeries& original = source.series(i);
        target.addSeries(original.kind(), original.name() + QStringLiteral("copy"))
            .assign(original);
    }
}

}  // namespace zelt::platform
