// Reads PDF files back with poppler's command-line tools, as a reader of the printed report.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace zelt::testing {

inline QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF; with `layout` the physical layout is kept, so aligned columns stay aligned.
inline QString PdfText(const QString& path, bool layout = false) {
    QStringList arguments;
    if (layout) arguments << "-layout";
    arguments << path << "-";
    return RunTool("pdftotext", arguments);
}

inline QString PdfInfoField(const QString& path, const QString& field) {
    const QString info = RunTool("pdfinfo", {path});
    const QRegularExpression line("^" + QRegularExpression::escape(field) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

inline int PdfPageCount(const QString& path) {
    return PdfInfoField(path, "Pages").toInt();
}

// Page size in points (1/72 inch) of the first page.
inline QSizeF PdfPageSize(const QString& path) {
    const QRegularExpression size(R"(([\d.]+) x ([\d.]+) pts)");
    const auto match = size.match(PdfInfoField(path, "Page size"));
    if (!match.hasMatch()) return {};
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

// A report printed on one paper: the ReportFormat that asks for it, the page it gives in
// points, and the PDF file's name.
struct ReportPaperCase {
    int32_t reportFormat;
    QSizeF points;
    QString file;
};

// A4 (ReportFormat 0) and Letter (1), portrait or landscape, printed to NAME-a4.pdf and
// NAME-letter.pdf.
inline std::vector<ReportPaperCase> BothReportPapers(const QString& name, bool landscape) {
    const QSizeF a4(595.28, 841.89), letter(612, 792);
    return {{0, landscape ? a4.transposed() : a4, name + "-a4.pdf"},
            {1, landscape ? letter.transposed() : letter, name + "-letter.pdf"}};
}

// Whether the PDF holds a single page of the paper's size (to half a point).
inline bool SinglePageOf(const QString& path, QSizeF points) {
    const QSizeF size = PdfPageSize(path);
    return PdfPageCount(path) == 1 && qAbs(size.width() - points.width()) <= 0.5 &&
           qAbs(size.height() - points.height()) <= 0.5;
}

}  // namespace zelt::testing
