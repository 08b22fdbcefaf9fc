// A scroll area for a panel of values beside or below charts: the panel keeps the size its
// content needs, the area takes no more room than it is given, and what it cannot show scrolls.
// So a panel never squeezes the charts for long values or a small window, and never hides a
// value out of reach. The area shows and hides with the panel.
#pragma once

#include <QScrollArea>

namespace zelt::platform {

class PanelScrollArea : public QScrollArea {
    Q_OBJECT
  public:
    // Takes `panel` as the area's widget.
    PanelScrollArea(QWidget& panel, QWidget* parent);

    // The width the area needs to show content of `content` size within `height` pixels: the
    // content's width, with a vertical scroll bar's when the content is the higher, at most
    // `maxWidth`.
    int WidthFor(QSize content, int height, int maxWidth) const;

    // Puts the area at `geometry` and sizes the panel to `content`, stretched to fill the
    // area's view where the content is smaller.
    void Place(const QRect& geometry, QSize content);

    // The width of a vertical scroll bar, the height of a horizontal one.
    int ScrollBarExtent() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The height `panel`'s content needs at the panel's width: what its layout needs, or, without
// one, the bottom of its lowest child and a small gap. Hidden children count too, so the height
// stays as values show and hide.
int ContentHeight(const QWidget& panel);

}  // namespace zelt::platform
