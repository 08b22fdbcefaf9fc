// A paint device of any resolution that keeps the texts drawn on it instead of pixels: what a
// report prints in which size and where, as the preview at some zoom or a printer would get it.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTextItem>
#include <vector>

#include "platform/ReportPrinter.h"

namespace zelt::testing {

// The defaulted equality compares all three fields exactly, so whole lists of texts can be
// compared at once.
struct DrawnText {
    QString text;
    // Taken from the item's font; Qt reports -1 here when that font's size was set in pixels.
    double points = 0;
    QPointF mm;  // the start of its baseline on the paper

    bool operator==(const DrawnText&) const = default;
};

// Keeps only text and ignores every other kind of drawing. Because it claims all features,
// QPainter hands it text items in logical coordinates together with its transform, and
// drawTextItem applies that transform itself.
class TextRecordingEngine final : public QPaintEngine {
  public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // The baseline is mapped to device pixels and then to millimetres by the device resolution: at
    // 300 dpi, pixel 300 becomes 25.4 mm. Only the X resolution is used, which on TextRecorder is
    // the same as Y.
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
        const QPointF device = painter()->transform().map(baseline);
        const double mmPerPixel = 25.4 / painter()->device()->logicalDpiX();
        texts.push_back({item.text(), item.font().pointSizeF(), device * mmPerPixel});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;
};

class TextRecorder final : public QPaintDevice {
  public:
    TextRecorder(QSizeF paperMm, int dpi) : paperMm_(paperMm), dpi_(dpi) {}
    // Returns the mutable member, which keeps the const signature QPaintDevice requires.
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& texts() const { return engine_.texts; }

  protected:
    // Pixel sizes are millimetres × dpi / 25.4, truncated: 210 mm at 96 dpi gives 793.7, which
    // becomes 793. Millimetre sizes are truncated to whole millimetres.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return static_cast<int>(paperMm_.width() * dpi_ / 25.4);
            case PdmHeight:
                return static_cast<int>(paperMm_.height() * dpi_ / 25.4);
            case PdmWidthMM:
                return static_cast<int>(paperMm_.width());
            case PdmHeightMM:
                return static_cast<int>(paperMm_.height());
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return dpi_;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

  private:
    QSizeF paperMm_;
    int dpi_;
    // Mutable because paintEngine() is const but must hand out a writable engine.
    mutable TextRecordingEngine engine_;
};

// The texts of the report's first page printed at `dpi`.
inline std::vector<DrawnText> TextsOfFirstPage(const platform::ReportLayout& layout, int dpi) {
    platform::ReportPrinter printer(layout);
    // prepare runs before paintPage, so page 0 exists to be painted.
    printer.prepare();
    TextRecorder device(layout.paperSizeMm(), dpi);
    {
        QPainter painter(&device);
        printer.paintPage(painter, 0);
    }
    return device.texts();
}

}  // namespace zelt::testing
