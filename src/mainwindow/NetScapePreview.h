// The program's print preview: every report preview opens this window. Pages appear as the
// report printer prepares them, each fitted to the window; the zoom buttons step by 10 per cent
// (never below 10 %), Print opens the printer choice and Close or Escape closes the window.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "platform/ReportPrinting.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace zelt {

namespace platform {
class ReportPreviewControl;
class ReportPrinter;
}  // namespace platform

class TfrmNetScapePreview : public QMainWindow {
    Q_OBJECT
  public:
    TfrmNetScapePreview(QWidget* owner, platform::ReportPrinter& printer);

    QWidget* Panel1 = nullptr;
    QPushButton* btnZoomIn = nullptr;
    QPushButton* btnZoomOut = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnPrint = nullptr;
    platform::ReportPreviewControl* QRPreview1 = nullptr;
    QStatusBar* StatusBar = nullptr;
    QProgressBar* ProgressBar = nullptr;

    static int ZoomedIn(int zoom);
    static int ZoomedOut(int zoom);

  public slots:
    void btnZoomInClick();
    void btnZoomOutClick();
    void btnCloseClick();
    void btnPrintClick();
    void QRPreview1PageAvailable(int pageNum);
    void QRPreview1ProgressUpdate(int progress);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate();
    void FormShow();

    QPointer<platform::ReportPrinter> printer_;
    bool firstPage_ = true;
};

// The preview interface the program registers: both operations open TfrmNetScapePreview.
class TQRMDIPreviewInterface : public platform::ReportPreviewInterface {
  public:
    QWidget* Show(platform::ReportPrinter& printer) override;
    QWidget* ShowModal(platform::ReportPrinter& printer) override;
};

// Makes TfrmNetScapePreview the preview of every report; called once at start-up.
void RegisterNetScapePreview();

}  // namespace zelt
