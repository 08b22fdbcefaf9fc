/*
 * Paints the small toolbar icons of the segmented statistics window. ShowFlagIcon gives the icons
 * of the show flags and SegStatIcon those of the measurement and t-test buttons, each by handing a
 * drawing routine to PaintedIcon. The routines share kMeans and place item k's centre at x = 4.5 +
 * 5k, so bars, whiskers and mean lines line up across icons. Grid, and any value not listed, gets
 * an empty icon.
 */
#include "statistics/ui/SegStatGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "platform/ToolGlyphs.h"

namespace zelt {

namespace {

// The frame's palette.
const QColor& kInk = kGlyphInk;
const QColor& kBlue = kGlyphBlue;
const QColor& kRed = kGlyphRed;
const QColor& kGreen = kGlyphGreen;

// The y of each of the four means; a smaller value lies higher, as the painter's y grows downward.
constexpr double kMeans[] = {13, 9, 11, 7};

// Each whisker rises 4 px above its mean; with `below` it also drops 4 px under it, giving mean ±
// SD, and without it only mean + SD, as on the bars.
void Whiskers(QPainter& p, bool below) {
    p.setPen(GlyphPen(kRed, 1.4));
    for (int k = 0; k < 4; ++k) {
        const double x = 4.5 + 5 * k;
        p.drawLine(QPointF(x, kMeans[k] - 4), QPointF(x, below ? kMeans[k] + 4 : kMeans[k]));
        p.drawLine(QPointF(x - 1.5, kMeans[k] - 4), QPointF(x + 1.5, kMeans[k] - 4));
        if (below) p.drawLine(QPointF(x - 1.5, kMeans[k] + 4), QPointF(x + 1.5, kMeans[k] + 4));
    }
}

void Bars(QPainter& p) {
    p.setPen(GlyphPen(kInk, 1));
    p.setBrush(kBlue.lighter(150));
    // Each bar runs from its mean down to y = 21, e.g. k = 0 is 8 tall from y = 13; its x of 3 +
    // 5k puts its centre at 4.5 + 5k, under the whiskers.
    for (int k = 0; k < 4; ++k) p.drawRect(QRectF(3 + 5 * k, kMeans[k], 3, 21 - kMeans[k]));
    Whiskers(p, false);
}

// `offset` moves the whole line down, so the SD icon sits 4 px lower. The white squares or circles
// are drawn after the path so they cover it at each point.
void MeanLine(QPainter& p, const QColor& color, double offset, bool squares) {
    QPainterPath path(QPointF(4.5, kMeans[0] + offset));
    for (int k = 1; k < 4; ++k) path.lineTo(QPointF(4.5 + 5 * k, kMeans[k] + offset));
    p.setPen(GlyphPen(color));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setBrush(Qt::white);
    for (int k = 0; k < 4; ++k) {
        const QPointF centre(4.5 + 5 * k, kMeans[k] + offset);
        if (squares)
            p.drawRect(QRectF(centre.x() - 1.8, centre.y() - 1.8, 3.6, 3.6));
        else
            p.drawEllipse(centre, 2, 2);
    }
}

void Tachogram(QPainter& p) {
    // A fixed zig-zag of ten points from x = 4 to x = 22, after a start at (2, 12).
    QPainterPath path(QPointF(2, 12));
    const double ys[] = {9, 14, 8, 13, 10, 15, 7, 12, 11, 14};
    for (int k = 0; k < 10; ++k) path.lineTo(QPointF(4 + 2 * k, ys[k]));
    p.setPen(GlyphPen(kGreen, 1.4));
    p.drawPath(path);
}

void SegmentMarks(QPainter& p) {
    p.setPen(GlyphPen(kInk, 1.2));
    // Four vertical marks, drawn first so the tachogram line lies over them.
    for (double x : {3.0, 9.0, 15.0, 21.0}) p.drawLine(QPointF(x, 4), QPointF(x, 21));
    Tachogram(p);
}

void Ruler(QPainter& p) {
    p.setPen(GlyphPen(kInk, 1.2));
    p.setBrush(QColor(0xf3, 0xd9, 0x8b));
    p.drawRect(QRectF(2, 14, 20, 6));
    for (int k = 0; k < 7; ++k) p.drawLine(QPointF(4 + 3 * k, 14), QPointF(4 + 3 * k, 16.5));
    p.setPen(GlyphPen(kRed, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 7), 4.5, 4.5);
    p.drawLine(QPointF(12, 4), QPointF(12, 10));
}

void TLetter(QPainter& p) {
    // A pixel size rather than a point size keeps the letter 15 px tall on any screen.
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(kBlue);
    p.drawText(QRectF(0, 0, 14, 22), Qt::AlignCenter, "t");
    p.setPen(GlyphPen(kRed, 1.4));
    p.drawLine(QPointF(14, 6), QPointF(14, 18));
    p.drawLine(QPointF(20, 9), QPointF(20, 18));
}

}  // namespace

QIcon ShowFlagIcon(SegShow flag) {
    switch (flag) {
        case SegShow::MeanPlusMinusSD:
            return PaintedIcon([](QPainter& p) {
                Whiskers(p, true);
                MeanLine(p, kBlue, 0, false);
            });
        case SegShow::MeanPlusSD:
            return PaintedIcon(Bars);
        case SegShow::Mean:
            return PaintedIcon([](QPainter& p) { MeanLine(p, kBlue, 0, false); });
        case SegShow::SD:
            return PaintedIcon([](QPainter& p) { MeanLine(p, kRed, 4, true); });
        case SegShow::Source:
            return PaintedIcon(Tachogram);
        case SegShow::SegmentMarks:
            return PaintedIcon(SegmentMarks);
        case SegShow::Grid:
            break;
    }
    return {};
}

QIcon SegStatIcon(SegStatGlyph glyph) {
    switch (glyph) {
        case SegStatGlyph::Measurement:
            return PaintedIcon(Ruler);
        case SegStatGlyph::TTest:
            return PaintedIcon(TLetter);
    }
    return {};
}

}  // namespace zelt
