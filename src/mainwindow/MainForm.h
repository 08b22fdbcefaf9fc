// The main frame window: an MDI frame that holds the time diagrams and the analysis windows.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <string>

#include "model/SettingsStore.h"

class QCloseEvent;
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
    // An exception stops the steps and is shown; the window keeps the state reached.
    void FormCreate(const QStringList& arguments);
    // Sets ShortName and ProductTitle and returns the version to show.
    std::string Verzija();
    // Shutdown, run once when the window closes: the settings by "savesett.", then the
    // recent-files list and the window placement to the registry.
    void FormClose();

    // The INI object on "ZELTSystem.cfg"; keys written here reach the file when the exit saves.
    IniFile& SystemIni() { return settings_.SystemIni(); }
    const std::string& SystemIniPath() const { return settings_.SystemIniPath(); }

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreationSteps(const QStringList& arguments);
    void ReadProgramFolder();
    void ReadSettings();
    void CaptionFormatItems();
    void LoadCommandLineFile(const QStringList& arguments);
    void SaveSettingsOnClose();

    // Steps of the creation handler that act on components of the full main window; each
    // fills in when its components exist.
    void DisarmYAutoScaleBox();
    void Velikost();
    void RegisterReportPreview();
    void ShowPatientButton();
    void HideKVXButton();
    void VrstaVhoda();
    void NarisiLogo();
    void Opcija();
    void ActivateTimeSeries();
    void ClearMarkerReadout();
    void NapisiUvod();
    void ShowIntroPanel();
    void PlaceLaunchers();
    void TitleTimeAxes();
    void CaptionShowMenus();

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
    SettingsStore settings_;
    bool closed_ = false;
};

// The one main window of the program.
extern TMainForm* MainForm;

// Creates the main window, runs its creation handler with the command-line arguments and
// creates the shared dialogs.
std::unique_ptr<TMainForm> CreateMainForm(const QStringList& arguments);

}  // namespace zelt
