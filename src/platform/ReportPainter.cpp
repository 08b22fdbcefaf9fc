/*
 * Paints one page of a paginated report onto whatever device the painter targets. PaintReportPage
 * saves the painter's state, turns on antialiasing and walks the page's slices in order.
 * PagePainter keeps the current slice and, as a visitor, draws each item of that slice's band
 * according to its kind. Every geometry is in band millimetres and passes through toDevice, which
 * adds the left margin, shifts by the slice's place on the page and scales by the device's logical
 * DPI. Text is drawn from a baseline by drawAt, optionally stretched horizontally to a width
 * measured in millimetres.
 */
#include "platform/ReportPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ReportTextMetrics.h"

namespace zelt::platform {

namespace {

constexpr double kMmPerInch = 25.4;

// Restores the painter's state when leaving scope, also when a chart's drawing throws.
class SavedState {
  public:
    explicit SavedState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~SavedState() { painter_.restore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    QPainter& painter_;
};

class PagePainter final : public ReportItemVisitor {
  public:
    // Pixels per millimetre come from the device's logical DPI: at 300 dpi that is 300 / 25.4 ≈
    // 11.81 px per mm, so 10 mm becomes about 118 px.
    PagePainter(QPainter& painter, const ReportLayout& layout, const ReportContext& context)
        : painter_(painter),
          layout_(layout),
          context_(context),
          pxPerMmX_(painter.device()->logicalDpiX() / kMmPerInch),
          pxPerMmY_(painter.device()->logicalDpiY() / kMmPerInch) {}

    // slice_ must be set before any visit, because toDevice and the memo visit both read it.
    void paint(const BandSlice& slice) {
        slice_ = &slice;
        const ReportBand& band = *slice.band;
        // The band's fill covers only this slice's part [from, to), across the full band width.
        if (band.background.isValid())
            painter_.fillRect(
                toDevice(QRectF(0.0, slice.from, layout_.bandWidthMm(), slice.to - slice.from)),
                band.background);
        // Memos are always visited and pick their own lines. Other items are painted only by the
        // slice that holds their top, so an item straddling a cut is printed once.
        for (const auto& item : band.items())
            if (item->visible &&
                (dynamic_cast<const ReportMemo*>(item.get()) || slice.holds(item->geometry.top())))
                item->accept(*this);
    }

    void visit(const ReportLabel& label) override {
        const QRectF rect = toDevice(label.geometry);
        if (label.background.isValid()) painter_.fillRect(rect, label.background);
        if (label.fitWidth)
            drawFitted(label.font, label.align, rect, label.text);
        else
            drawLine(label.font, label.align, rect, label.text);
    }

    // Each line is tested on its own, so a memo split by a page end prints its upper lines on one
    // page and the rest on the next. Lines past PrintedLineCount are never drawn.
    void visit(const ReportMemo& memo) override {
        const double lineHeight = LineHeightMm(memo.font);
        const int count = PrintedLineCount(memo);
        for (int index = 0; index < count; ++index) {
            const double top = MemoLineTopMm(memo, index);
            if (!slice_->holds(top)) continue;
            const QRectF line(memo.geometry.left(), top, memo.geometry.width(), lineHeight);
            if (memo.fitWidth)
                drawFitted(memo.font, memo.align, toDevice(line), memo.lines.at(index));
            else
                drawLine(memo.font, memo.align, toDevice(line), memo.lines.at(index));
        }
    }

    void visit(const ReportShape& shape) override {
        const QRectF rect = toDevice(shape.geometry);
        // The pen is at least one device pixel wide: a 0.05 mm pen at 96 dpi (about 3.78 px per
        // mm) would be 0.19 px, so it is drawn at 1 px.
        const double penWidth = std::max(1.0, shape.penWidthMm * pxPerMmX_);
        QPen pen(shape.penColor, penWidth);
        // Flat caps end lines exactly at their end points instead of half a pen width beyond them.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        const SavedState saved(painter_);
        painter_.setPen(pen);
        painter_.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        // Outlines lie inside the rectangle, so a frame never reaches past its geometry.
        const double inset = penWidth / 2.0;
        switch (shape.shape) {
            case ShapeKind::Rectangle:
                painter_.drawRect(rect.adjusted(inset, inset, -inset, -inset));
                break;
            case ShapeKind::Ellipse:
                painter_.drawEllipse(rect.adjusted(inset, inset, -inset, -inset));
                break;
            // Lines run the full length through the middle of the rectangle, with no inset.
            case ShapeKind::HorizontalLine:
                painter_.drawLine(QPointF(rect.left(), rect.center().y()),
                                  QPointF(rect.right(), rect.center().y()));
                break;
            case ShapeKind::VerticalLine:
                painter_.drawLine(QPointF(rect.center().x(), rect.top()),
                                  QPointF(rect.center().x(), rect.bottom()));
                break;
        }
    }

