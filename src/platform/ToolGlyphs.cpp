/*
 * Draws every tool bar glyph with QPainter on a fixed 24 x 24 grid and packs the result into a
 * QIcon in several pixel sizes. ToolIcon looks up a drawing function for a ToolGlyph through
 * Painter, and PaintedIcon hands that function to Render once per size. Render scales the painter
 * so grid coordinates fill the pixmap. The drawing functions build on shared helpers (Page,
 * Magnifier, Wave, Axes, Bell, HistogramBars), on one palette and on GlyphPen. Pen and brush carry
 * over from one step to the next within a drawing, so each step that fills sets its own brush
 * first.
 */
#include "platform/ToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace zelt {
namespace {

// Every glyph is drawn on a 24 x 24 grid.
constexpr int kGrid = 24;

// References to the header's inline colours, so these glyphs and windows that draw their own tool
// buttons share one palette.
const QColor& kInk = kGlyphInk;
const QColor& kBlue = kGlyphBlue;
const QColor& kRed = kGlyphRed;
const QColor& kGreen = kGlyphGreen;
// Amber and paper are used only by the glyphs in this file.
const QColor kAmber(0xe0, 0xa8, 0x2e);
const QColor kPaper(0xfd, 0xfd, 0xfb);

// Widths are in grid units and scale with the pixmap: at 48 pixels the factor is 48 / 24 = 2, so
// the default 1.6 becomes 3.2 pixels; at 16 pixels it is about 1.07.
QPen Pen(const QColor& color, double width = 1.6) {
    return GlyphPen(color, width);
}

// Leaves the pen on ink and the brush on paper, so a caller that draws more sets its own pen
// afterwards.
void Page(QPainter& p, const QRectF& rect) {
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(rect);
}

// The handle is drawn before the lens so the filled ellipse covers its inner end. The handle
// starts 0.7 * radius along both axes, about 0.99 * radius from the centre, which puts it just at
// the rim. For radius 6.5 at (10, 10), it runs from (14.55, 14.55) to (21.05, 21.05). Leaves the
// light lens fill as the brush.
void Magnifier(QPainter& p, QPointF centre, double radius) {
    p.setPen(Pen(kInk, 2.2));
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7),
               centre + QPointF(radius * 1.7, radius * 1.7));
    p.setPen(Pen(kInk, 1.6));
    p.setBrush(QColor(0xe6, 0xf0, 0xfa));
    p.drawEllipse(centre, radius, radius);
}

// A heart-beat like trace from x0 to x1 around the base line y.
void Wave(QPainter& p, double x0, double x1, double y, double height, const QColor& color) {
    // Corners sit at fixed fractions of the width; smaller y is higher on screen. In
    // DrawTimeDiagram (x0 5, x1 22, height 10), the peak lands at x 5 + 17 * 0.53 = 14.01 and y 14
    // - 10 = 4.
    QPainterPath path(QPointF(x0, y));
    const double w = x1 - x0;
    path.lineTo(x0 + w * 0.30, y);
    path.lineTo(x0 + w * 0.38, y - height * 0.3);
    path.lineTo(x0 + w * 0.45, y + height * 0.2);
    path.lineTo(x0 + w * 0.53, y - height);
    path.lineTo(x0 + w * 0.61, y + height * 0.35);
    path.lineTo(x0 + w * 0.68, y);
    path.lineTo(x1, y);
    p.setPen(Pen(color, 1.6));
    // Without clearing the brush, a brush left by an earlier step would fill the region that the
    // open path encloses with its baseline.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The vertical axis runs at x 4 from y 3 to 20 and the horizontal one at y 20 to x 21; chart
// glyphs keep their data above y 20 and right of x 4.
void Axes(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.drawLine(QPointF(4, 3), QPointF(4, 20));
    p.drawLine(QPointF(4, 20), QPointF(21, 20));
}

void DrawExit(QPainter& p) {
    p.setPen(Pen(kInk, 1.4));
    p.setBrush(QColor(0xd9, 0xc6, 0xa5));
    p.drawRect(QRectF(4, 3, 10, 18));
    p.setPen(Pen(kRed, 2.2));
    // The arrow shaft and both head strokes meet at (21, 12).
    p.drawLine(QPointF(10, 12), QPointF(21, 12));
    p.drawLine(QPointF(17, 8), QPointF(21, 12));
    p.drawLine(QPointF(17, 16), QPointF(21, 12));
}

void DrawOpen(QPainter& p) {
    p.setPen(Pen(QColor(0x9a, 0x6b, 0x12), 1.2));
    p.setBrush(kAmber.darker(110));
    p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 20}, {2, 20}}));
    p.setBrush(kAmber);
    // The front polygon is drawn second so it covers the lower part of the back one; it reaches x
    // 23, past the back's right edge at 20.
    p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 20}, {2, 20}}));
}

