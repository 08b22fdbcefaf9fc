// Keeps a top-level window's frame (title bar and borders) inside its screen's free area. A
// window manager frames a window only after it is shown, so a size chosen before the first
// show can keep only the window's inside within the screen; the frame is fitted once it is
// known.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace zelt::platform {

// The frame `frame` (with `border` between it and the window's inside) fitted into `area`:
// unchanged when it is no wider and no taller than the area; otherwise as wide and as tall as
// the area allows, moved inside it. Never smaller than its border.
QRect FrameFittedInto(QRect frame, QMargins border, QRect area);

// Shows `window` and watches it until it first stands framed in its normal state (not
// maximised, minimised or full screen), then fits its frame into its screen's free area as
// FrameFittedInto says, once.
void ShowWithFrameInsideScreen(QWidget& window);

}  // namespace zelt::platform
