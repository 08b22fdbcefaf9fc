// A report's first page painted into an image at 100 dpi, and its pixels read by millimetres.
#pragma once

#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/ReportPrinter.h"

namespace zelt::testing {

inline constexpr int kPaintedDpi = 100;

inline int PaintedPixels(double mm) {
    return static_cast<int>(mm * kPaintedDpi / 25.4);
}

inline double PaintedMm(int pixels) {
    return pixels * 25.4 / kPaintedDpi;
}

// The page painted at 100 dpi, white where nothing is drawn.
inline QImage PaintFirstPage(const platform::ReportLayout& layout) {
    platform::ReportPrinter printer(layout);
    printer.prepare();
    const QSizeF paper = layout.paperSizeMm();
    QImage image(PaintedPixels(paper.width()), PaintedPixels(paper.height()), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(kPaintedDpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kPaintedDpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    printer.paintPage(painter, 0);
    return image;
}

inline QColor At(const QImage& image, double xMm, double yMm) {
    return image.pixelColor(PaintedPixels(xMm), PaintedPixels(yMm));
}

}  // namespace zelt::testing
