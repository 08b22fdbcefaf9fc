/*
 * Holds the small behaviours of the layout data: paper sizes, the three font factories and their
 * conversion to QFont, system-data texts, and the gathering of visible texts without painting.
 * Bands and items are kept through unique_ptr, so references returned by addBand and
 * ReportBand::add stay valid while the layout lives, even as more are added.
 */
#include "platform/ReportLayout.h"

#include <QLocale>

namespace zelt::platform {

QSizeF PaperSizeMm(PaperSize paper, PaperOrientation orientation) {
    const QSizeF upright = paper == PaperSize::A4 ? QSizeF(210.0, 297.0) : QSizeF(215.9, 279.4);
    // Landscape swaps the sides: A4 becomes 297 × 210.
    return orientation == PaperOrientation::Portrait ? upright : upright.transposed();
}

namespace {

ReportFont MakeFont(const char* family, double pointSize, bool bold) {
    ReportFont font;
    font.family = family;
    font.pointSize = pointSize;
    font.bold = bold;
    return font;
}

}  // namespace

ReportFont ReportFont::Sans(double pointSize, bool bold) {
    return MakeFont(kSansFamily, pointSize, bold);
}

ReportFont ReportFont::Narrow(double pointSize, bool bold) {
    return MakeFont(kNarrowFamily, pointSize, bold);
}

ReportFont ReportFont::Fixed(double pointSize, bool bold) {
    return MakeFont(kFixedFamily, pointSize, bold);
}

QFont ReportFont::toQFont() const {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Only the fixed family gets a style hint, so a missing DejaVu Sans Mono falls back to another
    // fixed-pitch font rather than a proportional one.
    if (family == kFixedFamily) font.setStyleHint(QFont::TypeWriter);
    // Hinting would snap glyph advances to whole device pixels, which differ between the
    // preview and the printer; unhinted text has the same proportions on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

ReportItem::ReportItem(QString objectName, const QRectF& geometryMm)
    : geometry(geometryMm), objectName_(std::move(objectName)) {}

QString ReportSysData::text(const ReportContext& context) const {
    // The default QLocale, so dates follow the program's locale at the time of printing.
    const QLocale locale;
    switch (data) {
        case SysDataKind::DateTime:
            return prefix + locale.toString(context.printedAt, QLocale::ShortFormat);
        case SysDataKind::Date:
            return prefix + locale.toString(context.printedAt.date(), QLocale::ShortFormat);
        case SysDataKind::Time:
            return prefix + locale.toString(context.printedAt.time(), QLocale::ShortFormat);
        case SysDataKind::PageNumber:
            return prefix + QString::number(context.pageNumber);
        case SysDataKind::ReportTitle:
            return prefix + context.title;
    }
    // Reached only for a value outside the enumeration; the prefix is then shown alone.
    return prefix;
}

ReportLayout::ReportLayout(PaperSize paper, PaperOrientation orientation)
    : paper_(paper), orientation_(orientation) {}

double ReportLayout::bandWidthMm() const {
    // With the default 15 mm margins, an A4 portrait band is 210 − 30 = 180 mm wide.
    return paperSizeMm().width() - margins.left - margins.right;
}

ReportBand& ReportLayout::addBand(BandKind kind, double heightMm) {
    bands_.push_back(std::make_unique<ReportBand>(kind, heightMm));
    return *bands_.back();
}

QStringList ReportLayout::texts() const {
    QStringList result;
    for (const auto& band : bands_)
        for (const auto& item : band->items()) {
            // Hidden items add nothing, and neither do items that are not labels or memos; a memo
            // adds each of its lines.
            if (!item->visible) continue;
            if (const auto* label = dynamic_cast<const ReportLabel*>(item.get()))
                result << label->text;
            else if (const auto* memo = dynamic_cast<const ReportMemo*>(item.get()))
                result << memo->lines;
        }
    return result;
}

}  // namespace zelt::platform
