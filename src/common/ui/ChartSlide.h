// "Prin&t Graph1 as Slide": one chart alone on a page, in a print preview where the user can
// change the paper, its orientation and margins; its Print chooses the printer or the PDF file
// as the report preview does and prints on the same road as the reports.
#pragma once

#include <QPageLayout>
#include <QRectF>

class QAction;
class QPagedPaintDevice;
class QPrintPreviewDialog;
class QWidget;

namespace zelt {

namespace platform {
class Chart;
}

// The page of a slide before the printer setup chose one: landscape on the report paper of
// `reportFormat` (0 A4, else Letter), margins of 15 mm.
QPageLayout DefaultSlidePage(int reportFormat);

// Where the chart goes on a page of `page` painted at `dpi`, in the painter's coordinates:
// the whole printable area.
QRectF SlideRect(const QPageLayout& page, int dpi);

// Draws `chart` on one page of `device`, filling the area inside the page's margins. Throws
// EPrinterError when the device cannot be painted on.
void PaintChartSlide(QPagedPaintDevice& device, const platform::Chart& chart);

// Opens the preview of `chart` as a slide, titled "Print Preview / Data File = " and the data
// file's name, and returns when the user has closed it or printed. A failed print shows the
// error box and leaves the preview open. The caller repaints its charts after.
void PrintGraphAsSlide(QWidget* parent, const platform::Chart& chart);

// The Print command of a slide preview. Throws Error when the preview has none.
QAction* PreviewPrintAction(QPrintPreviewDialog& preview);

}  // namespace zelt
