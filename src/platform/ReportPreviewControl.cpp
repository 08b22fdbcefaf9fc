#include "platform/ReportPreviewControl.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "platform/CommandGuard.h"
#include "platform/ReportPrinter.h"

namespace zelt::platform {

namespace {

constexpr int kGap = 12;  // pixels around and between pages
constexpr double kMmPerInch = 25.4;

}  // namespace

// Draws the available pages; each page is rendered once per zoom into an image whose
// resolution is the zoom's, so the painter lays it out exactly as on paper.
class ReportPageView : public QWidget {
  public:
    explicit ReportPageView(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void showPages(ReportPrinter* printer, int pages, int zoom) {
        printer_ = printer;
        pages_ = pages;
        if (zoom != zoom_) images_.clear();
        zoom_ = zoom;
        resize(contentSize());
        update();
    }

    // Page size in pixels at `zoom`, from the whole-number resolution an image reports.
    QSize pageSize(int zoom) const {
        if (!printer_) return {};
        const QSizeF paper = printer_->layout().paperSizeMm();
        const double dpi = imageDpi(zoom);
        return QSize(static_cast<int>(std::lround(paper.width() * dpi / kMmPerInch)),
                     static_cast<int>(std::lround(paper.height() * dpi / kMmPerInch)));
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().color(QPalette::Dark));
        const QSize page = pageSize(zoom_);
        for (int index = 0; index < pages_; ++index) {
            const QRect rect(QPoint(kGap, kGap + index * (page.height() + kGap)), page);
            if (!rect.adjusted(0, 0, 3, 3).intersects(event->rect())) continue;
            painter.fillRect(rect.translated(3, 3), QColor(0, 0, 0, 90));
            try {
                painter.drawImage(rect.topLeft(), image(index));
            } catch (...) {
                // Shown once the painting is over: a box opened inside it would paint again.
                QTimer::singleShot(0, this,
                                   [error = std::current_exception()] { ShowCommandError(error); });
            }
        }
    }

  private:
    double imageDpi(int zoom) const {
        return std::max(1L, std::lround(zoom / 100.0 * logicalDpiX()));
    }

    QSize contentSize() const {
        const QSize page = pageSize(zoom_);
        return QSize(page.width() + 2 * kGap, pages_ * (page.height() + kGap) + kGap);
    }

    const QImage& image(int index) {
        auto found = images_.find(index);
        if (found != images_.end()) return found->second;
        QImage image(pageSize(zoom_), QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(imageDpi(zoom_) / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(Qt::white);
        // Kept before it is drawn: a page that fails to draw stays as far as it got, and its
        // error is told once, not at every repaint.
        QImage& page = images_.emplace(index, std::move(image)).first->second;
        QPainter painter(&page);
        printer_->paintPage(painter, index);
        return page;
    }

    ReportPrinter* printer_ = nullptr;
    int pages_ = 0;
    int zoom_ = 100;
    std::map<int, QImage> images_;
};

ReportPreviewControl::ReportPreviewControl(QWidget* parent) : QScrollArea(parent) {
    view_ = new ReportPageView(this);
    setWidget(view_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
}

void ReportPreviewControl::setPrinter(ReportPrinter* printer) {
    if (printer_) printer_->disconnect(this);
    printer_ = printer;
    availablePages_ = printer ? printer->pageCount() : 0;
    view_->showPages(printer, availablePages_, zoom_);
    if (!printer) return;
    connect(printer, &ReportPrinter::pageAvailable, this,
            platform::Guarded(this, &ReportPreviewControl::onPageAvailable));
    connect(printer, &ReportPrinter::progressUpdate, this, &ReportPreviewControl::progressUpdate);
}

void ReportPreviewControl::setZoom(int percent) {
    fitting_ = false;
    applyZoom(percent);
}

void ReportPreviewControl::zoomToFit() {
    fitting_ = true;
    applyFit();
}

void ReportPreviewControl::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (fitting_) RunGuarded([this] { applyFit(); });
}

void ReportPreviewControl::applyZoom(int percent) {
    zoom_ = std::max(1, percent);
    view_->showPages(printer_, availablePages_, zoom_);
}

void ReportPreviewControl::applyFit() {
    const QSize page = view_->pageSize(100);
    if (page.isEmpty()) return;
    // The room without scroll bars: a fitted page needs none, so none may narrow the room.
    const QSize room = maximumViewportSize() - QSize(2 * kGap, 2 * kGap);
    const double fit = std::min(static_cast<double>(room.width()) / page.width(),
                                static_cast<double>(room.height()) / page.height());
    applyZoom(static_cast<int>(std::floor(100.0 * fit)));
}

void ReportPreviewControl::onPageAvailable(int pageNumber) {
    availablePages_ = pageNumber;
    view_->showPages(printer_, availablePages_, zoom_);
    emit pageAvailable(pageNumber);
}

}  // namespace zelt::platform
