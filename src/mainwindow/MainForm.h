// The main frame window: the tool bar, the two time diagrams with the parameter buttons on the
// left and the read-outs on the right, the intro panel, the main menu, and the MDI area in
// which the analysis windows open.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>

#include "common/ui/MainWindowCommands.h"
#include "mainwindow/AnalysisLaunch.h"
#include "model/DiagramReadouts.h"
#include "model/SettingsStore.h"

class QAbstractButton;
class QAction;
class QCloseEvent;
class QMdiArea;
class QMenu;

namespace zelt {

namespace platform {
class Chart;
class ChartSeries;
class PanelScrollArea;
}  // namespace platform

struct FinometerPreview;
class TSpeedBar;
class TParameterPanel;
class TReadoutPanel;
class TIntroPanel;

class TMainForm : public QMainWindow, public MainWindowCommands {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Start-up: every step of the creation handler; the last one keeps the file named on the
    // command line for LoadCommandLineFile. An exception stops the steps and is shown; the
    // window keeps the state reached (and loads no file). Settings that cannot be read are
    // reported and abandon the start.
    void FormCreate(const QStringList& arguments);
    // Loads the file kept by FormCreate, once the dialogs exist: its import preview may come
    // before the main window shows. An exception is shown in the error box.
    void LoadCommandLineFile();
    // The settings could not be read: the program should end without showing the window.
    bool StartAbandoned() const { return startAbandoned_; }
    // Sets ShortName and ProductTitle and returns the version to show.
    std::string Verzija();
    // Shutdown, run once when the window closes: the settings by "savesett.", then the
    // recent-files list and the window placement to the registry.
    void FormClose();

    // The INI object on "ZELTSystem.cfg"; keys written here reach the file when the exit saves.
    IniFile& SystemIni() { return settings_.SystemIni(); }
    const std::string& SystemIniPath() const { return settings_.SystemIniPath(); }

    QMdiArea* mdiArea() const override { return mdiArea_; }
    int Width() const override { return width(); }
    bool MainWindowClosed() const override { return closed_; }
    const platform::Chart* LogoChart() const override { return Chart3; }
    // A main-menu item or a tool-bar button by its objectName; nullptr when there is none.
    QAction* MenuItem(const char* name) const;
    QAbstractButton* ToolButton(const char* name) const;

    // The time diagrams: Chart1 (upper, Channel1) with the line Series1 and the segment bars
    // Series5; Chart4 (lower, Channel2) with FastLineSeries2 and VolumeSeries2; the hidden
    // logo chart Chart3 with LineSeries1, which every report copies.
    platform::Chart* Chart1 = nullptr;
    platform::Chart* Chart4 = nullptr;
    platform::Chart* Chart3 = nullptr;
    platform::ChartSeries* Series1 = nullptr;
    platform::ChartSeries* Series5 = nullptr;
    platform::ChartSeries* FastLineSeries2 = nullptr;
    platform::ChartSeries* VolumeSeries2 = nullptr;
    platform::ChartSeries* LineSeries1 = nullptr;
    TSpeedBar* SpeedBar = nullptr;
    TParameterPanel* Panel8 = nullptr;
    TReadoutPanel* Panel5 = nullptr;
    TIntroPanel* Uvod = nullptr;

    // The time-segment bars are shown (mirrors common slot 0).
    uint8_t SegmentsShown = 0;
    // The grids of both diagrams are shown (mirrors common slot 84).
    uint8_t GridShown = 0;
    // A cross cursor may be drawn: set by the first mouse move after a redraw.
    uint8_t CursorArmed = 0;
    // The marker values since the last redraw.
    MarkerReadout Readout;

  public slots:
    void FileOpen() override;
    // Loads DataFileName in the chosen input format, without validation.
    void FileNalozi();
    // Loads `path` in `format` and shows it. The model changes only when the whole load
    // succeeded; returns whether it did.
    bool FileNalozi(const std::string& path, int format);
    // The same with the header offset given, as when the loaded recording is read again.
    bool FileNalozi(const std::string& path, int format, int32_t finometerOffset);
    // A file opened without the open dialog: it loads in the format whose check accepts it
    // (Finometer first); when neither does, the message of `format` refuses it and the loaded
    // recording stays. A Finometer file whose header count (as the import preview counts it)
    // is not `finometerOffset` first shows the preview: Continue keeps the offset typed there
    // and loads with it, Cancel loads nothing. Returns whether it loaded.
    bool LoadCheckedFile(const std::string& path, int format, int32_t finometerOffset);
    void FileSaveAs();
    void FileExit() override;

    // The analysis launchers and the return to the time diagrams.
    void Statistics1Click() override;
    void EBars1Click() override;
    void Trend1Click() override;
    void Histogram1Click() override;
    void sbScatClick() override;
    void ARClick() override;
    void FFT1Click() override;
    void Timedomainplot1Click() override;