void DrawSaveAs(QPainter& p) {
    p.setPen(Pen(kBlue.darker(130), 1.2));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    // The two inner rectangles are drawn after the body so they sit on top of its fill.
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 3, 12, 7));
    p.setBrush(QColor(0xd5, 0xdd, 0xe6));
    p.drawRect(QRectF(7, 14, 10, 7));
}

void DrawPrint(QPainter& p) {
    // The first page is drawn before the body, which starts at y 9 and hides the page below that.
    // The second page comes after the body so it lies on top.
    Page(p, QRectF(7, 2, 10, 8));
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(QColor(0x8a, 0x96, 0xa3));
    p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
    Page(p, QRectF(7, 14, 10, 8));
    p.setPen(Pen(kGreen, 2));
    // With round caps, a point drawn with width 2 shows as a dot 2 grid units across.
    p.drawPoint(QPointF(19, 12));
}

void DrawPreview(QPainter& p) {
    Page(p, QRectF(3, 2, 13, 18));
    p.setPen(Pen(kInk.lighter(160), 1));
    for (double y : {6.0, 9.0, 12.0}) p.drawLine(QPointF(5, y), QPointF(14, y));
    Magnifier(p, QPointF(14, 14), 4.5);
}

void DrawSetZoom(QPainter& p) {
    // The horizontal bar with end ticks spans x 6 to 14, inside the lens of radius 6.5.
    Magnifier(p, QPointF(10, 10), 6.5);
    p.setPen(Pen(kBlue, 1.4));
    p.drawLine(QPointF(6, 10), QPointF(14, 10));
    p.drawLine(QPointF(6, 8), QPointF(6, 12));
    p.drawLine(QPointF(14, 8), QPointF(14, 12));
}

// `in` chooses a green plus or a red minus; each stroke reaches 3.5 units from the centre, inside
// the 6.5 lens.
void DrawZoom(QPainter& p, bool in) {
    Magnifier(p, QPointF(10, 10), 6.5);
    p.setPen(Pen(in ? kGreen : kRed, 2));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (in) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

void DrawYScale(QPainter& p) {
    Axes(p);
    p.setPen(Pen(kBlue, 1.8));
    p.drawLine(QPointF(13, 4), QPointF(13, 17));
    p.drawLine(QPointF(10, 7), QPointF(13, 4));
    p.drawLine(QPointF(16, 7), QPointF(13, 4));
    p.drawLine(QPointF(10, 14), QPointF(13, 17));
    p.drawLine(QPointF(16, 14), QPointF(13, 17));
}

void DrawTimeSegment(QPainter& p) {
    p.setPen(Pen(kInk, 1.4));
    p.drawLine(QPointF(2, 16), QPointF(22, 16));
    p.setPen(Pen(kBlue, 1.8));
    // Three ticks cross the base line at y 16; the clock drawn next spans y 2 to 12 and so just
    // meets the top of the middle tick.
    for (double x : {3.0, 12.0, 21.0}) p.drawLine(QPointF(x, 12), QPointF(x, 20));
    p.setPen(Pen(kInk, 1.3));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(12, 7), 5, 5);
    p.drawLine(QPointF(12, 7), QPointF(12, 4));
    p.drawLine(QPointF(12, 7), QPointF(14.5, 7));
}

