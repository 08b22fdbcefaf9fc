// What the analysis windows use of the main window: its launchers, the return to the time
// diagrams, Open and Exit, its width, its MDI area and the hidden logo chart that every report
// copies. The main window implements it and installs itself; tests install a stand-in.
#pragma once

class QMdiArea;

namespace zelt {

namespace platform {
class Chart;
}

class MainWindowCommands {
  public:
    virtual ~MainWindowCommands() = default;

    // Back to the time diagrams: display set, diagrams, zoom and layout restored.
    virtual void Timedomainplot1Click() = 0;
    // The launchers; each creates its analysis window (after its own guard).
    virtual void Statistics1Click() = 0;
    virtual void EBars1Click() = 0;
    virtual void Trend1Click() = 0;
    virtual void Histogram1Click() = 0;
    virtual void sbScatClick() = 0;
    virtual void ARClick() = 0;
    virtual void FFT1Click() = 0;
    // The open dialog and the load of the chosen recording.
    virtual void FileOpen() = 0;
    // Asks "Do you wish to exit?" and closes the main window on Yes.
    virtual void FileExit() = 0;
    // True once the main window has closed (the program is ending): nothing may touch it or
    // its windows any more.
    virtual bool MainWindowClosed() const = 0;

    virtual int Width() const = 0;
    virtual QMdiArea* mdiArea() const = 0;
    // Chart3; nullptr while there is none.
    virtual const platform::Chart* LogoChart() const = 0;
};

// The main window the analysis windows command; nullptr when none is installed.
MainWindowCommands* MainCommandsTarget();
// Installs `target` (nullptr removes it) and returns the one it replaces.
MainWindowCommands* SetMainCommandsTarget(MainWindowCommands* target);

}  // namespace zelt
