/*
 * Draws each FrameGlyph as a small vector picture on a transparent square pixmap and wraps it as
 * an icon. The painter is antialiased and scaled by kScale, so every drawing function works in
 * 24-unit grid coordinates with round-capped pens. Draw dispatches the enum value to one drawing
 * function. The chart pictures start from the shared axes and keep their marks above the x axis at
 * y = 20 and right of the y axis at x = 4.
 */
#include "statistics/ui/FrameGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace zelt {

namespace {

// Pictures are drawn on a 24 x 24 grid, at twice the resolution for sharp scaling.
constexpr int kGrid = 24;
// The pixmap is kGrid · kScale = 48 px square. After painter.scale, the grid point (4, 3) lands on
// pixel (8, 6), and pen widths double too: the default 1.6 becomes 3.2 px.
constexpr int kScale = 2;

const QColor kInk(40, 52, 72);
const QColor kBlue(28, 96, 176);
const QColor kRed(190, 40, 40);
const QColor kGreen(30, 130, 70);
const QColor kPaper(250, 250, 246);

// Round caps and joins keep short strokes neat, and they make a drawPoint with a wide pen show as
// a round dot.
QPen Pen(const QColor& color, double width = 1.6) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawAxes(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.drawLine(QPointF(4, 3), QPointF(4, 20));
    p.drawLine(QPointF(4, 20), QPointF(21, 20));
}

// The arrow's shaft starts at x = 10, inside the rectangle, and crosses its right edge at x = 14.
// Its head lines meet at the tip (21, 12).
void DrawExit(QPainter& p) {
    p.setPen(Pen(kInk));
    p.drawRect(QRectF(4, 3, 10, 18));
    p.setPen(Pen(kRed, 2));
    p.drawLine(QPointF(10, 12), QPointF(21, 12));
    p.drawLine(QPointF(17, 8), QPointF(21, 12));
    p.drawLine(QPointF(17, 16), QPointF(21, 12));
}

// The back polygon with its tab is drawn first; the lighter front quadrilateral drawn after it
// covers the lower part.
void DrawOpen(QPainter& p) {
    p.setPen(Pen(kInk));
    p.setBrush(QColor(236, 196, 90));
    p.drawPolygon(QPolygonF({{3, 7}, {9, 7}, {11, 9}, {20, 9}, {20, 19}, {3, 19}}));
    p.setBrush(QColor(250, 218, 120));
    p.drawPolygon(QPolygonF({{5, 12}, {22, 12}, {20, 19}, {3, 19}}));
}

void DrawSaveAs(QPainter& p) {
    p.setPen(Pen(kInk));
    p.setBrush(kBlue.lighter(150));
    p.drawRect(QRectF(4, 4, 16, 16));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 4, 10, 6));
    p.drawRect(QRectF(7, 13, 10, 7));
}

// Drawing order sets the overlap: the lower sheet spans y 15..21 and covers the bottom of the
// body, which spans y 10..17.
void DrawPrint(QPainter& p) {
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 3, 10, 7));
    p.setBrush(QColor(180, 186, 196));
    p.drawRect(QRectF(3, 10, 18, 7));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 15, 10, 6));
}

// The brush is cleared before the circle, so the lens stays hollow and the page shows through it.
void DrawPreview(QPainter& p) {
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 3, 12, 16));
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kBlue, 1.8));
    p.drawEllipse(QPointF(14, 13), 4, 4);
    p.drawLine(QPointF(17, 16), QPointF(21, 20));
}

void DrawTimeDiagram(QPainter& p) {
    DrawAxes(p);
    QPainterPath wave;
    wave.moveTo(5, 12);
    // The wave samples y = 12 − 5·sin(0.8·(x − 5)) at x = 5..21. For example, x = 7 gives 12 −
    // 5·sin(1.6) ≈ 7.0, so the curve stays between about 7 and 17, clear of the axis.
    for (int x = 5; x <= 21; ++x) wave.lineTo(x, 12 - 5 * std::sin((x - 5) * 0.8));
    p.setPen(Pen(kBlue));
    p.drawPath(wave);
}

void DrawStatistics(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3, 4, 18, 16));
    for (double y : {8.0, 12.0, 16.0}) p.drawLine(QPointF(3, y), QPointF(21, y));
    p.drawLine(QPointF(9, 4), QPointF(9, 20));
    p.setPen(Pen(kBlue, 1.2));
    for (double y : {10.0, 14.0, 18.0}) p.drawLine(QPointF(12, y), QPointF(19, y));
}

