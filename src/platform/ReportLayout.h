// A report layout as plain data: paper, margins and bands in millimetres, each band holding
// named items (labels, memos, shapes, images, charts, system-data fields). Windows build a
// layout, find its items by objectName and fill them; the report painter draws it and tests
// read every text back without painting.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

class QPainter;

namespace zelt::platform {

enum class PaperSize { A4, Letter };
enum class PaperOrientation { Portrait, Landscape };

// Width x height in mm as the paper lies: A4 210.0 x 297.0, Letter 215.9 x 279.4 upright.
QSizeF PaperSizeMm(PaperSize paper, PaperOrientation orientation);

struct ReportMargins {
    double left = 15.0, top = 15.0, right = 15.0, bottom = 15.0;  // mm
};

// Font families that stand in for the layouts' fonts on every machine (DejaVu ships with the
// program's dependencies): proportional, narrow and fixed-pitch.
inline constexpr const char* kSansFamily = "DejaVu Sans";
inline constexpr const char* kNarrowFamily = "DejaVu Sans Condensed";
inline constexpr const char* kFixedFamily = "DejaVu Sans Mono";

struct ReportFont {
    QString family = kSansFamily;
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;

    static ReportFont Sans(double pointSize, bool bold = false);
    static ReportFont Narrow(double pointSize, bool bold = false);
    // For memos whose number columns must line up.
    static ReportFont Fixed(double pointSize, bool bold = false);
    QFont toQFont() const;
};

enum class TextAlign { Left, Center, Right };

class ReportLabel;
class ReportMemo;
class ReportShape;
class ReportImage;
class ReportChart;
class ReportSysData;

class ReportItemVisitor {
  public:
    virtual ~ReportItemVisitor() = default;
    virtual void visit(const ReportLabel& item) = 0;
    virtual void visit(const ReportMemo& item) = 0;
    virtual void visit(const ReportShape& item) = 0;
    virtual void visit(const ReportImage& item) = 0;
    virtual void visit(const ReportChart& item) = 0;
    virtual void visit(const ReportSysData& item) = 0;
};

// An item's geometry is in mm from the top-left corner of its band; a band starts at the left
// margin.
class ReportItem {
  public:
    ReportItem(QString objectName, const QRectF& geometryMm);
    virtual ~ReportItem() = default;
    ReportItem(const ReportItem&) = delete;
    ReportItem& operator=(const ReportItem&) = delete;

    const QString& objectName() const { return objectName_; }
    virtual void accept(ReportItemVisitor& visitor) const = 0;

    QRectF geometry;
    bool visible = true;

  private:
    QString objectName_;
};

// One line of text. It is drawn from the top of its rectangle and is never cut: a text wider
// than the rectangle runs past the side opposite its alignment.
class ReportLabel : public ReportItem {
  public:
    using ReportItem::ReportItem;
    void accept(ReportItemVisitor& visitor) const override { visitor.visit(*this); }

    QString text;
    ReportFont font;
    TextAlign align = TextAlign::Left;
    QColor background;  // invalid: transparent
    // A text wider than the rectangle is printed in a smaller size on the same baseline (down to
    // half the size, never under 6 pt, then shortened in the middle), so it never runs over its
    // neighbours. Measured on paper (ReportTextMetrics), so every device prints the same.
    bool fitWidth = false;
};

// Lines of text, one line per entry, each aligned on its own; with a fixed-pitch font and right
// alignment the number columns of equally formatted lines line up. A stretching memo grows
// downwards with its lines and may continue on the next pages; otherwise lines below its
// rectangle are left out.
class ReportMemo : public ReportItem {
  public:
    using ReportItem::ReportItem;
    void accept(ReportItemVisitor& visitor) const override { visitor.visit(*this); }

    QStringList lines;
    ReportFont font;
    TextAlign align = TextAlign::Left;
    bool autoStretch = true;
    // Each line wider than the memo is fitted to its width as a fitting label is.
    bool fitWidth = false;
};

enum class ShapeKind { Rectangle, HorizontalLine, VerticalLine, Ellipse };

// Lines run through the middle of their rectangle.
class ReportShape : public ReportItem {
  public:
    using ReportItem::ReportItem;
    void accept(ReportItemVisitor& visitor) const override { visitor.visit(*this); }

    ShapeKind shape = ShapeKind::Rectangle;
    QColor penColor = Qt::black;
    double penWidthMm = 0.25;
    QColor fill;  // invalid: not filled
};

// A picture scaled into its rectangle, keeping its proportions unless stretched.
class ReportImage : public ReportItem {
  public:
    using ReportItem::ReportItem;
    void accept(ReportItemVisitor& visitor) const override { visitor.visit(*this); }