void DrawShowSegments(QPainter& p) {
    p.setPen(Pen(QColor(0x7f, 0x93, 0xaa), 2.4));
    for (double x : {4.0, 10.0, 16.0, 22.0}) p.drawLine(QPointF(x, 4), QPointF(x, 21));
    // The trace is drawn after the four bars so it runs over them across almost the full width.
    Wave(p, 1, 23, 15, 9, kBlue);
}

void DrawPatient(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(QColor(0xf1, 0xc2, 0x9b));
    p.drawEllipse(QPointF(12, 8), 4.5, 5);
    p.setBrush(kBlue);
    QPainterPath body(QPointF(3, 22));
    body.cubicTo(QPointF(3, 14), QPointF(21, 14), QPointF(21, 22));
    // Closing the subpath joins the curve's end back to (3, 22) along the bottom, so the fill
    // forms a mound.
    body.closeSubpath();
    p.drawPath(body);
}

void DrawTimeDiagram(QPainter& p) {
    Axes(p);
    Wave(p, 5, 22, 14, 10, kRed);
}

void DrawStatistics(QPainter& p) {
    Page(p, QRectF(3, 2, 18, 20));
    p.setPen(Pen(kBlue, 2.6));
    p.drawLine(QPointF(6, 7), QPointF(10, 7));
    p.drawLine(QPointF(6, 12), QPointF(10, 12));
    p.drawLine(QPointF(6, 17), QPointF(10, 17));
    p.setPen(Pen(kInk, 1.4));
    p.drawLine(QPointF(12, 7), QPointF(18, 7));
    p.drawLine(QPointF(12, 12), QPointF(17, 12));
    p.drawLine(QPointF(12, 17), QPointF(18, 17));
}

void DrawSegmented(QPainter& p) {
    Axes(p);
    const double tops[] = {11, 8, 12, 7};
    for (int i = 0; i < 4; ++i) {
        // Bars stand at x 7.5, 11.5, 15.5 and 19.5. Each gets a red whisker 3 units above its top
        // with a 2.6-wide cap; for i = 1 the bar reaches y 8 and the whisker spans y 5 to 8.
        const double x = 7.5 + i * 4;
        p.setPen(Pen(kBlue, 2.4));
        p.drawLine(QPointF(x, 19), QPointF(x, tops[i]));
        p.setPen(Pen(kRed, 1.2));
        p.drawLine(QPointF(x, tops[i] - 3), QPointF(x, tops[i]));
        p.drawLine(QPointF(x - 1.3, tops[i] - 3), QPointF(x + 1.3, tops[i] - 3));
    }
}

void DrawTrend(QPainter& p) {
    Axes(p);
    p.setPen(Pen(kBlue, 2.6));
    const QPointF points[] = {{7, 16}, {9, 13}, {11, 15}, {13, 11}, {15, 12}, {17, 8}, {19, 9}};
    // Width-2.6 round-capped points show as dots.
    for (const QPointF& point : points) p.drawPoint(point);
    p.setPen(Pen(kRed, 1.6));
    p.drawLine(QPointF(6, 17), QPointF(21, 6));
}

void DrawHistogram(QPainter& p) {
    Axes(p);
    const double heights[] = {3, 7, 12, 15, 10, 5, 2};
    p.setPen(Pen(kBlue.darker(130), 0.8));
    p.setBrush(kBlue.lighter(140));
    // The seven bars are 2.2 wide and touch each other from x 5.5 to 5.5 + 7 * 2.2 = 20.9, with
    // their bottoms on y 19.5. Bar 3 (height 15) spans y 4.5 to 19.5.
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRectF(5.5 + i * 2.2, 19.5 - heights[i], 2.2, heights[i]));
}

void DrawPoincare(QPainter& p) {
    Axes(p);
    p.setPen(Pen(kInk.lighter(170), 1));
    // A faint diagonal is drawn first so the scatter dots lie on top of it.
    p.drawLine(QPointF(5, 19), QPointF(20, 4));
    p.setPen(Pen(kBlue, 2.4));
    const QPointF points[] = {{9, 14}, {10, 12}, {12, 13}, {12, 10}, {14, 11},
                              {13, 8}, {15, 9},  {16, 7},  {11, 15}, {17, 8}};
    for (const QPointF& point : points) p.drawPoint(point);
}

