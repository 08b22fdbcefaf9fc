// The report printer: one prepared run of a report layout. It lays the layout out on pages,
// announces them to a preview as they become ready, and carries the print settings (printer,
// copies, page range) that the printer choice sets.
#pragma once

#include <QDateTime>
#include <QObject>
#include <vector>

#include "platform/PrintTargets.h"
#include "platform/ReportLayout.h"
#include "platform/ReportPages.h"

class QPainter;

namespace zelt::platform {

class ReportPrinter : public QObject {
    Q_OBJECT
  public:
    // The printer starts on the printer chosen in the printer setup, else on the system's default
    // printer (or the PDF file without a printer), one copy, all pages. `layout` must outlive
    // the printer.
    explicit ReportPrinter(const ReportLayout& layout, QObject* parent = nullptr);

    const ReportLayout& layout() const { return layout_; }
    QString title() const { return layout_.title; }

    // Lays the report out on pages, announcing each to whoever listens.
    void prepare();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<ReportPage>& pages() const { return pages_; }
    // Page `index` (0-based) with the paper's top-left corner at the painter's origin.
    void paintPage(QPainter& painter, int index) const;

    const std::vector<PrintTarget>& printers() const { return printers_; }
    // Takes `printers` as the list to choose from (the PDF file alone when empty), staying on the
    // current printer while it is listed, else starting where a print starts (StartingTarget).
    void setPrinters(std::vector<PrintTarget> printers);
    int printerIndex() const { return printerIndex_; }
    // An index outside the list is ignored.
    void setPrinterIndex(int index);
    const PrintTarget& printer() const { return printers_.at(static_cast<size_t>(printerIndex_)); }

    // Asks for copies (kept within 1..99); copies() reads back what the chosen printer takes:
    // 1 when its driver makes no copies of a job.
    void setCopies(int copies);
    int copies() const;
    int requestedCopies() const { return copies_; }

    // 1-based and inclusive; 0 and 0 mean every page.
    void setPageRange(int firstPage, int lastPage);
    int firstPage() const { return firstPage_; }
    int lastPage() const { return lastPage_; }
    // The 0-based indices of the pages the range covers.
    std::vector<int> pagesToPrint() const;

    // The preview showing this report has closed.
    void endPreview();
    bool previewEnded() const { return previewEnded_; }

  signals:
    void pageAvailable(int pageNumber);
    void progressUpdate(int percent);
    void previewFinished();

  private:
    const ReportLayout& layout_;
    std::vector<ReportPage> pages_;
    QDateTime printedAt_;
    std::vector<PrintTarget> printers_;
    int printerIndex_ = 0;
    int copies_ = 1;
    int firstPage_ = 0;
    int lastPage_ = 0;
    bool previewEnded_ = false;
};

}  // namespace zelt::platform
