// What the analysis-window benchmarks share: painting a window as the event loop would, and
// opening one offscreen at a given size.
#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QWidget>
#include <memory>
#include <vector>

namespace zelt::bench {

// Objects the benchmarks keep from one run to the next (a started main window, a frame that
// hosts windows). They hold widgets, which must go before the application object does: main()
// releases them, the newest first, once the benchmarks have run.
inline std::vector<std::shared_ptr<void>>& KeptObjects() {
    static std::vector<std::shared_ptr<void>> kept;
    return kept;
}

template <typename T>
T& KeepUntilExit(std::unique_ptr<T> object) {
    T& kept = *object;
    KeptObjects().push_back(std::shared_ptr<T>(std::move(object)));
    return kept;
}

inline void ReleaseKeptObjects() {
    std::vector<std::shared_ptr<void>>& kept = KeptObjects();
    while (!kept.empty()) kept.pop_back();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the queued chart replots and paints the whole window.
inline void PaintNow(QWidget& window) {
    QCoreApplication::processEvents();
    window.repaint();
}

// A window of type Form, shown at `size` and created; painted once when `paint` is set.
template <typename Form>
std::unique_ptr<Form> OpenWindow(QSize size, bool paint = true) {
    auto window = std::make_unique<Form>();
    window->resize(size);
    window->show();
    window->FormCreate();
    if (paint) PaintNow(*window);
    return window;
}

}  // namespace zelt::bench