    // Lays the window out (also on every resize).
    void Velikost();
    // Applies the active display set and the common set, then Gumbi.
    void Opcija();
    // The looks of the time diagrams and their read-out swatches from `set`: the active set,
    // or the settings window's Time Diagram page while it is open.
    void ApplyTimeDiagramLook(const DisplaySet& set);
    // Chart1's gradient from the set: start colour, end (panel) colour and direction.
    void ResetChart1Gradient(const DisplaySet& set);
    // Marks the parameters in view on the buttons and menus, redraws, keeps the zoom.
    void Gumbi();
    // Captions, hints and enabled states of the parameter buttons for the loaded format.
    void ImeGumbov();
    // Fills both diagrams from the resampled series and shows the whole record.
    void FileNarisi();
    // Axis ranges and titles of both diagrams.
    void XYskala();
    // The time-segment bars.
    void NarisiSegmente();
    void NarisiLogo();
    void NapisiUvod();
    // Checks the default-format item of the format chosen for opening files.
    void VrstaVhoda();
    void NerediVidneUkaze();

    // Shows `slot` in the upper (graph 1) or lower (graph 2) diagram.
    void ParameterClick(int graph, int slot);
    void Seconds1Click();
    void HMS1Click();
    void CheckYAutoClick();
    void w0Click();
    void w1Click();

    void Zoom1Click();
    void Unzoom1Click();
    void sbEdZoomClick();
    void OhraniZoom();
    // Redraws both diagrams and publishes the selected range (Series1AfterDrawValues); every
    // command that changes what the diagrams show ends with it.
    void RepaintTimeDiagrams();
    void Series1AfterDrawValues();

    // Menu and tool-bar commands.
    void TimeSegments1Click();
    void Yscale1Click();
    void sbPatientClick();
    // The System page of the settings window; OK stores it in the model and the INI object.
    void System1Click();
    // The Time Diagram page of the settings window; OK applies the Custom set.
    void Preferences1Click();
    void Standard1Click();
    void Presentation2Click();
    void Custom2Click();
    void ShowTimeSegments1Click();
    void Grid1Click();
    // Loads `fileName` from the recent-files list; a file that no longer opens changes nothing.
    void HistoryListClick(const std::string& fileName);
    void HelpContents1Click();
    void About2Click();
    void SaveAsBMP1Click();
    void CopytoClipboard1Click();
    void ChartEditor2Click();
    void ChartEditor4Click();
    void sbExecKVXClick();
    void SbPrintClick();
    void sbPreviewClick();
    void PrintPreview1Click();
    void FilePrintSetup();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CloseOtherWindows();
    AnalysisLaunchHost AnalysisHost();
    void Launch(Launcher kind);
    void ConnectLaunchers();
    void CreationSteps(const QStringList& arguments);
    void ReadProgramFolder();
    void TellUnreadableRegistry();
    void ReadSettings();
    void CaptionFormatItems();
    void SaveSettingsOnClose();

    // Creation steps that act on the window's components.
    void DisarmYAutoScaleBox();
    void RegisterReportPreview();
    void ShowPatientButton();
    void HideKVXButton();
    void ActivateTimeSeries();
    void ClearMarkerReadout();
    void ShowIntroPanel();
    void PlaceLaunchers();
    void TitleTimeAxes();
    void CaptionShowMenus();

    // Building the window.
    void BuildComponents();
    void BuildCharts();
    platform::Chart* BuildTimeDiagram(const char* name);
    void BuildMenus();
    void BindCommands();
    void FillRecentFilesMenu();
    void SelectDisplaySetClick(int set);

    // Loading. The validators of the two formats: true when the file chosen in FileOpen is
    // accepted; a refusal has been reported (or the header dialog was cancelled).
    bool NaloziOUT();
    bool NaloziNIC();
    // The import preview of the Finometer file `path`; on Continue the offset typed there is
    // in force and kept in the settings. False when it was cancelled.
    bool ShowFinometerPreview(const std::string& path, const FinometerPreview& preview);
    void ShowLoadedRecording();
    void ShowFormatControls();
    void ReadPatientRecord();
    void SelectTimeAxis(bool hms);

    // Display.
    void ApplyChartLooks(platform::Chart& chart, const DisplaySet& set);
    void MarkParameterButtons();
    void ApplyTimeAxisFormat();
    void ShowParameterLabels();
    void WriteViewTimes();
    void SetBottomAxes();
    void AlignDiagrams();
    // The width of the read-out panel's area in a page `height` pixels high.
    int ReadoutWidth(int height) const;
    // Places the read-out panel's area at the right of a page of `width` x `height` pixels;
    // returns its width.
    int PlaceReadouts(int width, int height);

    // Markers and cursor.
    void Chart1MouseDown(Qt::MouseButton button, QPoint position);
    void Chart1MouseMove(QPoint position);
    void DrawTimeCross(int x);
    void EraseTimeCross();
    void CursorLeft();
    void ResetReadouts();
    void ZoomChartsTo(double from, double to);

    QMdiArea* mdiArea_ = nullptr;
    QWidget* diagramPage_ = nullptr;
    platform::PanelScrollArea* readoutArea_ = nullptr;  // holds Panel5
    std::string pendingPath_;                           // the file being validated by FileOpen
    QStringList commandLine_;  // the arguments naming the file to load at start
    SettingsStore settings_;
    bool yAutoBoxArmed_ = false;
    bool closed_ = false;
    bool startAbandoned_ = false;
};

// Creates the main window, installs it as the analysis windows' command target
// (MainCommandsTarget), runs its creation handler with the command-line arguments, creates
// the shared dialogs and last loads the file named on the command line.
std::unique_ptr<TMainForm> CreateMainForm(const QStringList& arguments);

}  // namespace zelt
