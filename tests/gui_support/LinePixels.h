// Finds a one-pixel line of a colour in a drawn chart, such as the cross cursor's lines.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <Qt>

namespace zelt::testing {

// A pixel with a magenta tint: the full colour, or a share of it blended into a light or grey
// background, as an antialiased line between two pixel columns leaves it.
inline bool MagentaTinted(QColor c) {
    return c.red() - c.green() > 60 && c.blue() - c.green() > 60;
}

// The column (Qt::Vertical) or row (Qt::Horizontal) of `area` with the most magenta-tinted
// pixels; -1 when it has none.
inline int DensestMagentaLine(const QImage& image, const QRect& area, Qt::Orientation along) {
    const QRect inside = area.intersected(image.rect());
    const bool columns = along == Qt::Vertical;
    const int first = columns ? inside.left() : inside.top();
    const int last = columns ? inside.right() : inside.bottom();
    const int acrossFirst = columns ? inside.top() : inside.left();
    const int acrossLast = columns ? inside.bottom() : inside.right();
    int best = -1, bestCount = 0;
    for (int at = first; at <= last; ++at) {
        int count = 0;
        for (int across = acrossFirst; across <= acrossLast; ++across)
            if (MagentaTinted(columns ? image.pixelColor(at, across)
                                      : image.pixelColor(across, at)))
                ++count;
        if (count > bestCount) {
            best = at;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace zelt::testing
