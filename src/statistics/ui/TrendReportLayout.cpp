#include "statistics/ui/TrendReportLayout.h"

#include <array>

#include "common/ui/ReportHeaderLayout.h"
#include "platform/ReportPages.h"
#include "statistics/TrendReport.h"

namespace zelt {

namespace {

using namespace platform;

constexpr double kMemoPoints = 8.0;
// DejaVu Sans Mono advances 0.602 em per character.
constexpr double kCharacterMm = 0.602 * kMemoPoints * 25.4 / 72.0;
constexpr double kCaptionHeight = 4.5;

ReportFont MemoFont() {
    return ReportFont::Fixed(kMemoPoints);
}

// The captions over the value columns, each right-aligned on the last character of its field;
// `ends` are those characters' positions in the memo's rows.
void AddColumnCaptions(ReportBand& band, double top, const std::array<int, 6>& ends) {
    const ReportFont font = ReportFont::Sans(kMemoPoints, true);
    const char* names[] = {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel10"};
    const double width = 20;
    for (std::size_t c = 0; c < ends.size(); ++c) {
        const double right = ends[c] * kCharacterMm;
        // "R" and its raised "2" share the fifth column.
        const double shift = c == 4 ? 2.0 : 0.0;
        const char* caption = kTrendReportColumnCaptions[c < 5 ? c : 6];
        AddReportLabel(band, names[c], {right - width - shift, top, width, kCaptionHeight}, font,
                       TextAlign::Right, caption);
    }
    ReportFont small = font;
    small.pointSize = kMemoPoints * 0.7;
    AddReportLabel(band, "QRLabel9", {ends[4] * kCharacterMm - 2.0, top - 1.0, 2.0, 3.5}, small,
                   TextAlign::Left, kTrendReportColumnCaptions[5]);
}

ReportMemo& AddMemo(ReportBand& band, const QString& name, const QRectF& geometry) {
    ReportMemo& memo = band.add<ReportMemo>(name, geometry);
    memo.font = MemoFont();
    return memo;
}

// Below the shared header: both charts, the column captions and the coefficients.
void AddGraphsBody(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    const double height = ReportDetailHeight(layout);
    ReportBand& detail = layout.addBand(BandKind::Detail, height);
    // Seven memo lines under the captions; the charts share the rest.
    const double memoHeight = 7 * LineHeightMm(MemoFont()) + 1;
    const double chartHeight = (height - memoHeight - kCaptionHeight - 6) / 2;
    detail.add<ReportChart>("QRChart1", {0, 1, width, chartHeight});
    detail.add<ReportChart>("QRChart2", {0, 2 + chartHeight, width, chartHeight});
    const double captionTop = 4 + 2 * chartHeight;
    // Rows: 0 and the duration (10 each), then A, B, R·R and SEE (16 each).
    AddColumnCaptions(detail, captionTop, {10, 20, 36, 52, 68, 84});
    AddMemo(detail, "QRMemo2", {0, captionTop + kCaptionHeight, width, memoHeight});
}

// Below the shared header: the column captions, on every page, over the table, which grows
// down the pages.
void AddTableBody(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    ReportBand& headings = layout.addBand(BandKind::ColumnHeader, 2 + kCaptionHeight);
    // Rows: the segment number (3), its start and end (10 each), then the four values (16 each).
    AddColumnCaptions(headings, 2, {13, 23, 39, 55, 71, 87});
    ReportBand& detail = layout.addBand(BandKind::Detail, 20 - headings.height);
    ReportMemo& memo = AddMemo(detail, "QRMemo1", {0, 0, width, 10});
    memo.autoStretch = true;
}

}  // namespace

const ReportLayoutPair& TrendGraphsLayouts() {
    static const ReportLayoutPair pair{
        kTrendReportA4, kTrendReportLetter, PaperOrientation::Portrait, {}, AddGraphsBody};
    return pair;
}

const ReportLayoutPair& TrendTableLayouts() {
    static const ReportLayoutPair pair{
        kTrendTableReportA4, kTrendTableReportLetter, PaperOrientation::Portrait, {}, AddTableBody};
    return pair;
}

}  // namespace zelt
