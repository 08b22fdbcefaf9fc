/*
 * Draws the histogram window's tool-button pictures with QPainter in 24-unit grid coordinates.
 * HistToolIcon paints the chosen glyph into a 24-pixel and a 48-pixel pixmap and puts both into
 * one QIcon. Draw picks the picture: the bar, line and Gauss glyphs draw the shared axes first,
 * while the other glyphs draw all of their own parts. The bars and the step line both read
 * kHeights, so the two plots show the same shape.
 */
#include "statistics/ui/HistToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zelt {
namespace {

// Drawn on a 24 x 24 grid.
constexpr int kGrid = 24;

const QColor kInk(0x33, 0x3d, 0x4a);
const QColor kBlue(0x2b, 0x6c, 0xb0);
const QColor kRed(0xc0, 0x39, 0x2b);
const QColor kGreen(0x2e, 0x7d, 0x32);
const QColor kPaper(0xfd, 0xfd, 0xfb);

// Bar heights in grid units, from left to right.
constexpr double kHeights[] = {3, 8, 13, 15, 10, 5};

QPen Pen(const QColor& color, double width = 1.6) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Axes(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.drawLine(QPointF(3, 3), QPointF(3, 20));
    p.drawLine(QPointF(3, 20), QPointF(21, 20));
}

void Bars(QPainter& p) {
    p.setPen(Pen(kBlue.darker(130), 0.8));
    p.setBrush(kBlue.lighter(140));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(4.5 + i * 2.7, 19.5 - kHeights[i], 2.7, kHeights[i]));
}

void Steps(QPainter& p) {
    QPainterPath path(QPointF(4.5, 19.5));
    for (int i = 0; i < 6; ++i) {
        path.lineTo(4.5 + i * 2.7, 19.5 - kHeights[i]);
        path.lineTo(4.5 + (i + 1) * 2.7, 19.5 - kHeights[i]);
    }
    // Drops the outline back to the baseline after the last step, at 4.5 + 16.2 = 20.7.
    path.lineTo(4.5 + 6 * 2.7, 19.5);
    p.setPen(Pen(kRed, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Bell(QPainter& p) {
    QPainterPath path(QPointF(4, 19));
    // Two cubic curves that mirror each other about x = 12 meet at the peak (12, 4).
    path.cubicTo(QPointF(9, 19), QPointF(9, 4), QPointF(12, 4));
    path.cubicTo(QPointF(15, 4), QPointF(15, 19), QPointF(21, 19));
    p.setPen(Pen(kGreen, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void DrawStatistics(QPainter& p) {
    Axes(p);
    Bell(p);
    p.setPen(Pen(kInk, 1.4));
    // A dark line through the bell's centre at x = 12, with two green lines at 8 and 16, placed
    // symmetrically on either side.
    p.drawLine(QPointF(12, 2), QPointF(12, 19));
    p.setPen(Pen(kGreen.darker(120), 1.2));
    p.drawLine(QPointF(8, 6), QPointF(8, 19));
    p.drawLine(QPointF(16, 6), QPointF(16, 19));
}

void DrawTable(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 3, 16, 18));
    p.setPen(Pen(kInk.lighter(150), 1));
    // Four row rules 3.5 units apart divide the sheet, and one rule at x = 11 splits it into two
    // columns.
    for (double y : {7.5, 11.0, 14.5, 18.0}) p.drawLine(QPointF(4, y), QPointF(20, y));
    p.drawLine(QPointF(11, 3), QPointF(11, 21));
}

void DrawClassInterval(QPainter& p) {
    Axes(p);
    p.setPen(Pen(kBlue.darker(130), 0.8));
    p.setBrush(kBlue.lighter(140));
    p.drawRect(QRectF(7, 9, 8, 10.5));
    p.setPen(Pen(kRed, 1.4));
    // The red bracket spans the bar's exact width, from x = 7 to 15.
    p.drawLine(QPointF(7, 5), QPointF(15, 5));
    p.drawLine(QPointF(7, 3), QPointF(7, 7));
    p.drawLine(QPointF(15, 3), QPointF(15, 7));
}

void Draw(QPainter& p, HistToolGlyph glyph) {
    switch (glyph) {
        case HistToolGlyph::BarPlot:
            Axes(p);
            return Bars(p);
        case HistToolGlyph::LinePlot:
            Axes(p);
            return Steps(p);
        case HistToolGlyph::GaussFit:
            Axes(p);
            return Bell(p);
        case HistToolGlyph::Statistics:
            return DrawStatistics(p);
        case HistToolGlyph::Table:
            return DrawTable(p);
        case HistToolGlyph::ClassInterval:
            return DrawClassInterval(p);
    }
}

}  // namespace

QIcon HistToolIcon(HistToolGlyph glyph) {
    QIcon icon;
    for (int size : {24, 48}) {
        QPixmap pixmap(size, size);
        // Starts from a transparent pixmap, so only the drawn strokes and fills show on the
        // button.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The scale is 1 at 24 px and 2 at 48 px, so both sizes use the same grid coordinates.
        painter.scale(static_cast<double>(size) / kGrid, static_cast<double>(size) / kGrid);
        Draw(painter, glyph);
        // Painting is finished before the pixmap is added to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace zelt
