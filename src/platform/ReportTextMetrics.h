// Texts measured in millimetres on the paper. Every measure is taken at one fixed printer
// resolution, where the fonts' design metrics hold, never on the device a report is drawn on:
// the preview at every zoom and the printed page fit, wrap and shorten a text alike.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/ReportLayout.h"

namespace zelt::platform {

// No fitted text is printed smaller than this, in points.
inline constexpr double kSmallestFittedPoints = 6.0;

double TextWidthMm(const QString& text, const QFont& font);
// Distance between two lines in the font.
double LineSpacingMm(const QFont& font);

// A text made to fit a width on one line: the font it is printed in and what of it is printed.
struct FittedLine {
    QFont font;
    QString text;
};

// `text` in `font` when it fits `widthMm`; else in a smaller size that fits, down to half the
// size or kSmallestFittedPoints, whichever is larger; and when it is still too wide, shortened
// in the middle with an ellipsis.
FittedLine FitToWidth(const QString& text, const ReportFont& font, double widthMm);

// `text` broken into lines no wider than `widthMm` in `font`: after a blank where there is one,
// else inside a word. Blanks at a break are dropped; an empty text is one empty line. At most
// `lineLimit` lines: what would follow them is left out.
QStringList WrapToWidth(const QString& text, const ReportFont& font, double widthMm, int lineLimit);

// `line` shortened at its end so that it and an ellipsis after it fit `widthMm` in `font`.
QString MarkedAsCut(const QString& line, const ReportFont& font, double widthMm);

}  // namespace zelt::platform