    QImage image;
    bool stretch = false;
};

// What a report chart shows. It draws with vector operations on whatever device the painter
// belongs to, so a printed chart is as sharp as the printer's resolution.
class ReportChartContent {
  public:
    virtual ~ReportChartContent() = default;
    // `target` is in the painter's device coordinates; the painter is clipped to it.
    virtual void render(QPainter& painter, const QRectF& target) = 0;
};

// A chart on the report. The chart layer fills it from a window chart: `CopySeriesToReport`
// (platform chart layer) gives it a content that takes the window chart's settings and a clone
// of each series, named after its source with "copy" appended. The content belongs to this item,
// so the copies go when the layout is freed and their names are free for the next report.
class ReportChart : public ReportItem {
  public:
    using ReportItem::ReportItem;
    void accept(ReportItemVisitor& visitor) const override { visitor.visit(*this); }

    void setContent(std::unique_ptr<ReportChartContent> content) { content_ = std::move(content); }
    ReportChartContent* content() const { return content_.get(); }

    bool frame = false;

  private:
    std::unique_ptr<ReportChartContent> content_;
};

enum class SysDataKind { DateTime, Date, Time, PageNumber, ReportTitle };

// What a system-data field needs to know when it is printed.
struct ReportContext {
    QString title;
    QDateTime printedAt;
    int pageNumber = 1;  // 1-based
    int pageCount = 1;
};

// A text the report fills in when it is printed: the date and time of printing, the page
// number or the report's title, after a fixed prefix.
class ReportSysData : public ReportItem {
  public:
    using ReportItem::ReportItem;
    void accept(ReportItemVisitor& visitor) const override { visitor.visit(*this); }

    QString text(const ReportContext& context) const;

    SysDataKind data = SysDataKind::DateTime;
    QString prefix;
    ReportFont font;
    TextAlign align = TextAlign::Left;
};

// A page header is printed at the top of every page (of the first only when the layout says
// so), a page footer at the bottom of every page (of the last only when the layout says so).
// Title, column header and detail bands follow each other down the pages; a band taller than
// the room left on a page continues on the next one, split between memo lines. A column header
// (the headings of a table) is printed where it stands and again at the top of every page that
// follows, below the page header, so a table running over pages has its headings on each; it
// never stays alone at the bottom of a page.
enum class BandKind { PageHeader, Title, ColumnHeader, Detail, PageFooter };

class ReportBand {
  public:
    ReportBand(BandKind kind, double heightMm) : height(heightMm), kind_(kind) {}
    ReportBand(const ReportBand&) = delete;
    ReportBand& operator=(const ReportBand&) = delete;

    BandKind kind() const { return kind_; }

    template <class Item>
    Item& add(const QString& objectName, const QRectF& geometryMm) {
        auto item = std::make_unique<Item>(objectName, geometryMm);
        Item& added = *item;
        items_.push_back(std::move(item));
        return added;
    }
    const std::vector<std::unique_ptr<ReportItem>>& items() const { return items_; }

    double height;  // mm, as designed; stretching memos may make it taller
    QColor background;

  private:
    BandKind kind_;
    std::vector<std::unique_ptr<ReportItem>> items_;
};

class ReportLayout {
  public:
    ReportLayout(PaperSize paper, PaperOrientation orientation);
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    PaperSize paper() const { return paper_; }
    PaperOrientation orientation() const { return orientation_; }
    QSizeF paperSizeMm() const { return PaperSizeMm(paper_, orientation_); }
    // Width of every band: the paper less the side margins.
    double bandWidthMm() const;

    ReportBand& addBand(BandKind kind, double heightMm);
    const std::vector<std::unique_ptr<ReportBand>>& bands() const { return bands_; }

    // The item named `objectName` of the given kind; nullptr when there is none.
    template <class Item>
    Item* find(const QString& objectName) const {
        for (const auto& band : bands_)
            for (const auto& item : band->items())
                if (item->objectName() == objectName)
                    if (auto* found = dynamic_cast<Item*>(item.get())) return found;
        return nullptr;
    }
    // The same for fillers, which need the item: a missing one is a programming error.
    template <class Item>
    Item& item(const QString& objectName) const {
        if (Item* found = find<Item>(objectName)) return *found;
        throw std::logic_error("The report layout has no item " + objectName.toStdString());
    }
    ReportLabel& label(const QString& objectName) const { return item<ReportLabel>(objectName); }
    ReportMemo& memo(const QString& objectName) const { return item<ReportMemo>(objectName); }
    ReportChart& chart(const QString& objectName) const { return item<ReportChart>(objectName); }
    ReportImage& image(const QString& objectName) const { return item<ReportImage>(objectName); }

    // Every label text and memo line of the visible items, band by band in item order.
    QStringList texts() const;

    QString title;  // the report's title: caption of its preview, name of its print job
    ReportMargins margins;
    bool headerOnFirstPage = true;
    bool footerOnLastPage = true;

  private:
    PaperSize paper_;
    PaperOrientation orientation_;
    std::vector<std::unique_ptr<ReportBand>> bands_;
};

}  // namespace zelt::platform
