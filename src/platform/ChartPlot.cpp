#include "platform/ChartPlot.h"

#include <QCoreApplication>

namespace zelt::platform {

ChartPlot::ChartPlot(QWidget* parent) : QCustomPlot(parent) {
    // QCustomPlot queues a drawing as it is made, which would come before the window that
    // holds the plot is laid out; the first paint draws instead.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    replotRequested_ = true;
    // Whatever draws the plot, by request or not, draws what was requested.
    connect(this, &QCustomPlot::afterReplot, this, [this] { replotRequested_ = false; });
}

void ChartPlot::requestReplot() {
    replotRequested_ = true;
    update();
}

void ChartPlot::resizeEvent(QResizeEvent* event) {
    // QCustomPlot draws at once on every resize; a window laid out several times while it is
    // built would draw its plots as often.
    setViewport(rect());
    if (!event->size().isEmpty()) requestReplot();
}

void ChartPlot::paintEvent(QPaintEvent* event) {
    // Paints come after the layout and the other events queued with them, so this draws the
    // plot once its size and data are settled.
    if (replotRequested_ && drawable()) replot(rpQueuedRefresh);
    QCustomPlot::paintEvent(event);
}

}  // namespace zelt::platform
