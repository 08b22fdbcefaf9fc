// Output of a chart: into a painter rectangle (reports), an image, a BMP file and the
// clipboard. Every output is drawn by the same routine at the size it asks for; the widget's
// own layout is restored afterwards.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPicture>
#include <QSvgGenerator>
#include <algorithm>
#include <vector>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "platform/AxisTitleFit.h"
#include "platform/Chart.h"
#include "platform/ChartPlot.h"
#include "platform/QtText.h"

namespace zelt::platform {
namespace {

// The size of an output from a chart that has never been shown.
constexpr QSize kFallbackSize(640, 400);

}  // namespace

QSize Chart::outputSize(QSize requested) const {
    if (requested.width() > 0 && requested.height() > 0) return requested;
    if (width() > 0 && height() > 0) return size();
    return kFallbackSize;
}

void Chart::drawInto(QCPPainter& painter, QSize size) const {
    prepare();
    // The cursor and the marker lines belong to the screen only.
    std::vector<QCPAbstractItem*> hidden;
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(cursorVertical_),
                                  static_cast<QCPAbstractItem*>(cursorHorizontal_)}) {
        if (item != nullptr && item->visible()) hidden.push_back(item);
    }
    for (const auto& [id, line] : markers_) {
        if (line->visible()) hidden.push_back(line);
    }
    for (QCPAbstractItem* item : hidden) item->setVisible(false);
    // Laid out at the output size first: drawing lays out once more, but places the ticks
    // from the axis lengths of the layout before.
    const QRect output(QPoint(), size.expandedTo(QSize(1, 1)));
    plot_->setViewport(output);
    plot_->relayout();
    // A title longer than its axis at the output's size is drawn smaller there.
    FitAxisTitles(*plot_, left_->settings(), bottom_->settings());
    plot_->toPainter(&painter, output.width(), output.height());
    for (QCPAbstractItem* item : hidden) item->setVisible(true);
    plot_->setViewport(rect());
    plot_->relayout();
    FitAxisTitles(*plot_, left_->settings(), bottom_->settings());
}

void Chart::render(QPainter& painter, const QRectF& target, QSize logicalSize) const {
    if (target.width() <= 0 || target.height() <= 0) return;
    const QSize size = outputSize(logicalSize.isEmpty() ? target.size().toSize() : logicalSize);
    // Recorded first: the caller's painter is already active on its device, and the chart
    // draws through a painter of its own.
    QPicture picture;
    {
        QCPPainter recorder(&picture);
        recorder.setMode(QCPPainter::pmVectorized);
        // A hairline pen (width 0) is one pixel of whatever device plays the picture, and so
        // is each dot of its dash pattern: a dotted grid that shows as dots on the screen
        // would print as a solid line at a printer's resolution. Drawn one layout pixel wide,
        // every pen scales with the chart, so paper shows what the screen shows.
        recorder.setMode(QCPPainter::pmNonCosmetic);
        // Playing a picture scales it by the device's resolution over the picture's; with a
        // transform recorded first that scaling applies to all of it, and is undone below.
        recorder.setTransform(QTransform());
        drawInto(recorder, size);
    }
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setClipRect(QRect(QPoint(), size), Qt::IntersectClip);
    painter.scale(static_cast<double>(picture.logicalDpiX()) / device->logicalDpiX(),
                  static_cast<double>(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

QImage Chart::toImage(QSize requested) const {
    const QSize size = outputSize(requested);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QCPPainter painter(&image);
        drawInto(painter, size);
    }
    return image;
}

void Chart::saveBmp(const QString& path) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!toImage().convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
        throw EInOutError("Cannot write file \"" + ToStd(path) +
                          "\": the chart could not be encoded as a bitmap.");
    WriteFileAtomic(ToStd(path),
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::unique_ptr<QMimeData> Chart::clipboardData() const {
    const QSize size = outputSize({});
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(), size));
        generator.setTitle(objectName());
        QCPPainter painter(&generator);
        painter.setMode(QCPPainter::pmVectorized);
        drawInto(painter, size);
    }
    const QImage image = toImage(size);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");

    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/svg+xml"), svg.data());
    data->setData(QStringLiteral("image/png"), png.data());
    data->setImageData(image);
    return data;
}

void Chart::copyToClipboard() const {
    QGuiApplication::clipboard()->setMimeData(clipboardData().release());
}

}  // namespace zelt::platform