    void visit(const ReportImage& image) override {
        if (image.image.isNull()) return;
        const QRectF rect = toDevice(image.geometry);
        QRectF target = rect;
        // Without stretch, the image keeps its aspect ratio and is centred: a 200×100 image in a
        // 50×50 box is drawn 50×25, with 12.5 left above and below.
        if (!image.stretch) {
            const QSizeF size = QSizeF(image.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            target = QRectF(QPointF(), size);
            target.moveCenter(rect.center());
        }
        const SavedState saved(painter_);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.drawImage(target, image.image);
    }

    void visit(const ReportChart& chart) override {
        const QRectF rect = toDevice(chart.geometry);
        if (ReportChartContent* content = chart.content()) {
            // The clip limits the chart's drawing to its rectangle, and the saved state restores
            // the clip and any painter state the content changed.
            const SavedState saved(painter_);
            painter_.setClipRect(rect, Qt::IntersectClip);
            content->render(painter_, rect);
        }
        // The frame is drawn after the content so it lies on top; it is 0.25 mm wide, with the
        // same one-pixel floor as shapes.
        if (chart.frame) {
            const SavedState saved(painter_);
            painter_.setPen(QPen(Qt::black, std::max(1.0, 0.25 * pxPerMmX_)));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(rect);
        }
    }

    void visit(const ReportSysData& field) override {
        drawLine(field.font, field.align, toDevice(field.geometry), field.text(context_));
    }

  private:
    // Band millimetres to device pixels on the page.
    QRectF toDevice(const QRectF& inBand) const {
        // Example: with a 15 mm left margin and a slice whose pageTop is 40 and from is 120, an
        // item at band y 130 lands 50 mm below the paper's top, 15 mm plus its own left in from
        // the side.
        const double left = layout_.margins.left + inBand.left();
        const double top = slice_->pageTop + inBand.top() - slice_->from;
        return QRectF(left * pxPerMmX_, top * pxPerMmY_, inBand.width() * pxPerMmX_,
                      inBand.height() * pxPerMmY_);
    }

    // One line of text from the top of `rect`, aligned by its advance width (blanks count, so
    // fixed-pitch columns stay aligned), never clipped.
    void drawLine(const ReportFont& font, TextAlign align, const QRectF& rect,
                  const QString& text) {
        if (text.isEmpty()) return;
        const QFont qfont = font.toQFont();
        // Metrics are taken for the painter's device, so the ascent matches that device's
        // resolution.
        const QFontMetricsF metrics(qfont, painter_.device());
        drawAt(qfont, font.color, align, rect, rect.top() + metrics.ascent(), text);
    }

    // Fitted in millimetres, so every device prints the same size and the same characters; and
    // drawn as wide as on paper, since a screen font's size is rounded to whole pixels and may
    // run a few per cent wider than its box.
    void drawFitted(const ReportFont& font, TextAlign align, const QRectF& rect,
                    const QString& text) {
        if (text.isEmpty()) return;
        // FitToWidth works in millimetres, so the rectangle's pixel width is converted back first.
        const FittedLine fitted = FitToWidth(text, font, rect.width() / pxPerMmX_);
        const double baseline =
            rect.top() + QFontMetricsF(font.toQFont(), painter_.device()).ascent();
        const double paperWidth = TextWidthMm(fitted.text, fitted.font) * pxPerMmX_;
        drawAt(fitted.font, font.color, align, rect, baseline, fitted.text, paperWidth);
    }

    // With `width`, the text is drawn narrowed or widened to it.
    void drawAt(const QFont& qfont, const QColor& color, TextAlign align, const QRectF& rect,
                double baseline, const QString& text, std::optional<double> width = {}) {
        // `own` is the font's advance on this device. When `width` differs from it by more than a
        // millionth, the text is scaled horizontally only: a 100 px advance drawn at width 103 is
        // scaled by 1.03.
        const double own = QFontMetricsF(qfont, painter_.device()).horizontalAdvance(text);
        const double drawn = width.value_or(own);
        double x = rect.left();
        // Any alignment other than Right or Center starts at the left edge, and right or centre
        // placement uses the drawn width, not the natural one.
        if (align == TextAlign::Right) x = rect.right() - drawn;
        if (align == TextAlign::Center) x = rect.center().x() - drawn / 2.0;
        const SavedState saved(painter_);
        painter_.setFont(qfont);
        painter_.setPen(color);
        // Translating to the baseline first makes the scale stretch from the text's start instead
        // of from the page's origin.
        painter_.translate(x, baseline);
        if (own > 0 && std::abs(drawn - own) > 1e-6 * own) painter_.scale(drawn / own, 1.0);
        painter_.drawText(QPointF(0, 0), text);
    }

    QPainter& painter_;
    const ReportLayout& layout_;
    const ReportContext& context_;
    double pxPerMmX_, pxPerMmY_;
    const BandSlice* slice_ = nullptr;
};

}  // namespace

void PaintReportPage(QPainter& painter, const ReportLayout& layout, const ReportPage& page,
                     const ReportContext& context) {
    // The saved state undoes the render hints and anything the painting leaves behind, so the
    // caller gets its painter back as it was.
    const SavedState saved(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter pagePainter(painter, layout, context);
    // Slices paint in list order, so a later slice draws over an earlier one wherever they
    // overlap.
    for (const BandSlice& slice : page.slices) pagePainter.paint(slice);
}

}  // namespace zelt::platform