void DrawSegmented(QPainter& p) {
    DrawAxes(p);
    p.setPen(Pen(kBlue));
    // Each bar is 6 units tall around its centre with 2.4-unit caps, placed at x = 7, 11, 15 and
    // 19.
    const double centres[] = {11, 9, 13, 10};
    for (int k = 0; k < 4; ++k) {
        const double x = 7 + 4 * k;
        p.drawLine(QPointF(x, centres[k] - 3), QPointF(x, centres[k] + 3));
        p.drawLine(QPointF(x - 1.2, centres[k] - 3), QPointF(x + 1.2, centres[k] - 3));
        p.drawLine(QPointF(x - 1.2, centres[k] + 3), QPointF(x + 1.2, centres[k] + 3));
    }
}

void DrawTrend(QPainter& p) {
    DrawAxes(p);
    p.setPen(Pen(kInk, 2.4));
    // With a 2.4-unit round-capped pen, each point becomes a visible dot rather than a single
    // pixel.
    for (QPointF point :
         {QPointF(7, 15), QPointF(10, 14), QPointF(13, 11), QPointF(16, 11), QPointF(19, 7)})
        p.drawPoint(point);
    p.setPen(Pen(kRed));
    p.drawLine(QPointF(5, 17), QPointF(21, 6));
}

void DrawHistogram(QPainter& p) {
    DrawAxes(p);
    p.setPen(Pen(kInk, 0.8));
    p.setBrush(kBlue.lighter(130));
    const double heights[] = {4, 9, 14, 10, 5};
    // The bars are 3 units wide from x = 5.5 + 3k and stand on y = 20. The tallest, k = 2, reaches
    // up to y = 6.
    for (int k = 0; k < 5; ++k) p.drawRect(QRectF(5.5 + 3 * k, 20 - heights[k], 3, heights[k]));
}

void DrawPoincare(QPainter& p) {
    DrawAxes(p);
    p.setPen(Pen(kGreen, 2.2));
    for (QPointF point :
         {QPointF(8, 16), QPointF(10, 14), QPointF(11, 15), QPointF(12, 12), QPointF(14, 11),
          QPointF(13, 13), QPointF(16, 9), QPointF(17, 8), QPointF(15, 10), QPointF(19, 6)})
        p.drawPoint(point);
}

// With t = x − 5, y = 19 − 12·e^(−t/3) − 6·e^(−(t−9)²/3). At t = 0 that is about 7; at t = 9 it is
// 19 − 0.60 − 6 ≈ 12.4, a bump on the falling curve. The jagged variant lifts every even x by 2
// units and is drawn blue, the smooth one red.
void DrawSpectrum(QPainter& p, bool smooth) {
    DrawAxes(p);
    QPainterPath curve;
    curve.moveTo(5, 6);
    for (int x = 5; x <= 21; ++x) {
        const double t = x - 5;
        double y = 19 - 12 * std::exp(-t / 3.0) - 6 * std::exp(-std::pow(t - 9, 2) / 3);
        if (!smooth) y -= (x % 2 == 0 ? 2.0 : 0.0);
        curve.lineTo(x, y);
    }
    p.setPen(Pen(smooth ? kRed : kBlue, 1.4));
    p.drawPath(curve);
}

void DrawResults(QPainter& p) {
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(5, 3, 14, 18));
    p.setPen(Pen(kInk, 1));
    for (double y : {8.0, 11.0, 14.0, 17.0}) p.drawLine(QPointF(8, y), QPointF(16, y));
}

// A glyph value with no case here draws nothing, which leaves a transparent picture.
void Draw(QPainter& p, FrameGlyph glyph) {
    switch (glyph) {
        case FrameGlyph::Exit:
            return DrawExit(p);
        case FrameGlyph::Open:
            return DrawOpen(p);
        case FrameGlyph::SaveAs:
            return DrawSaveAs(p);
        case FrameGlyph::Print:
            return DrawPrint(p);
        case FrameGlyph::Preview:
            return DrawPreview(p);
        case FrameGlyph::TimeDiagram:
            return DrawTimeDiagram(p);
        case FrameGlyph::Statistics:
            return DrawStatistics(p);
        case FrameGlyph::Segmented:
            return DrawSegmented(p);
        case FrameGlyph::Trend:
            return DrawTrend(p);
        case FrameGlyph::Histogram:
            return DrawHistogram(p);
        case FrameGlyph::Poincare:
            return DrawPoincare(p);
        case FrameGlyph::Autoregressive:
            return DrawSpectrum(p, true);
        case FrameGlyph::Fft:
            return DrawSpectrum(p, false);
        case FrameGlyph::Results:
            return DrawResults(p);
    }
}

}  // namespace

QIcon FrameIcon(FrameGlyph glyph) {
    QPixmap pixmap(kGrid * kScale, kGrid * kScale);
    // A newly sized QPixmap holds undefined pixels, so it is cleared to transparent before
    // drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    Draw(painter, glyph);
    // Painting is ended before the pixmap is handed to QIcon, so the finished picture is what the
    // icon holds.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace zelt
