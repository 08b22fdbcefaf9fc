// Brushes of the chart layer: the panel with its optional gradient, and the fill patterns of
// areas and bars.
#pragma once

#include <QBrush>

#include "platform/ChartTypes.h"

namespace zelt::platform {

// A solid panel, or a gradient from gradient.start to `panel`. Gradients are laid out in the
// bounding box of whatever they fill, so one brush serves the screen and any output size.
QBrush PanelBrush(const QColor& panel, const PanelGradient& gradient);

QBrush PatternBrush(const QColor& color, BrushPattern pattern);

}  // namespace zelt::platform
