// Splits a report layout into pages: where each band, or each part of a band that runs over a
// page end, lands on which page. Pure layout arithmetic in millimetres; nothing is painted.
#pragma once

#include <vector>

#include "platform/ReportLayout.h"

namespace zelt::platform {

// The part [from, to) of a band (mm from the band's top, stretching memos included) that is
// printed on a page with `from` at `pageTop` (mm from the paper's top edge). The last part of a
// band also carries whatever lies below its designed height.
struct BandSlice {
    const ReportBand* band = nullptr;
    double pageTop = 0.0;
    double from = 0.0;
    double to = 0.0;
    bool last = true;

    // Whether an item or memo line starting `top` mm below the band's top is printed here.
    bool holds(double top) const;
};

struct ReportPage {
    std::vector<BandSlice> slices;
};

// Distance between two memo lines in the font, in mm.
double LineHeightMm(const ReportFont& font);
// The lines a memo prints: all of a stretching memo, else as many as fit its height.
int PrintedLineCount(const ReportMemo& memo);
// Top of memo line `index` (0-based) in mm from the band's top.
double MemoLineTopMm(const ReportMemo& memo, int index);
// The band's height with its stretching memos grown to their lines.
double StretchedHeightMm(const ReportBand& band);

// Always at least one page.
std::vector<ReportPage> Paginate(const ReportLayout& layout);

}  // namespace zelt::platform
