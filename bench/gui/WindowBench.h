// What the analysis-window benchmarks share: painting a window as the event loop would, and
// opening one offscreen at a given size.
#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QWidget>
#include <memory>

namespace zelt::bench {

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
