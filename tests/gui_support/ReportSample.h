// A sample report as the windows build theirs: a header with a logo chart and the title, label
// and value memos, a right-aligned fixed-pitch memo of number columns, two charts and a footer
// with the date of printing. Charts are stand-ins that draw lines.
#pragma once

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "common/NumberText.h"
#include "platform/QtText.h"
#include "platform/ReportLayout.h"

namespace zelt::testing {

// Draws a frame and a curve; remembers where and at which resolution it was asked to draw.
class LinesChart final : public platform::ReportChartContent {
  public:
    // Passing fail as true makes render throw before it records anything, so lastTarget and
    // lastDpi keep the values from the last successful draw.
    explicit LinesChart(QColor color = QColor(0, 90, 170), bool fail = false)
        : color_(color), fail_(fail) {}

    // All strokes scale with the target's width: for a target 200 units wide, unit is 0.5, the
    // frame is inset 0.5 on each side with a 0.5 pen, and the curve is drawn with a 1.0 pen.
    void render(QPainter& painter, const QRectF& target) override {
        if (fail_) throw std::runtime_error("The chart could not be drawn.");
        lastTarget = target;
        // The painter's device is whatever the report draws on (a preview or a printer), so a test
        // can read back the resolution each draw really used.
        lastDpi = painter.device()->logicalDpiX();
        const double unit = target.width() / 400.0;
        painter.setPen(QPen(Qt::darkGray, unit));
        painter.drawRect(target.adjusted(unit, unit, -unit, -unit));
        QPolygonF curve;
        // 201 points, x from 0 to 1 in steps of 1/200. y is a damped sine of three periods around
        // 0.5, so it stays between 0.15 and 0.85 and the curve never leaves the target. y counts
        // upward from the bottom, so y = 0.5 at x = 0 lands at mid-height.
        for (int step = 0; step <= 200; ++step) {
            const double x = step / 200.0;
            const double y = 0.5 + 0.35 * std::sin(x * 6 * M_PI) * std::exp(-x);
            curve << QPointF(target.left() + x * target.width(),
                             target.bottom() - y * target.height());
        }
        painter.setPen(QPen(color_, 2 * unit));
        painter.drawPolyline(curve);
    }

    // Stays an empty rectangle until the first successful render.
    QRectF lastTarget;
    // Stays 0 until the first successful render.
    int lastDpi = 0;

