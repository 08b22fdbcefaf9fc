// The main frame window: an MDI frame that holds the time diagrams and the analysis windows.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <string>

class QMdiArea;
class QLabel;
class QAction;

namespace zelt {

class TTXTFileDlgForm;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Start-up: every step of the creation handler, then the file named on the command line.
    void FormCreate(const QStringList& arguments);

    QMdiArea* mdiArea() const { return mdiArea_; }

public slots:
    void FileOpen();
    // Loads DataFileName in the chosen input format, without validation.
    void FileNalozi();
    // Loads `path` in `format`; the model changes only when the whole load succeeds.
    void FileNalozi(const std::string& path, int format);
    void FileSaveAs();
    void FileExit();
    void AboutClick();

private:
    bool NaloziOUT();
    bool NaloziNIC();
    void NerediVidneUkaze();
    void ReadPatientRecord();
    void ShowRecordingSummary();
    void BuildMenus();

    QMdiArea* mdiArea_ = nullptr;
    QLabel* summary_ = nullptr;
    QAction* fileSaveAsItem_ = nullptr;
    std::string pendingPath_;  // the file being validated by FileOpen
};

// The one main window of the program.
extern TMainForm* MainForm;

// Creates the main window, runs its creation handler with the command-line arguments and
// creates the shared dialogs.
std::unique_ptr<TMainForm> CreateMainForm(const QStringList& arguments);

}  // namespace zelt
