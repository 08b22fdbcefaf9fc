/*
 * Fits a shown window's frame into its screen's available area once the window manager has framed
 * it. ShowWithFrameInsideScreen attaches a FrameFitter, owned by the window, that watches the
 * window's show, move, resize and state events. On the first of these that finds the window
 * visible, in its normal state and framed, the fitter unhooks itself, fits once and schedules its
 * own deletion. FrameFittedInto holds the pure geometry.
 */
#include "platform/FrameFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zelt::platform {
namespace {

// Fits the window's frame once the frame is known, then goes.
class FrameFitter : public QObject {
  public:
    // As the window's child, the fitter is destroyed with the window even if it never fires.
    explicit FrameFitter(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && Watched(event->type()) && Framed()) {
            window_.removeEventFilter(this);
            Fit();
            // deleteLater, because this call is still running inside the fitter's own eventFilter.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static bool Watched(QEvent::Type type) {
        return type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
               type == QEvent::WindowStateChange;
    }

    bool Framed() const {
        const Qt::WindowStates special =
            Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
        // A frame equal to the inner geometry means the window manager has not framed the window
        // yet.
        return window_.isVisible() && !(window_.windowState() & special) &&
               window_.frameGeometry() != window_.geometry();
    }

    void Fit() {
        const QRect frame = window_.frameGeometry();
        const QRect inside = window_.geometry();
        // For example, frame (100,80)-(899,699) around inside (108,110)-(891,691) gives margins 8,
        // 30, 8 and 8.
        const QMargins border(inside.left() - frame.left(), inside.top() - frame.top(),
                              frame.right() - inside.right(), frame.bottom() - inside.bottom());
        const QRect fitted = FrameFittedInto(frame, border, window_.screen()->availableGeometry());
        if (fitted == frame) return;
        // resize takes the inner size, so the border is taken off the fitted frame's size.
        window_.resize(fitted.size().shrunkBy(border));
        // A window's position is that of its frame.
        window_.move(fitted.topLeft());
    }

    QWidget& window_;
};

}  // namespace

QRect FrameFittedInto(QRect frame, QMargins border, QRect area) {
    if (frame.width() <= area.width() && frame.height() <= area.height()) return frame;
    // The least size keeps the inside at least one pixel each way.
    const QSize least(border.left() + border.right() + 1, border.top() + border.bottom() + 1);
    const QSize size = frame.size().boundedTo(area.size()).expandedTo(least);
    const int x =
        std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y =
        std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

void ShowWithFrameInsideScreen(QWidget& window) {
    new FrameFitter(window);
    window.show();
}

}  // namespace zelt::platform
