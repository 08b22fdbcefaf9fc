#include "platform/ReportPages.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "platform/ReportTextMetrics.h"

namespace zelt::platform {

namespace {

constexpr double kEpsilonMm = 1e-6;

const ReportMemo* AsMemo(const ReportItem& item) {
    return dynamic_cast<const ReportMemo*>(&item);
}

// Moves `cut` up to the top of an item or memo line that it would cut through, which may be
// `from` itself when the first one does not fit. Items that started in an earlier part of the
// band are not moved.
double CutAbove(const ReportItem& item, double from, double cut) {
    if (const ReportMemo* memo = AsMemo(item)) {
        const double lineHeight = LineHeightMm(memo->font);
        const int index = static_cast<int>(std::floor((cut - memo->geometry.top()) / lineHeight));
        if (index < 0 || index >= PrintedLineCount(*memo)) return cut;
        const double top = MemoLineTopMm(*memo, index);
        return top >= from - kEpsilonMm && top < cut - kEpsilonMm ? top : cut;
    }
    const QRectF& rect = item.geometry;
    const bool straddles = rect.top() < cut - kEpsilonMm && rect.bottom() > cut + kEpsilonMm;
    return straddles && rect.top() >= from - kEpsilonMm ? rect.top() : cut;
}

// The lowest place at or above `limit` where the band can end a page without cutting a memo
// line or an item in two; `from` when there is none.
double SafeCut(const ReportBand& band, double from, double limit) {
    double cut = limit;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& item : band.items()) {
            if (!item->visible) continue;
            const double above = CutAbove(*item, from, cut);
            if (above < cut) {
                cut = above;
                moved = true;
            }
        }
    }
    return cut > from + kEpsilonMm ? cut : from;
}

double StackHeight(const std::vector<const ReportBand*>& bands) {
    double height = 0.0;
    for (const ReportBand* band : bands) height += StretchedHeightMm(*band);
    return height;
}

class Paginator {
  public:
    explicit Paginator(const ReportLayout& layout) : layout_(layout) {
        for (const auto& band : layout.bands()) {
            switch (band->kind()) {
                case BandKind::PageHeader:
                    headers_.push_back(band.get());
                    break;
                case BandKind::PageFooter:
                    footers_.push_back(band.get());
                    break;
                default:
                    flowing_.push_back(band.get());
                    break;
            }
        }
        bodyBottom_ = layout.paperSizeMm().height() - layout.margins.bottom - StackHeight(footers_);
    }

    std::vector<ReportPage> run() {
        pages_.assign(1, ReportPage{});
        y_ = bodyTop(0);
        for (const ReportBand* band : flowing_) place(*band);
        addHeadersAndFooters();
        return std::move(pages_);
    }

  private:
    bool headerOn(size_t page) const { return page > 0 || layout_.headerOnFirstPage; }
    bool footerOn(size_t page) const {
        return page + 1 < pages_.size() || layout_.footerOnLastPage;
    }
    double bodyTop(size_t page) const {
        return layout_.margins.top + (headerOn(page) ? StackHeight(headers_) : 0.0);
    }
    size_t current() const { return pages_.size() - 1; }
    // Height of the column header repeated at the top of each new page; 0 when there is none.
    double headingHeight() const { return columnHeader_ ? StretchedHeightMm(*columnHeader_) : 0.0; }
    // Where the flowing bands of a page start: below its page header and repeated headings.
    double flowTop(size_t page) const { return bodyTop(page) + headingHeight(); }
    bool atPageTop() const { return y_ <= flowTop(current()) + kEpsilonMm; }

    void newPage() {
        // Headings with nothing under them move to the next page with what they head.
        std::vector<BandSlice>& slices = pages_.back().slices;
        if (columnHeader_ && !slices.empty() && slices.back().band == columnHeader_)
            slices.pop_back();
        pages_.push_back(ReportPage{});
        y_ = bodyTop(current());
        if (columnHeader_) addSlice(*columnHeader_, 0.0, headingHeight(), true);
    }