  private:
    QColor color_;
    bool fail_;
};

// The band lines of a spectrum report: name, range, then four numbers of 13 characters; the
// total line has only the last three columns.
inline QStringList SampleBandLines() {
    struct Band {
        const char* name;
        double min, max, peak, power, nu, percent;
    };
    // Three rows give three band lines; the percent column alone uses two decimals.
    const Band bands[] = {{"VLF", 0.0033, 0.04, 0.0274, 1523.25, 0.0, 41.62},
                          {" LF", 0.04, 0.15, 0.0977, 1204.5, 62.817, 32.91},
                          {" HF", 0.15, 0.4, 0.2637, 712.875, 37.183, 19.48}};
    QStringList lines;
    // Each line is the name, four blanks and the range (both ends with three decimals and no
    // padding), then four fields of 13 characters each: peak, power, normalised power and percent.
    for (const Band& band : bands)
        lines << platform::ToQ(std::string(band.name) + "    " + FixedText(band.min, 0, 3) + " - " +
                               FixedText(band.max, 0, 3) + FixedText(band.peak, 13, 3) +
                               FixedText(band.power, 13, 3) + FixedText(band.nu, 13, 3) +
                               FixedText(band.percent, 13, 2));
    // The total line has only three columns. The last one is padded by hand to 13 characters and
    // has no decimals. Because the memo is right-aligned, these columns end under the last three
    // columns of the band lines.
    lines << platform::ToQ(FixedText(3659.75, 13, 3) + FixedText(100.0, 13, 3) + "          100");
    return lines;
}

// Nine captions, one for each line of kSamplePatientLines; the two memos pair line for line.
inline const QStringList kSampleLabelLines = {
    "Patient Name:", "ID:",        "Date of Birth:", "Weight:", "Height:",
    "Sex:",          "Physitian:", "Assistant:",     "Note:"};
inline const QStringList kSamplePatientLines = {
    "Jane Sample", "0042-17",   "1961-04-12",
    "64 kg",       "171 cm",    "F",
    "Dr. Example", "R. Helper", "Resting supine, 10 min after tilt"};

// Every horizontal position comes from the band width w, and the band heights come from the paper
// height. Each paper size and orientation therefore gets the same arrangement, fitted to its page.
// Positions are in millimetres from the band's top left corner.
inline std::unique_ptr<platform::ReportLayout> BuildSampleReport(
    platform::PaperSize paper, platform::PaperOrientation orientation) {
    using namespace platform;
    auto layout = std::make_unique<ReportLayout>(paper, orientation);
    layout->title = "Time Diagram";
    layout->margins = {21.5, 15.0, 15.0, 15.0};
    // w is the width inside the margins that every band shares.
    const double w = layout->bandWidthMm();

    // The header is 30 mm tall. From the top: the logo chart (0 to 17), the logo text (18.5 to
    // 23.5), a thin rule at 24.5 and a 1 mm red rule from 26.5.
    ReportBand& header = layout->addBand(BandKind::PageHeader, 30.0);
    header.add<ReportChart>("QRChart3", {0, 0, 28, 17})
        .setContent(std::make_unique<LinesChart>(Qt::darkRed));
    auto& logo = header.add<ReportLabel>("QRLogo", {0, 18.5, 28, 5});
    logo.text = "velmora";
    logo.font = ReportFont::Sans(9, true);
    logo.align = TextAlign::Center;
    // The program and user lines start at 32 mm, which leaves 4 mm after the 28 mm logo column.
    auto& program = header.add<ReportLabel>("QRprogram", {32, 1, w - 32, 5});
    program.text = "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0";
    program.font = ReportFont::Sans(8);
    // This label has no text set.
    header.add<ReportLabel>("QRUser", {32, 6, w - 32, 5});
    auto& title = header.add<ReportLabel>("QRLabel1", {32, 12, (w - 32) / 2, 9});
    title.text = "Time Diagrams";
    title.font = ReportFont::Sans(16, true);
    // The file name is right-aligned over the right half of the band, from w/2 to w.
    auto& file = header.add<ReportLabel>("QRLabel2", {w / 2, 13.5, w / 2, 8});
    file.text = "SAMPLE01.OUT";
    file.font = ReportFont::Sans(12, true);
    file.align = TextAlign::Right;
    header.add<ReportShape>("QRShape1", {0, 24.5, w, 1}).shape = ShapeKind::HorizontalLine;
    auto& red = header.add<ReportShape>("QRShape2", {0, 26.5, w, 1.5});
    red.shape = ShapeKind::HorizontalLine;
    red.penColor = Qt::red;
    red.penWidthMm = 1.0;

    // The footer is 9 mm tall: a rule, then the page number at the left and a right-aligned 80 mm
    // box at the band's right edge.
    ReportBand& footer = layout->addBand(BandKind::PageFooter, 9.0);
    footer.add<ReportShape>("QRShape9", {0, 0, w, 1}).shape = ShapeKind::HorizontalLine;
    auto& page = footer.add<ReportSysData>("QRSysData2", {0, 3, 40, 4});
    page.data = SysDataKind::PageNumber;
    page.prefix = "Page ";
    page.font = ReportFont::Sans(7);
    // Only the font and alignment are set; the data kind keeps its default.
    auto& printed = footer.add<ReportSysData>("QRSysData1", {w - 80, 3, 80, 4});
    printed.font = ReportFont::Sans(7);
    printed.align = TextAlign::Right;

    // The detail band takes exactly the height left between the margins, header and footer. A 297
    // mm page whose top and bottom margins are both 15 mm gives 297 − 15 − 15 − 30 − 9 = 228 mm.
    const double bodyHeight = layout->paperSizeMm().height() - layout->margins.top -
                              layout->margins.bottom - header.height - footer.height;
    ReportBand& detail = layout->addBand(BandKind::Detail, bodyHeight);
    // A frame 50 mm tall, from 2 mm, encloses the label and patient memos, which run from 4 to 50
    // mm.
    detail.add<ReportShape>("QRShape3", {0, 2, w, 50}).penWidthMm = 0.3;
    auto& labels = detail.add<ReportMemo>("QRMemo1", {3, 4, 32, 46});
    labels.lines = kSampleLabelLines;
    labels.font = ReportFont::Sans(9);
    // The patient values start 1 mm after the 32 mm label column and end 2 mm before the band's
    // middle.
    auto& patient = detail.add<ReportMemo>("QRMemo2", {36, 4, w / 2 - 38, 46});
    patient.lines = kSamplePatientLines;
    patient.font = ReportFont::Sans(9);
    // The duration and zoom rows sit 4 mm past the middle, at tops 6, 12 and 18 mm. Each row has a
    // 28 mm caption, a 30 mm right-aligned value and a 6 mm unit, which ends at right + 66.
    const double right = w / 2 + 4;
    const char* captions[] = {"Duration", "Zoom   from", "to"};
    const char* names[] = {"QRDuration", "QRtmin", "QRtmax"};
    const double values[] = {3600.0, 1200.25, 1799.5};
    for (int row = 0; row < 3; ++row) {
        const double top = 6 + row * 6;
        auto& caption =
            detail.add<ReportLabel>(QString("QRCaption%1").arg(row + 1), {right, top, 28, 5});
        caption.text = captions[row];
        caption.font = ReportFont::Sans(9);
        auto& value = detail.add<ReportLabel>(names[row], {right + 28, top, 30, 5});
        // The pattern pads each value to at least ten characters with three decimals, so 3600.0
        // reads "  3600.000" and the fixed-pitch column lines up.
        value.text = platform::ToQ(FormatPattern("%10.3f", values[row]));
        value.font = ReportFont::Fixed(9);
        value.align = TextAlign::Right;
        auto& unit =
            detail.add<ReportLabel>(QString("QRUnit%1").arg(row + 1), {right + 60, top, 6, 5});
        unit.text = "s";
        unit.font = ReportFont::Sans(9);
    }

    const char* heads[] = {"Range (Hz)", "max. Freq. (Hz)", "Power", "Power (n.u.)", "%"};
    // Each heading starts at bandsLeft and is right-aligned, so its right edge falls this many
    // characters in. The steps of 13 match the 13-character number columns, and the last edge, 76,
    // is the memo's right edge, where its right-aligned lines end.
    const double headRights[] = {24, 37, 50, 63, 76};  // characters from the memo's left edge
    // 9 × 0.602 × 25.4 / 72 gives about 1.91 mm per character.
    const double charMm = 9 * 0.602 * 25.4 / 72;       // advance of the 9 pt fixed-pitch font
    // The band memo is 76 characters (about 145 mm) wide and ends at the band's right edge.
    const double bandsLeft = w - 76 * charMm;
    for (int column = 0; column < 5; ++column) {
        auto& head = detail.add<ReportLabel>(QString("QRLabelHead%1").arg(column + 1),
                                             {bandsLeft, 56, headRights[column] * charMm, 5});
        head.text = heads[column];
        head.font = ReportFont::Sans(8);
        head.align = TextAlign::Right;
    }
    auto& bandsMemo = detail.add<ReportMemo>("QRMemo3", {bandsLeft, 62, w - bandsLeft, 18});
    bandsMemo.lines = SampleBandLines();
    bandsMemo.font = ReportFont::Fixed(9);
    bandsMemo.align = TextAlign::Right;

    // The charts fill the detail band from 84 mm down to 2 mm above its bottom.
    const double chartsTop = 84;
    const double room = bodyHeight - chartsTop - 2;
    // In landscape the two charts sit side by side, each (w − 5) / 2 wide. Otherwise they are
    // stacked, each (room − 5) / 2 tall. In both cases the second chart is the first moved by its
    // own size plus the 5 mm gap.
    const bool sideBySide = orientation == PaperOrientation::Landscape;
    const QRectF first = sideBySide ? QRectF(0, chartsTop, (w - 5) / 2, room)
                                    : QRectF(0, chartsTop, w, (room - 5) / 2);
    const QRectF second = sideBySide ? first.translated(first.width() + 5, 0)
                                     : first.translated(0, first.height() + 5);
    auto& chart1 = detail.add<ReportChart>("QRChart1", first);
    chart1.setContent(std::make_unique<LinesChart>());
    chart1.frame = true;
    auto& chart2 = detail.add<ReportChart>("QRChart2", second);
    chart2.setContent(std::make_unique<LinesChart>(QColor(0, 140, 60)));
    chart2.frame = true;
    return layout;
}

}  // namespace zelt::testing
