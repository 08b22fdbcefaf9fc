/*
 * Gives report charts a private Chart copied from a window chart and draws it at the device's
 * resolution. AssignReportChart replaces the content with a fresh copy that carries the source's
 * settings. CopySeriesToReport adds the series to whatever copy the item already holds, creating
 * one when there is none. render converts the target to screen pixels before the chart lays itself
 * out.
 */
#include "platform/ReportChartCopy.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Chart.h"

namespace zelt::platform {

namespace {

// The resolution a chart is laid out for on the screen.
constexpr double kScreenDpi = 96.0;

ReportChartCopy& OwnCopy(ReportChart& reportChart) {
    // Content of any other ReportChartContent type is replaced, not reused.
    if (auto* copy = dynamic_cast<ReportChartCopy*>(reportChart.content())) return *copy;
    auto fresh = std::make_unique<ReportChartCopy>();
    ReportChartCopy& copy = *fresh;
    reportChart.setContent(std::move(fresh));
    return copy;
}

}  // namespace

ReportChartCopy::ReportChartCopy() : chart_(std::make_unique<Chart>()) {
    // Never shown, but a chart of no size cannot take its queued repaints.
    chart_->resize(chart_->sizeHint());
}

ReportChartCopy::~ReportChartCopy() = default;

void ReportChartCopy::render(QPainter& painter, const QRectF& target) {
    const QPaintDevice* device = painter.device();
    // Example: a 100 mm target on a 600 dpi printer spans about 2362 device pixels, and 2362 × 96
    // / 600 ≈ 378, so the chart lays out as a 378-pixel screen chart; the minimum of 1 keeps a
    // tiny target from giving zero.
    const QSize screenSize(
        std::max(
            1, static_cast<int>(std::lround(target.width() * kScreenDpi / device->logicalDpiX()))),
        std::max(1, static_cast<int>(
                        std::lround(target.height() * kScreenDpi / device->logicalDpiY()))));
    chart_->render(painter, target, screenSize);
}

Chart& AssignReportChart(ReportChart& reportChart, const Chart& source) {
    auto copy = std::make_unique<ReportChartCopy>();
    Chart& chart = copy->chart();
    chart.setObjectName(source.objectName() + QStringLiteral("copy"));
    chart.assignSettings(source);
    reportChart.setContent(std::move(copy));
    return chart;
}

void CopySeriesToReport(ReportChart& reportChart, const Chart& source) {
    CopySeriesTo(source, OwnCopy(reportChart).chart());
}

void CopyChartToReport(ReportChart& reportChart, const Chart& source) {
    AssignReportChart(reportChart, source);
    CopySeriesToReport(reportChart, source);
}

}  // namespace zelt::platform
