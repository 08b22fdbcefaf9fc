/*
 * Builds the portrait A4 and Letter report layouts of the FFT and autoregressive windows, with all
 * sizes in millimetres. Both layouts copy the header's file-name label under another name and add
 * a detail band holding two stacked graph blocks. Each block is a title, a framed chart, five
 * ratio labels, and column headings over a right-aligned fixed-pitch memo. The FFT body sizes its
 * charts from the page and adds two note labels below; the autoregressive body uses a fixed 60 mm
 * chart and larger memo type. FitSpectralReportAxisTitles later shrinks the value-axis titles of
 * the chart copies.
 */
#include "spectral/ui/SpectralReportLayouts.h"

#include <cmath>

#include "common/ui/ReportHeaderLayout.h"
#include "platform/Chart.h"
#include "platform/ReportChartCopy.h"
#include "platform/ReportPages.h"
#include "spectral/ArReport.h"
#include "spectral/FftReport.h"

namespace zelt {

namespace {

using namespace platform;

constexpr ReportMargins kMargins{15.0, 15.0, 15.0, 15.0};
constexpr double kNameHeight = 6;
constexpr double kChartHeight = 60;
constexpr double kRatioHeight = 5;
constexpr double kHeadingHeight = 5;
constexpr double kMemoHeight = 26;
constexpr double kNotesHeight = 5;
// What a graph takes besides its chart.
constexpr double kGraphTextHeight =
    kNameHeight + 1 + kRatioHeight + kHeadingHeight + kMemoHeight + 1;
constexpr double kFftMemoPoints = 8;
constexpr int kFftAxisTitlePoints = 8;
constexpr double kArMemoPoints = 10;

// The fixed-pitch font's advance is 0.602 em; a memo field is 13 characters wide.
constexpr double FieldMm(double memoPoints) {
    // Points are converted to millimetres by 25.4 / 72. At 8 points a field is 13 × 0.602 × 8 ×
    // 25.4 / 72 ≈ 22.09 mm; at 10 points it is ≈ 27.61 mm.
    return 13 * 0.602 * memoPoints * 25.4 / 72;
}

struct GraphNames {
    const char* abbreviation;
    const char* name;
    const char* chart;
    const char* ratios[5];
    const char* memo;
    const char* headings[5];
};

// The chart names here are the ones FitSpectralReportAxisTitles looks up.
constexpr GraphNames kGraphs[2] = {
    {"QRLabelA",
     "QRLabel8",
     "QRChart1",
     {"QRLabel23", "QRLabel10", "QRLabel12", "QRLabel13", "QRLabel14"},
     "QRMemo1",
     {"QRLabel30", "QRLabel15", "QRLabel17", "QRLabel19", "QRLabel21"}},
    {"QRLabelB",
     "QRLabel9",
     "QRChart2",
     {"QRLabel16", "QRLabel24", "QRLabel25", "QRLabel18", "QRLabel20"},
     "QRMemo2",
     {"QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"}},
};

// Heading texts by column: index 0 is the range column and indices 1 to 4 are the memo's value
// columns.
constexpr const char* kHeadingTexts[5] = {"Range (Hz)", "max. Freq. (Hz)", "Power", "Power (n.u.)",
                                          "%"};

void AddGraph(ReportBand& detail, const GraphNames& names, double top, double width,
              double chartHeight, double memoPoints) {
    const double fieldMm = FieldMm(memoPoints);
    AddReportLabel(detail, names.abbreviation, {0, top, 14, kNameHeight},
                   ReportFont::Sans(11, true));
    AddReportLabel(detail, names.name, {16, top + 0.6, width - 16, kNameHeight},
                   ReportFont::Sans(10));
    // Going down the block: the name row, the chart, a 1 mm gap, the ratios, the headings and then
    // the memo.
    top += kNameHeight;
    ReportChart& chart = detail.add<ReportChart>(names.chart, {0, top, width, chartHeight});
    chart.frame = true;
    top += chartHeight + 1;
    // The five ratio labels share the full width equally.
    const double ratioWidth = width / 5;
    for (int k = 0; k < 5; ++k)
        AddReportLabel(detail, names.ratios[k], {k * ratioWidth, top, ratioWidth, kRatioHeight},
                       ReportFont::Sans(8.5));
    top += kRatioHeight;
    // The memo's lines are right-aligned, so its columns end at fixed distances from its right
    // edge; each heading ends where its column ends.
    const double memoRight = width - 6;
    for (int k = 4; k >= 1; --k) {
        // At 8 points, column 4 ends at memoRight, column 3 ends 22.09 mm before it, and column 1
        // ends 3 × 22.09 ≈ 66.3 mm before it. Each label is one field wide and right-aligned.
        const double right = memoRight - (4 - k) * fieldMm;
        AddReportLabel(detail, names.headings[k], {right - fieldMm, top, fieldMm, kHeadingHeight},
                       ReportFont::Sans(8, true), TextAlign::Right, kHeadingTexts[k]);
    }
    // The range "0.040 - 0.150" fills the 13 characters left of the peak column, whose heading
    // is wider than its column; this heading starts two characters before the range.
    const double rangeLeft = memoRight - 5 * fieldMm - 2 * fieldMm / 13;
    AddReportLabel(detail, names.headings[0], {rangeLeft, top, fieldMm, kHeadingHeight},
                   ReportFont::Sans(8, true), TextAlign::Left, kHeadingTexts[0]);
    top += kHeadingHeight;
    ReportMemo& memo = detail.add<ReportMemo>(names.memo, {0, top, memoRight, kMemoHeight});
    memo.font = ReportFont::Fixed(memoPoints);
    memo.align = TextAlign::Right;
    // With no stretching the memo stays 26 mm tall, which keeps the second graph's top and the
    // notes where the fixed offsets put them.
    memo.autoStretch = false;
}

// The header's file-name label is QRLabel3 in this layout, where the shared header has QRLabel2.
void AddFileNameLabel(ReportLayout& layout) {
    // The shared label is hidden rather than removed. The new label copies its geometry, font,
    // alignment and fit, so only its name differs.
    ReportLabel& shared = layout.label("QRLabel2");
    shared.visible = false;
    // The first band of the layout is taken as the header.
    ReportBand& header = *layout.bands().front();
    ReportLabel& file = header.add<ReportLabel>("QRLabel3", shared.geometry);
    file.font = shared.font;
    file.align = shared.align;
    file.fitWidth = shared.fitWidth;
}

ReportBand& AddGraphs(ReportLayout& layout, double chartHeight, double memoPoints) {
    AddFileNameLabel(layout);
    const double width = layout.bandWidthMm();
    ReportBand& detail = layout.addBand(BandKind::Detail, ReportDetailHeight(layout));
    AddGraph(detail, kGraphs[0], 1, width, chartHeight, memoPoints);
    // Graph 2 starts one full block below graph 1: 1 + 44 + chartHeight.
    AddGraph(detail, kGraphs[1], 1 + kGraphTextHeight + chartHeight, width, chartHeight,
             memoPoints);
    return detail;
}

void AddFftBody(ReportLayout& layout) {
    // The charts take what the page leaves above the notes: taller on A4 than on Letter.
    const double chartHeight =
        std::floor((ReportDetailHeight(layout) - 1 - kNotesHeight) / 2 - kGraphTextHeight);
    ReportBand& detail = AddGraphs(layout, chartHeight, kFftMemoPoints);
    const double width = layout.bandWidthMm();
    // The notes start right under the second memo and its 1 mm gap.
    const double notesTop = 1 + 2 * (kGraphTextHeight + chartHeight);
    AddReportLabel(detail, "QRNote1", {0, notesTop, 14, kNotesHeight}, ReportFont::Sans(8, true));
    AddReportLabel(detail, "QRNote2", {14, notesTop, width - 14, kNotesHeight},
                   ReportFont::Sans(8));
}

}  // namespace

const ReportLayoutPair& FftReportLayouts() {
    // The pair is built once on first call and shared by every later caller.
    static const ReportLayoutPair pair{kFftReportA4, kFftReportLetter, PaperOrientation::Portrait,
                                       kMargins, AddFftBody};
    return pair;
}

const ReportLayoutPair& ArReportLayouts() {
    static const ReportLayoutPair pair{
        kArReportA4, kArReportLetter, PaperOrientation::Portrait, kMargins,
        [](ReportLayout& layout) { AddGraphs(layout, kChartHeight, kArMemoPoints); }};
    return pair;
}

void FitSpectralReportAxisTitles(ReportLayout& layout) {
    // Charts that are missing, or whose content is not a ReportChartCopy, are left as they are.
    for (const GraphNames& names : kGraphs)
        if (auto* chart = layout.find<ReportChart>(names.chart))
            if (auto* copy = dynamic_cast<ReportChartCopy*>(chart->content()))
                copy->chart().leftAxis().setTitleFontSize(kFftAxisTitlePoints);
}

}  // namespace zelt
