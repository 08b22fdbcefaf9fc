/*
 * Builds the time-diagram page in millimetres: a header and footer and one detail band. The band
 * holds an info frame split at 60 % of the width, with the patient record on the left and the file
 * and time values on the right, and two equal charts below it. The value labels are left empty
 * under fixed names for the report texts to fill. FitPatientRecord later rewrites the two record
 * memos into rows that fit their box.
 */
#include "mainwindow/TimedReportLayout.h"

#include <cmath>
#include <vector>

#include "common/ui/ReportHeaderLayout.h"
#include "model/PatientRecordRows.h"
#include "platform/ReportPages.h"
#include "platform/ReportTextMetrics.h"

namespace zelt {

namespace {

using namespace platform;

// Positions below are in millimetres from the top of the detail band; the charts start at 2 + 46 +
// 4 = 52.
constexpr double kInfoTop = 2.0;
constexpr double kInfoHeight = 46.0;
constexpr double kChartsTop = kInfoTop + kInfoHeight + 4.0;
constexpr double kChartGap = 4.0;
constexpr double kRowHeight = 5.0;

// The left margin leaves room for binding.
constexpr ReportMargins kMargins{21.5, 15.0, 15.0, 15.0};

// Patient record: the captions, then the 12 fields line by line; the note's four lines start
// beside "Note:". FitPatientRecord fits long fields to the box, so none runs over the file box
// or off the page.
void AddPatientRecord(ReportBand& detail, double right) {
    // Both memos start at 5 mm and are 41 mm high. The caption column is 26 mm wide at x = 3.
    const double top = kInfoTop + 3;
    ReportMemo& captions = detail.add<ReportMemo>("QRMemo1", {3, top, 26, kInfoHeight - 5});
    captions.lines = {"Patient Name:", "ID:",        "Date of Birth:", "Weight:", "Height:",
                      "Sex:",          "Physitian:", "Assistant:",     "Note:"};
    captions.font = ReportFont::Sans(8, true);
    captions.autoStretch = false;
    // The fields run from x = 30 to 2 mm short of the divider.
    ReportMemo& fields = detail.add<ReportMemo>("QRMemo2", {30, top, right - 32, kInfoHeight - 5});
    fields.font = ReportFont::Sans(8);
    fields.autoStretch = false;
    fields.fitWidth = true;
}

// File, duration and zoom: captions on the left, values right-aligned in a fixed-pitch font so
// their decimal points line up, units after them.
void AddFileAndTimes(ReportBand& detail, double left, double width) {
    // With a 180 mm band the divider is at 108 and left = 112. Sub-captions then sit at 132,
    // values from 141 to 167.5 and units at 169.
    const double subCaption = left + 20;
    const double valueRight = width - 12.5;
    const double valueLeft = subCaption + 9;
    const double unitLeft = valueRight + 1.5;
    const ReportFont caption = ReportFont::Sans(9, true);
    const ReportFont subFont = ReportFont::Sans(9);
    const ReportFont value = ReportFont::Fixed(9);

    struct Row {
        double top;
        const char* caption;
        const char* subCaption;
        const char* valueName;
        const char* unit;
    };
    // The date and time rows share the caption "Created -", so the time row leaves it empty. Empty
    // captions, sub-captions and units create no label.
    const Row rows[] = {
        {kInfoTop + 3.5, "Size", "", "QRFileSize", "smpl."},
        {kInfoTop + 10.5, "Created -", "Date", "QRFileDate", ""},
        {kInfoTop + 10.5 + kRowHeight, "", "Time", "QRFileTime", ""},
        {kInfoTop + 24, "Duration", "", "QRDuration", "s"},
        {kInfoTop + 32.5, "Zoom", "from", "QRtmin", "s"},
        {kInfoTop + 32.5 + kRowHeight, "", "to", "QRtmax", "s"},
    };
    // Numbered from 1 by row, so a skipped label leaves a gap in the names: no QRLabelCaption3
    // exists.
    int index = 0;
    for (const Row& row : rows) {
        ++index;
        if (*row.caption)
            AddReportLabel(detail, QString("QRLabelCaption%1").arg(index), {left, row.top, 20, 4.5},
                           caption, TextAlign::Left, row.caption);
        if (*row.subCaption)
            AddReportLabel(detail, QString("QRLabelSub%1").arg(index),
                           {subCaption, row.top, 9, 4.5}, subFont, TextAlign::Left, row.subCaption);
        AddReportLabel(detail, row.valueName, {valueLeft, row.top, valueRight - valueLeft, 4.5},
                       value, TextAlign::Right);
        if (*row.unit)
            AddReportLabel(detail, QString("QRLabelUnit%1").arg(index), {unitLeft, row.top, 9, 4.5},
                           subFont, TextAlign::Left, row.unit);
    }
    // Grey rules at 23 mm and 31.5 mm separate the file rows, the duration and the zoom range.
    AddReportLine(detail, "QRShape4", ShapeKind::HorizontalLine,
                  {left - 1, kInfoTop + 21, width - left - 2, 1}, 0.15, Qt::gray);
    AddReportLine(detail, "QRShape5", ShapeKind::HorizontalLine,
                  {left - 1, kInfoTop + 29.5, width - left - 2, 1}, 0.15, Qt::gray);
}

void AddDetail(ReportLayout& layout) {
    const double width = layout.bandWidthMm();
    const double height = ReportDetailHeight(layout);
    ReportBand& detail = layout.addBand(BandKind::Detail, height);

    ReportShape& frame = detail.add<ReportShape>("QRShape3", {0, kInfoTop, width, kInfoHeight});
    frame.penWidthMm = 0.3;
    // Rounded to a whole millimetre: a 173.5 mm band gives 104.1, so the divider lands at 104.
    const double divider = std::round(width * 0.6);
    AddReportLine(detail, "QRShape6", ShapeKind::VerticalLine,
                  {divider - 0.5, kInfoTop, 1, kInfoHeight});
    AddPatientRecord(detail, divider);
    AddFileAndTimes(detail, divider + 4, width);

    // The charts share what is left below 52 mm, with a 4 mm gap between them and 4 mm below the
    // second. A 200 mm band gives (200 - 52 - 8) / 2 = 70 mm each; the second then starts at 126.
    const double chartHeight = (height - kChartsTop - kChartGap - kChartGap) / 2;
    ReportChart& graph1 = detail.add<ReportChart>("QRChart1", {0, kChartsTop, width, chartHeight});
    graph1.frame = true;
    ReportChart& graph2 = detail.add<ReportChart>(
        "QRChart2", {0, kChartsTop + chartHeight + kChartGap, width, chartHeight});
    graph2.frame = true;
}

std::unique_ptr<ReportLayout> TimedReportLayout(PaperSize paper) {
    auto layout = std::make_unique<ReportLayout>(paper, PaperOrientation::Portrait);
    layout->title = "Time Diagram";
    layout->margins = kMargins;
    layout->headerOnFirstPage = true;
    layout->footerOnLastPage = true;
    AddReportHeader(*layout);
    AddReportFooter(*layout);
    AddDetail(*layout);
    return layout;
}

// The rows `field` takes in the box: one when it fits, printed smaller if need be; else wrapped
// between words, one more than the box holds at most, so a cut shows.
QStringList RowsOf(const QString& field, const ReportMemo& fields, int rowsInBox) {
    // A field that fits the width, if need be in a smaller font, is kept whole on one row.
    // Otherwise it is wrapped into at most rowsInBox + 1 rows. With 8 rows in the box a long note
    // gets up to 9, so it exceeds what it can be given and gets the cut mark.
    const double width = fields.geometry.width();
    if (FitToWidth(field, fields.font, width).text == field) return {field};
    return WrapToWidth(field, fields.font, width, rowsInBox + 1);
}

}  // namespace

void FitPatientRecord(ReportLayout& layout) {
    ReportMemo& captions = layout.memo("QRMemo1");
    ReportMemo& fields = layout.memo("QRMemo2");
    // The epsilon keeps an exact fit from being floored one short: a 41 mm box with 4.1 mm lines
    // gives 10 rows even when the division lands on 9.999….
    const int rowsInBox =
        static_cast<int>(std::floor(fields.geometry.height() / LineHeightMm(fields.font) + 1e-9));
    std::vector<QStringList> wrapped;
    std::vector<PatientFieldNeed> needs;
    for (qsizetype field = 0; field < fields.lines.size(); ++field) {
        const QString& text = fields.lines[field];
        wrapped.push_back(RowsOf(text, fields, rowsInBox));
        // An empty field asks for no rows; the second value tells whether the field has a caption.
        needs.push_back({text.isEmpty() ? 0 : static_cast<int>(wrapped.back().size()),
                         !captions.lines.value(field).isEmpty()});
    }
    // Rows allotted per field, in field order; 0 means the field is not printed.
    const std::vector<int> given = AllotPatientRows(needs, rowsInBox);
    // Only a box too small for every field leaves one out; the last row shown then says so.
    std::size_t lastShown = 0;
    bool leftOut = false;
    for (std::size_t field = 0; field < given.size(); ++field) {
        // lastShown ends on the last field given any row, so the cut mark for left-out fields goes
        // at the bottom of the record.
        if (given[field] > 0) lastShown = field;
        leftOut = leftOut || (given[field] == 0 && needs[field].rows > 0);
    }
    QStringList captionRows, fieldRows;
    for (std::size_t field = 0; field < wrapped.size(); ++field) {
        if (given[field] == 0) continue;
        QStringList rows = wrapped[field].mid(0, given[field]);
        // Marks the last row when the field lost rows, or when it is the last one shown and some
        // non-empty field got none.
        if (given[field] < wrapped[field].size() || (field == lastShown && leftOut))
            rows.last() = MarkedAsCut(rows.last(), fields.font, fields.geometry.width());
        captionRows << captions.lines.value(static_cast<qsizetype>(field));
        // The caption is followed by one blank per extra row so the next caption lines up with its
        // field: a note over three rows gives "Note:", "", "".
        for (qsizetype row = 1; row < rows.size(); ++row) captionRows << QString();
        fieldRows << rows;
    }
    while (!captionRows.isEmpty() && captionRows.last().isEmpty()) captionRows.removeLast();
    captions.lines = captionRows;
    fields.lines = fieldRows;
}

// Same page on A4 paper.
std::unique_ptr<ReportLayout> TTimedQRForm() {
    return TimedReportLayout(PaperSize::A4);
}

// Same page on Letter paper.
std::unique_ptr<ReportLayout> TTimedQRLForm() {
    return TimedReportLayout(PaperSize::Letter);
}

}  // namespace zelt
