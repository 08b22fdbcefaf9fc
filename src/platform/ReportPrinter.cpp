/*
 * Implements one prepared run of a report. prepare() paginates the layout, stamps the print time
 * and announces each page. paintPage() gives the report painter one page and its context: the
 * title, print time, page number and page count. The setters keep the printer index, copies and
 * page range within bounds, and pagesToPrint() turns the stored 1-based range into 0-based
 * indices.
 */
#include "platform/ReportPrinter.h"

#include <algorithm>
#include <utility>

#include "common/CopiesPlan.h"
#include "platform/ReportPainter.h"

namespace zelt::platform {

ReportPrinter::ReportPrinter(const ReportLayout& layout, QObject* parent)
    : QObject(parent), layout_(layout), printedAt_(QDateTime::currentDateTime()) {
    setPrinters(CurrentTargets());
}

void ReportPrinter::prepare() {
    printedAt_ = QDateTime::currentDateTime();
    pages_ = Paginate(layout_);
    // With no pages the loop does not run, so the division below never divides by zero.
    const int count = pageCount();
    for (int number = 1; number <= count; ++number) {
        // Progress comes before each page's announcement. For example, 3 pages give 33, 66 and
        // 100.
        emit progressUpdate(100 * number / count);
        emit pageAvailable(number);
    }
}

void ReportPrinter::paintPage(QPainter& painter, int index) const {
    ReportContext context;
    context.title = layout_.title;
    context.printedAt = printedAt_;
    // The painter is told the 1-based number, while `index` and pages_ are 0-based.
    context.pageNumber = index + 1;
    context.pageCount = pageCount();
    PaintReportPage(painter, layout_, pages_.at(static_cast<size_t>(index)), context);
}

void ReportPrinter::setPrinters(std::vector<PrintTarget> printers) {
    // The current name is read before the list is replaced, because printer() indexes the old
    // list.
    const QString current = printers_.empty() ? QString() : printer().name;
    printers_ = std::move(printers);
    // An empty list becomes the PDF target alone, so printer() has an entry to index.
    if (printers_.empty()) printers_.push_back({kPdfTargetName, true});
    const auto kept =
        std::find_if(printers_.begin(), printers_.end(),
                     [&](const PrintTarget& target) { return target.name == current; });
    const int index = kept != printers_.end() ? static_cast<int>(kept - printers_.begin())
                                              : StartingTarget(printers_);
    // A print system that names no default may answer an index outside the list.
    printerIndex_ = index >= 0 && index < static_cast<int>(printers_.size()) ? index : 0;
}

void ReportPrinter::setPrinterIndex(int index) {
    if (index >= 0 && index < static_cast<int>(printers_.size())) printerIndex_ = index;
}

void ReportPrinter::setCopies(int copies) {
    copies_ = std::clamp(copies, kMinCopies, kMaxCopies);
}

int ReportPrinter::copies() const {
    // copies_ is kept as asked, so switching back to a printer whose driver makes copies restores
    // the request.
    return Printers().driverMakesCopies(printer()) ? copies_ : 1;
}

void ReportPrinter::setPageRange(int firstPage, int lastPage) {
    // Negative values become 0, which pagesToPrint() reads as an open end.
    firstPage_ = std::max(0, firstPage);
    lastPage_ = std::max(0, lastPage);
}

std::vector<int> ReportPrinter::pagesToPrint() const {
    const int first = firstPage_ > 0 ? firstPage_ : 1;
    // With 5 pages, range 0..0 gives indices 0..4 and range 2..9 gives 1..4. A first page past the
    // last gives an empty list.
    const int last = lastPage_ > 0 ? std::min(lastPage_, pageCount()) : pageCount();
    std::vector<int> indices;
    for (int number = first; number <= last; ++number) indices.push_back(number - 1);
    return indices;
}

void ReportPrinter::endPreview() {
    // The flag is set before the signal, so PreviewReport skips its wait when the window closed
    // during prepare().
    previewEnded_ = true;
    emit previewFinished();
}

}  // namespace zelt::platform
