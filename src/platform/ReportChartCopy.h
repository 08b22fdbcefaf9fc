// Window charts on reports. A report chart gets a chart of its own that takes the window chart's
// settings and a clone of each of its series; that chart belongs to the report chart, so the
// copies go when the layout is freed, and the window chart is never touched. The copy is drawn
// as vector graphics at the resolution of whatever it is painted on.
#pragma once

#include <memory>

#include "platform/ReportLayout.h"

namespace zelt::platform {

class Chart;

class ReportChartCopy final : public ReportChartContent {
  public:
    ReportChartCopy();
    ~ReportChartCopy() override;

    Chart& chart() { return *chart_; }
    const Chart& chart() const { return *chart_; }

    // Lays the chart out as a screen chart of the target's physical size would be, so its
    // fonts and pens keep their proportions on paper.
    void render(QPainter& painter, const QRectF& target) override;

  private:
    std::unique_ptr<Chart> chart_;
};

// Gives `reportChart` a chart of its own with `source`'s settings (looks and both axes) and no
// series, replacing what it showed before; returns that chart.
Chart& AssignReportChart(ReportChart& reportChart, const Chart& source);

// Adds to the report chart's own chart a clone of each series of `source`, in order, named after
// its source with "copy" appended ("Series1" -> "Series1copy"). A report chart without a chart of
// its own gets one with default settings first.
void CopySeriesToReport(ReportChart& reportChart, const Chart& source);

// Both: the report chart shows `source` as it is.
void CopyChartToReport(ReportChart& reportChart, const Chart& source);

}  // namespace zelt::platform