void DrawAutoregressive(QPainter& p) {
    Axes(p);
    // Each cubic starts where the previous one ends, so the three segments form one unbroken
    // curve.
    QPainterPath path(QPointF(5, 8));
    path.cubicTo(QPointF(7, 20), QPointF(9, 16), QPointF(11, 9));
    path.cubicTo(QPointF(12, 5), QPointF(13, 18), QPointF(16, 16));
    path.cubicTo(QPointF(18, 14), QPointF(19, 18), QPointF(21, 18.5));
    p.setPen(Pen(kGreen, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void DrawFft(QPainter& p) {
    Axes(p);
    const double heights[] = {13, 6, 9, 15, 4, 7, 3, 2};
    p.setPen(Pen(kGreen, 1.6));
    for (int i = 0; i < 8; ++i) {
        // Eight stems stand 2 units apart, from x 6.5 to 20.5, each rising from y 19.
        const double x = 6.5 + i * 2;
        p.drawLine(QPointF(x, 19), QPointF(x, 19 - heights[i]));
    }
}

void DrawResults(QPainter& p) {
    Page(p, QRectF(4, 2, 16, 20));
    p.setPen(Pen(kInk.lighter(150), 1));
    for (double y : {6.0, 9.0, 12.0, 15.0, 18.0}) p.drawLine(QPointF(6, y), QPointF(18, y));
}

// HistogramBars and DrawLinePlot share these heights, so the bar plot glyph and the line plot
// glyph show the same shape.
constexpr double kHistogramHeights[] = {3, 8, 13, 15, 10, 5};

void HistogramBars(QPainter& p) {
    p.setPen(Pen(kBlue.darker(130), 0.8));
    p.setBrush(kBlue.lighter(140));
    // The six bars are 2.7 wide from x 5, so the last one ends at 5 + 6 * 2.7 = 21.2.
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(5 + i * 2.7, 19.5 - kHistogramHeights[i], 2.7, kHistogramHeights[i]));
}

void DrawLinePlot(QPainter& p) {
    Axes(p);
    QPainterPath path(QPointF(5, 19.5));
    // The path rises to each bar's top at its left edge and runs across to its right edge; for i =
    // 0 that is (5, 16.5) then (7.7, 16.5). After the loop it drops back to the baseline.
    for (int i = 0; i < 6; ++i) {
        path.lineTo(5 + i * 2.7, 19.5 - kHistogramHeights[i]);
        path.lineTo(5 + (i + 1) * 2.7, 19.5 - kHistogramHeights[i]);
    }
    path.lineTo(5 + 6 * 2.7, 19.5);
    p.setPen(Pen(kRed, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Bell(QPainter& p) {
    QPainterPath path(QPointF(5, 19));
    // The two cubics meet at the top, (13, 4), with control points mirrored about x 13, so the
    // curve is symmetric.
    path.cubicTo(QPointF(10, 19), QPointF(10, 4), QPointF(13, 4));
    path.cubicTo(QPointF(16, 4), QPointF(16, 19), QPointF(21, 19));
    p.setPen(Pen(kGreen, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void DrawStatisticsMarks(QPainter& p) {
    Axes(p);
    Bell(p);
    p.setPen(Pen(kInk, 1.4));
    // The centre line sits on the bell's top at x 13, and the side lines sit 4 units to either
    // side.
    p.drawLine(QPointF(13, 2), QPointF(13, 19));
    p.setPen(Pen(kGreen.darker(120), 1.2));
    p.drawLine(QPointF(9, 6), QPointF(9, 19));
    p.drawLine(QPointF(17, 6), QPointF(17, 19));
}

void DrawClassTable(QPainter& p) {
    Page(p, QRectF(4, 3, 16, 18));
    p.setPen(Pen(kInk.lighter(150), 1));
    for (double y : {7.5, 11.0, 14.5, 18.0}) p.drawLine(QPointF(4, y), QPointF(20, y));
    // Four rules and one divider at x 11 split the page into two columns.
    p.drawLine(QPointF(11, 3), QPointF(11, 21));
}

void DrawClassInterval(QPainter& p) {
    Axes(p);
    p.setPen(Pen(kBlue.darker(130), 0.8));
    p.setBrush(kBlue.lighter(140));
    p.drawRect(QRectF(8, 9, 8, 10.5));
    p.setPen(Pen(kRed, 1.4));
    // The red bracket above spans the same x 8 to 16 as the bar.
    p.drawLine(QPointF(8, 5), QPointF(16, 5));
    p.drawLine(QPointF(8, 3), QPointF(8, 7));
    p.drawLine(QPointF(16, 3), QPointF(16, 7));
}

// Returns a std::function so that plain drawing functions and composing lambdas fit the same type.
// Zoom and Unzoom share DrawZoom, told apart by its flag. Every enumerator has a case, so the
// return after the switch is reached only for a value outside them.
std::function<void(QPainter&)> Painter(ToolGlyph glyph) {
    switch (glyph) {
        case ToolGlyph::Exit:
            return DrawExit;
        case ToolGlyph::Open:
            return DrawOpen;
        case ToolGlyph::SaveAs:
            return DrawSaveAs;
        case ToolGlyph::Print:
            return DrawPrint;
        case ToolGlyph::Preview:
            return DrawPreview;
        case ToolGlyph::SetZoom:
            return DrawSetZoom;
        case ToolGlyph::Zoom:
            return [](QPainter& p) { DrawZoom(p, true); };
        case ToolGlyph::Unzoom:
            return [](QPainter& p) { DrawZoom(p, false); };
        case ToolGlyph::YScale:
            return DrawYScale;
        case ToolGlyph::TimeSegment:
            return DrawTimeSegment;
        case ToolGlyph::ShowSegments:
            return DrawShowSegments;
        case ToolGlyph::Patient:
            return DrawPatient;
        case ToolGlyph::TimeDiagram:
            return DrawTimeDiagram;
        case ToolGlyph::Statistics:
            return DrawStatistics;
        case ToolGlyph::Segmented:
            return DrawSegmented;
        case ToolGlyph::Trend:
            return DrawTrend;
        case ToolGlyph::Histogram:
            return DrawHistogram;
        case ToolGlyph::Poincare:
            return DrawPoincare;
        case ToolGlyph::Autoregressive:
            return DrawAutoregressive;
        case ToolGlyph::Fft:
            return DrawFft;
        case ToolGlyph::Results:
            return DrawResults;
        case ToolGlyph::BarPlot:
            return [](QPainter& p) {
                Axes(p);
                HistogramBars(p);
            };
        case ToolGlyph::LinePlot:
            return DrawLinePlot;
        case ToolGlyph::GaussFit:
            return [](QPainter& p) {
                Axes(p);
                Bell(p);
            };
        case ToolGlyph::StatisticsMarks:
            return DrawStatisticsMarks;
        case ToolGlyph::ClassTable:
            return DrawClassTable;
        case ToolGlyph::ClassInterval:
            return DrawClassInterval;
    }
    return DrawResults;
}

QPixmap Render(const std::function<void(QPainter&)>& draw, int size) {
    // A new QPixmap's contents are undefined, so it is filled transparent before painting. The
    // scale maps the 24-unit grid onto `size` pixels; at 20 pixels each unit is 20 / 24 ≈ 0.83
    // pixels.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(static_cast<double>(size) / kGrid, static_cast<double>(size) / kGrid);
    draw(painter);
    return pixmap;
}

}  // namespace

QPen GlyphPen(const QColor& color, double width) {
    // Round caps make a drawn point a round dot of the pen's width, and round joins smooth the
    // corners of paths.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QIcon PaintedIcon(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    // Each size is painted separately from the vector drawing rather than scaled from one bitmap;
    // QIcon picks among these pixmaps by the size requested.
    for (int size : {16, 20, 24, 48}) icon.addPixmap(Render(draw, size));
    return icon;
}

QIcon ToolIcon(ToolGlyph glyph) {
    return PaintedIcon(Painter(glyph));
}

}  // namespace zelt
