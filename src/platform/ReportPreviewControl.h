// The page view of a report preview: the pages of a report printer one below the other, drawn
// by the report painter at the zoom's resolution, in a scroll area.
#pragma once

#include <QPointer>
#include <QScrollArea>

namespace zelt::platform {

class ReportPrinter;
class ReportPageView;

class ReportPreviewControl : public QScrollArea {
    Q_OBJECT
  public:
    explicit ReportPreviewControl(QWidget* parent = nullptr);

    // Shows `printer`'s pages as they become available and passes its page and progress
    // announcements on.
    void setPrinter(ReportPrinter* printer);
    ReportPrinter* printer() const { return printer_; }
    // The pages announced so far.
    int pageCount() const { return availablePages_; }

    // Per cent of the paper's real size on the screen; at least 1.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    // The largest zoom at which a whole page is in view; kept when the control changes size
    // (the window is maximised after it opened), until another zoom is set.
    void zoomToFit();
    bool fitsPage() const { return fitting_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  signals:
    void pageAvailable(int pageNumber);
    void progressUpdate(int percent);

  private:
    void onPageAvailable(int pageNumber);
    void applyZoom(int percent);
    void applyFit();

    QPointer<ReportPrinter> printer_;
    ReportPageView* view_ = nullptr;
    int zoom_ = 100;
    int availablePages_ = 0;
    bool fitting_ = false;
};

}  // namespace zelt::platform
