// The one settings window: the colours, line widths, gradients and fill patterns of the Custom
// display set, one kind of window per page, and the System page with the results folder, the
// Finometer file extension, the save-on-exit choice and the report paper. Only the page that
// SettingsPage names is shown. The display-set pages are built, filled and stored through the
// one table of model/PreferencePages.h.
//
// A caller sets SettingsPage, fills the page (FillPage, or ShowSystemPage), runs Execute() and
// acts on its result: after OK the page's controls are already stored in the Custom set, which
// the caller applies; the System command reads the System page itself (SystemPage()).
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/PreferencePages.h"
#include "model/SystemPage.h"
#include "model/Variable.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace zelt {

namespace platform {
class NumericEdit;
}

class TDesktopForm : public QDialog {
    Q_OBJECT
  public:
    explicit TDesktopForm(QWidget* parent = nullptr);

    // Prepares the window for the page SettingsPage names (FormCreate) and shows it modally
    // through the dialog seam; returns QDialog::Accepted or Rejected. The preparation runs once
    // per showing, so a folder or colour chosen in a sub-dialog stays until OK or Cancel.
    int Execute();

    // Shows `set`'s slots in the controls of `page`, and stores the controls back into `set`.
    void FillPage(int page, const DisplaySet& set);
    void StorePage(int page, DisplaySet& set) const;

    // The System page's controls: the radio groups show a value outside them as the nearest
    // choice.
    void ShowSystemPage(const SystemPageValues& values);
    SystemPageValues SystemPage() const;

    // The gradient direction last chosen on the Time Diagram page.
    int ChosenGradientDirection() const { return chosenDirection_; }

    // What restyles the time diagrams while the Time Diagram page is open with the Custom set
    // active: it receives the active set with the page's current controls stored into it.
    using TimeDiagramRestyle = std::function<void(const DisplaySet&)>;
    void SetTimeDiagramRestyle(TimeDiagramRestyle restyle) { restyle_ = std::move(restyle); }
    // What resets the upper time diagram's gradient (start, end colour and direction) from the
    // active set when the window is shown with the Custom set active.
    void SetTimeDiagramGradientReset(TimeDiagramRestyle reset) {
        gradientReset_ = std::move(reset);
    }

    // The display-set value a colour swatch holds.
    static int32_t SwatchValue(const QLineEdit& swatch);
    static void SetSwatchValue(QLineEdit& swatch, int32_t value);

    // Activation: the system values, the page shown, OK's state and the caption.
    void FormCreate();
    // Stores the open page (after the System page's own checks) and closes with OK.
    void ButtonOKClick();
    // Stores the controls of page SettingsPage into the active display set.
    void InicializirajCl();
    // The colour dialog on the swatch `swatch`; the Time Diagram page's buttons then restyle
    // the time diagrams whether or not a colour was chosen.
    void ColourButtonClick(QLineEdit& swatch, int page);
    void ComboBox1Change(int index);
    void CheckRGClick();
    void ResultsDirButton1Click();
    void resEditInvalidEntry();

    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, kPreferencePageCount + 1> TabSheet{};  // 1..10
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    // The System page.
    QLineEdit* TXTextEdit = nullptr;
    QLineEdit* ResultsDirEdit = nullptr;
    QPushButton* ResultsDirButton = nullptr;
    QGroupBox* RadioGroup3 = nullptr;  // "Save Settings on Exit"
    QGroupBox* RadioGroup1 = nullptr;  // "Report Format"
    // The AR Spectrum page's resolution, which the AR window fills and reads itself.
    platform::NumericEdit* resEdit = nullptr;

  private:
    void BuildPages();
    void BuildDisplaySetPage(int page);
    QWidget* BuildColourEntry(const PreferenceEntry& entry, QWidget* parent);
    QWidget* BuildListEntry(const PreferenceEntry& entry, QWidget* parent);
    void BuildSystemPage();
    void AddPageExtras(int page, QWidget* parent, QVBoxLayout& column);
    void ConnectTimeDiagramPage();
    void RestyleTimeDiagrams() const;
    bool AcceptSystemPage();
    // Shows `refusal` and gives `edit` the focus; true when there is none.
    bool AcceptEntry(QLineEdit& edit, const std::optional<std::string>& refusal);
    QWidget* Control(const char* name) const;

    QButtonGroup* saveSettingsGroup_ = nullptr;
    QButtonGroup* reportFormatGroup_ = nullptr;
    bool customActive_ = false;
    int chosenDirection_ = 0;
    TimeDiagramRestyle restyle_;
    TimeDiagramRestyle gradientReset_;
};

// The settings window, when DesktopForm is one.
TDesktopForm* SettingsWindow();

}  // namespace zelt
