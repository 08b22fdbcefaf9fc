/*
 * Measures texts on a 1×1 image set to 1200 dpi and converts those reference pixels to
 * millimetres. FitToWidth shrinks the font and then elides in the middle. WrapToWidth breaks lines
 * where a binary search finds the longest fitting start. MarkedAsCut drops end characters at the
 * smallest fitted size until the text and an ellipsis fit.
 */
#include "platform/ReportTextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace zelt::platform {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kReferenceDpi = 1200;
const QChar kEllipsis(0x2026);

const QImage& ReferenceDevice() {
    // The image is built once, on first use. Only its resolution matters to the metrics, so one
    // pixel is enough.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(kReferenceDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QFontMetricsF Metrics(const QFont& font) {
    return QFontMetricsF(font, &ReferenceDevice());
}

// 1200 reference pixels are one inch, so 25.4 mm. One millimetre is about 47.24 pixels.
double ToMm(double referencePixels) {
    return referencePixels * kMmPerInch / kReferenceDpi;
}

double ToReferencePixels(double mm) {
    return mm * kReferenceDpi / kMmPerInch;
}

double SmallestPoints(const ReportFont& font) {
    // A 10 pt font gets max(6, 5) = 6 pt; a 20 pt font gets 10 pt.
    return std::max(kSmallestFittedPoints, font.pointSize / 2.0);
}

QFont AtSize(const ReportFont& font, double points) {
    QFont qfont = font.toQFont();
    qfont.setPointSizeF(points);
    return qfont;
}

bool Fits(const QString& text, const QFont& font, double widthMm) {
    // The small tolerance lets a text whose width equals the room after unit conversion count as
    // fitting.
    return TextWidthMm(text, font) <= widthMm + 1e-9;
}

// The longest start of `text` that fits, broken after its last blank when it has one; at least
// one character, so every line takes something.
qsizetype BreakAt(const QString& text, const QFont& font, double widthMm) {
    // `fitting` is a length that fits, or the one character forced. `tooLong` is a length known
    // not to fit, starting past the text's end. For 10 characters the search starts at middle 6.
    qsizetype fitting = 1, tooLong = text.size() + 1;
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        (Fits(text.left(middle), font, widthMm) ? fitting : tooLong) = middle;
    }
    // The whole text fits and is returned unbroken.
    if (fitting == text.size()) return fitting;
    // One character past the fitting start is included, so a blank right after it breaks at that
    // word's end. A blank at index 0 would give an empty line, so that case falls back to
    // `fitting`.
    const qsizetype blank = text.left(fitting + 1).lastIndexOf(' ');
    return blank > 0 ? blank : fitting;
}

}  // namespace

double TextWidthMm(const QString& text, const QFont& font) {
    return ToMm(Metrics(font).horizontalAdvance(text));
}

double LineSpacingMm(const QFont& font) {
    return ToMm(Metrics(font).lineSpacing());
}

FittedLine FitToWidth(const QString& text, const ReportFont& font, double widthMm) {
    const double smallest = SmallestPoints(font);
    QFont qfont = font.toQFont();
    // Glyph advances do not scale exactly with the size, so the size is narrowed a few times.
    for (int step = 0; step < 4 && !Fits(text, qfont, widthMm) && qfont.pointSizeF() > smallest;
         ++step) {
        // The factor 0.99 aims just under the width. A 12 pt text 55 mm wide in 50 mm gets scale
        // 0.9 × 0.99, which gives about 10.7 pt.
        const double scale = widthMm / TextWidthMm(text, qfont) * 0.99;
        qfont.setPointSizeF(std::max(smallest, qfont.pointSizeF() * scale));
    }
    if (Fits(text, qfont, widthMm)) return {qfont, text};
    // The width is converted to reference pixels, because these metrics are taken on the reference
    // image.
    return {qfont, Metrics(qfont).elidedText(text, Qt::ElideMiddle, ToReferencePixels(widthMm))};
}

QStringList WrapToWidth(const QString& text, const ReportFont& font, double widthMm,
                        int lineLimit) {
    const QFont qfont = font.toQFont();
    QStringList lines;
    QString rest = text;
    // A `lineLimit` of 0 or less takes no line, so only the empty line below is returned.
    while (!rest.isEmpty() && lines.size() < lineLimit) {
        const qsizetype end = BreakAt(rest, qfont, widthMm);
        lines << rest.left(end).trimmed();
        // Trimming drops the blank at the break, so the next line does not start with it.
        rest = rest.mid(end).trimmed();
    }
    if (lines.isEmpty()) lines << QString();
    return lines;
}

QString MarkedAsCut(const QString& line, const ReportFont& font, double widthMm) {
    // The cut is measured at the smallest fitted size. When not even the ellipsis alone fits,
    // `kept` empties and only the ellipsis remains.
    const QFont smallest = AtSize(font, SmallestPoints(font));
    QString kept = line;
    while (!kept.isEmpty() && !Fits(kept + kEllipsis, smallest, widthMm)) kept.chop(1);
    return kept + kEllipsis;
}

}  // namespace zelt::platform
