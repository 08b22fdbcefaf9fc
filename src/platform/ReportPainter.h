// The one routine that draws a report page, onto a printer, a PDF writer or a preview image.
// Millimetres are mapped to the painter's device resolution, so texts, lines and charts are
// drawn at the full resolution of the device, never scaled up from a screen picture.
#pragma once

#include "platform/ReportLayout.h"
#include "platform/ReportPages.h"

class QPainter;

namespace zelt::platform {

// The paper's top-left corner is the painter's origin.
void PaintReportPage(QPainter& painter, const ReportLayout& layout, const ReportPage& page,
                     const ReportContext& context);

}  // namespace zelt::platform