    void addSlice(const ReportBand& band, double from, double to, bool last) {
        pages_.back().slices.push_back({&band, y_, from, to, last});
        y_ += to - from;
    }

    // A column header starts on a new page when it does not fit whole, and heads each page from
    // there on.
    void placeHeading(const ReportBand& band) {
        columnHeader_ = nullptr;
        const double height = StretchedHeightMm(band);
        if (!atPageTop() && height > bodyBottom_ - y_ + kEpsilonMm) newPage();
        addSlice(band, 0.0, height, true);
        columnHeader_ = &band;
    }

    void place(const ReportBand& band) {
        if (band.kind() == BandKind::ColumnHeader) {
            placeHeading(band);
            return;
        }
        const double height = StretchedHeightMm(band);
        double from = 0.0;
        // Every pass either places a part of the band or starts a new page, and a new page is
        // never left again before something is placed on it: the loop always ends.
        bool onNewPage = false;
        for (;;) {
            const bool atTop = onNewPage || atPageTop();
            const double room = bodyBottom_ - y_;
            const double rest = height - from;
            if (rest <= room + kEpsilonMm || (atTop && room <= kEpsilonMm)) {
                addSlice(band, from, height, true);
                return;
            }
            const double nextPageRoom = bodyBottom_ - flowTop(current() + 1);
            if (!atTop && rest <= nextPageRoom + kEpsilonMm) {
                newPage();
                onNewPage = true;
                continue;
            }
            double cut = SafeCut(band, from, from + room);
            if (cut <= from) {
                if (!atTop) {
                    newPage();
                    onNewPage = true;
                    continue;
                }
                cut = from + room;  // a single line taller than the page: cut it anyway
            }
            addSlice(band, from, cut, false);
            newPage();
            onNewPage = true;
            from = cut;
        }
    }

    void stack(ReportPage& page, const std::vector<const ReportBand*>& bands, double top) {
        for (const ReportBand* band : bands) {
            const double height = StretchedHeightMm(*band);
            page.slices.push_back({band, top, 0.0, height, true});
            top += height;
        }
    }

    void addHeadersAndFooters() {
        for (size_t index = 0; index < pages_.size(); ++index) {
            if (headerOn(index)) stack(pages_[index], headers_, layout_.margins.top);
            if (footerOn(index)) stack(pages_[index], footers_, bodyBottom_);
        }
    }

    const ReportLayout& layout_;
    std::vector<const ReportBand*> headers_, footers_, flowing_;
    double bodyBottom_ = 0.0;
    std::vector<ReportPage> pages_;
    double y_ = 0.0;
    const ReportBand* columnHeader_ = nullptr;
};

}  // namespace

bool BandSlice::holds(double top) const {
    return top >= from - kEpsilonMm && (last || top < to - kEpsilonMm);
}

double LineHeightMm(const ReportFont& font) {
    static QHash<QString, double> cache;
    const QFont qfont = font.toQFont();
    const QString key = qfont.key();
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    const double height = LineSpacingMm(qfont);
    cache.insert(key, height);
    return height;
}

int PrintedLineCount(const ReportMemo& memo) {
    const auto count = static_cast<int>(memo.lines.size());
    if (memo.autoStretch) return count;
    const int fitting =
        static_cast<int>(std::floor(memo.geometry.height() / LineHeightMm(memo.font) + 1e-9));
    return std::min(count, fitting);
}

double MemoLineTopMm(const ReportMemo& memo, int index) {
    return memo.geometry.top() + index * LineHeightMm(memo.font);
}

double StretchedHeightMm(const ReportBand& band) {
    double height = band.height;
    for (const auto& item : band.items()) {
        const ReportMemo* memo = AsMemo(*item);
        if (!memo || !memo->visible || !memo->autoStretch) continue;
        const double linesBottom = MemoLineTopMm(*memo, PrintedLineCount(*memo));
        height = std::max(height, std::max(memo->geometry.bottom(), linesBottom));
    }
    return height;
}

std::vector<ReportPage> Paginate(const ReportLayout& layout) {
    return Paginator(layout).run();
}

}  // namespace zelt::platform
