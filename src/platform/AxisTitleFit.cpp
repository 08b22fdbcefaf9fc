#include "platform/AxisTitleFit.h"

#include <qcustomplot.h>

#include <QFontMetricsF>
#include <algorithm>

#include "platform/ChartAxis.h"
#include "platform/ChartPlot.h"

namespace zelt::platform {
namespace {

// The smallest size a title is shrunk to, in points.
constexpr double kSmallestTitlePoints = 5;
// Each step down is at least this much smaller: text widths do not scale exactly with the
// size, as glyphs snap to whole pixels.
constexpr double kLeastStep = 0.97;

}  // namespace

QFont SizedFont(const QFont& base, int points) {
    QFont font = base;
    if (points > 0) font.setPointSize(points);
    return font;
}

bool FitAxisTitle(QCPAxis& axis, int points, double room) {
    QFont font = SizedFont(axis.parentPlot()->font(), points);
    double length = QFontMetricsF(font).horizontalAdvance(axis.label());
    while (room > 0 && length > room && font.pointSizeF() > kSmallestTitlePoints) {
        const double scale = std::min(room / length, kLeastStep);
        font.setPointSizeF(std::max(kSmallestTitlePoints, font.pointSizeF() * scale));
        length = QFontMetricsF(font).horizontalAdvance(axis.label());
    }
    if (font == axis.labelFont()) return false;
    axis.setLabelFont(font);
    return true;
}

void FitAxisTitles(ChartPlot& plot, const AxisSettings& left, const AxisSettings& bottom) {
    // A smaller bottom title leaves the plot taller, so a second pass settles the left one.
    for (int pass = 0; pass < 2; ++pass) {
        const QRect area = plot.axisRect()->rect();
        const bool leftChanged = FitAxisTitle(*plot.yAxis, left.titleFontSize, area.height());
        const bool bottomChanged = FitAxisTitle(*plot.xAxis, bottom.titleFontSize, area.width());
        if (!leftChanged && !bottomChanged) return;
        plot.relayout();
    }
}

}  // namespace zelt::platform
