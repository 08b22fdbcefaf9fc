#include "platform/PanelScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace zelt::platform {

PanelScrollArea::PanelScrollArea(QWidget& panel, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    // The keyboard stays with the window: a panel of values takes no input.
    setFocusPolicy(Qt::NoFocus);
    setWidget(&panel);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->setFocusPolicy(Qt::NoFocus);
}

bool PanelScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // The area shows and hides with its panel, so a hidden panel leaves no empty area behind.
    if (watched == widget() && event->type() == QEvent::ShowToParent) show();
    if (watched == widget() && event->type() == QEvent::HideToParent) hide();
    return QScrollArea::eventFilter(watched, event);
}

int PanelScrollArea::ScrollBarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int PanelScrollArea::WidthFor(QSize content, int height, int maxWidth) const {
    const int bar = ScrollBarExtent();
    bool vertical = content.height() > height;
    int width = std::min(content.width() + (vertical ? bar : 0), maxWidth);
    // A horizontal scroll bar takes height from the view, which may then need a vertical one.
    const bool horizontal = content.width() > width - (vertical ? bar : 0);
    if (horizontal && !vertical && content.height() > height - bar) {
        vertical = true;
        width = std::min(content.width() + bar, maxWidth);
    }
    return width;
}

void PanelScrollArea::Place(const QRect& geometry, QSize content) {
    setGeometry(geometry);
    const int bar = ScrollBarExtent();
    const bool vertical =
        content.height() > geometry.height() ||
        (content.width() > geometry.width() && content.height() > geometry.height() - bar);
    const int viewWidth = geometry.width() - (vertical ? bar : 0);
    const bool horizontal = content.width() > viewWidth;
    const int viewHeight = geometry.height() - (horizontal ? bar : 0);
    widget()->resize(std::max(content.width(), viewWidth), std::max(content.height(), viewHeight));
}

int ContentHeight(const QWidget& panel) {
    if (const QLayout* layout = panel.layout()) {
        int height = layout->totalMinimumSize().height();
        if (layout->hasHeightForWidth())
            height = std::max(height, layout->totalHeightForWidth(panel.width()));
        return height;
    }
    int bottom = 0;
    for (const QWidget* child : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) bottom = std::max(bottom, child->geometry().bottom() + 1);
    // A little room under the lowest box, so it does not touch the panel's frame.
    constexpr int kGapBelow = 4;
    return bottom + panel.contentsMargins().bottom() + kGapBelow;
}

}  // namespace zelt::platform
