/*
 * The settings dialog's behaviour once its pages exist: the constructor builds the pages, wires
 * the Time Diagram page and the footer, and Execute runs FormCreate before every modal showing.
 * Display-set pages move values between controls and a DisplaySet slot by slot through the
 * preference table (FillPage, StorePage), while the System page has its own pair. OK checks the
 * System or AR Spectrum page, makes the Custom set active and stores the open page into the active
 * set. State is shared with the global Var (SettingsPage, ActiveDisplaySet, ResultsDir and more)
 * and with customActive_, which FormCreate sets and the live restyling reads.
 */
#include "common/ui/DesktopForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>
#include <string_view>

#include "common/NumberText.h"
#include "common/ui/SharedDialogs.h"
#include "model/DisplayChoices.h"
#include "platform/Colors.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"

namespace zelt {

namespace {

// The swatch's display-set code is kept as a dynamic property, so SwatchValue returns the stored
// code and never reads the palette colour back.
constexpr const char* kSwatchValueProperty = "displaySetValue";
// The ActiveDisplaySet value that FormCreate and ButtonOKClick treat as the Custom set;
// SettingsCaption shows "Custom Settings" for it.
constexpr int kCustomSet = 3;

// The System page wins over the display set. A value outside 1..3, such as 0, falls to "Custom
// Preferences".
QString SettingsCaption() {
    if (Var.SettingsPage == kSystemPage) return "System Settings";
    switch (Var.ActiveDisplaySet) {
        case 1:
            return "Standard Settings";
        case 2:
            return "Presentation Settings";
        case 3:
            return "Custom Settings";
        default:
            return "Custom Preferences";
    }
}

// The display-set slot a control of the table stores into.
std::size_t SlotOf(const char* control) {
    // Linear search that returns the first entry whose control name matches. A name missing from
    // the table throws logic_error instead of returning a slot.
    for (const PreferenceEntry& entry : PreferenceEntries())
        if (std::string_view(entry.control) == control) return static_cast<std::size_t>(entry.slot);
    throw std::logic_error(std::string("no preference control ") + control);
}

// Button ids are the 0-based positions that AddRadio gives, so the chosen index checks that
// button; when no button has that id, nothing is checked.
void SelectRadio(QButtonGroup& group, int32_t value) {
    if (QAbstractButton* button =
            group.button(NearestChoice(value, static_cast<int>(group.buttons().size()))))
        button->setChecked(true);
}

}  // namespace

// The pages must be built before ConnectTimeDiagramPage and the CheckRG lookup, because both find
// their controls by object name.
TDesktopForm::TDesktopForm(QWidget* parent) : QDialog(parent) {
    setObjectName("DesktopForm");
    setWindowTitle("Custom Preferences");
    setModal(true);
    BuildPages();
    ConnectTimeDiagramPage();
    // CheckRG is looked up by name and connected only when a page built it.
    if (auto* rectGradient = findChild<QCheckBox*>("CheckRG"))
        connect(rectGradient, &QCheckBox::toggled, this,
                platform::Guarded(this, &TDesktopForm::CheckRGClick));

    const platform::DialogButtons foot =
        platform::AddDialogButtons(*this, {}, {"&OK", "ButtonOK", "ButtonCancel"});
    ButtonOK = foot.confirm;
    ButtonCancel = foot.cancel;
    // The footer is built with "&OK" only, so Cancel's caption is set here.
    ButtonCancel->setText("&Cancel");
    connect(ButtonOK, &QPushButton::clicked, this,
            platform::Guarded(this, &TDesktopForm::ButtonOKClick));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(foot.row);
}

// FormCreate runs on each call, so the page shown, OK's state and the caption follow the current
// Var before exec.
int TDesktopForm::Execute() {
    FormCreate();
    return platform::Dialogs().exec(*this);
}

// A recursive search by object name that gives nullptr for an unknown name; callers cast and
// dereference the result without checking.
QWidget* TDesktopForm::Control(const char* name) const {
    return findChild<QWidget*>(name);
}

int32_t TDesktopForm::SwatchValue(const QLineEdit& swatch) {
    // toInt gives 0 for a swatch whose property was never set.
    return swatch.property(kSwatchValueProperty).toInt();
}

// The swatch keeps the value itself, so a system colour stays a system colour.
void TDesktopForm::SetSwatchValue(QLineEdit& swatch, int32_t value) {
    swatch.setProperty(kSwatchValueProperty, value);
    QPalette palette = swatch.palette();
    // All three colour groups get the colour, so the swatch shows it whether the window is active,
    // inactive or disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, platform::ColorFromDisplaySet(value));
    swatch.setPalette(palette);
}

void TDesktopForm::FillPage(int page, const DisplaySet& set) {
    for (const PreferenceEntry& entry : PreferencePage(page)) {
        // Each entry's slot indexes the set, so a page touches only its own slots.
        const int32_t value = set[static_cast<std::size_t>(entry.slot)];
        QWidget* control = Control(entry.control);
        switch (entry.kind) {
            case PreferenceKind::Colour:
                SetSwatchValue(*qobject_cast<QLineEdit*>(control), value);
                break;
            case PreferenceKind::Check:
                // Only the value 1 checks the box; 0 and any other value leave it unchecked.
                qobject_cast<QCheckBox*>(control)->setChecked(value == 1);
                break;
            case PreferenceKind::Direction:
            case PreferenceKind::Pattern:
                qobject_cast<QComboBox*>(control)->setCurrentIndex(value);
                break;
        }
    }
}

void TDesktopForm::StorePage(int page, DisplaySet& set) const {
    for (const PreferenceEntry& entry : PreferencePage(page)) {
        int32_t& value = set[static_cast<std::size_t>(entry.slot)];
        QWidget* control = Control(entry.control);
        switch (entry.kind) {
            case PreferenceKind::Colour:
                value = SwatchValue(*qobject_cast<QLineEdit*>(control));
                break;
            case PreferenceKind::Check:
                // A check box always stores 1 or 0, so a value such as 2 read in by FillPage comes
                // back as 0.
                value = qobject_cast<QCheckBox*>(control)->isChecked() ? 1 : 0;
                break;
            case PreferenceKind::Direction:
            case PreferenceKind::Pattern:
                // currentIndex is -1 when the list has no current item, and that is stored as it
                // is.
                value = qobject_cast<QComboBox*>(control)->currentIndex();
                break;
        }
    }
}

void TDesktopForm::ShowSystemPage(const SystemPageValues& values) {
    ResultsDirEdit->setText(platform::ToQ(values.resultsDir));
    TXTextEdit->setText(platform::ToQ(values.finometerExt));
    SelectRadio(*saveSettingsGroup_, values.saveSettings);
    // The report format goes through ReportFormatChoice before it becomes a radio index.
    SelectRadio(*reportFormatGroup_, ReportFormatChoice(values.reportFormat));
}

SystemPageValues TDesktopForm::SystemPage() const {
    SystemPageValues values;
    values.resultsDir = platform::ToStd(ResultsDirEdit->text());
    values.finometerExt = platform::ToStd(TXTextEdit->text());
    // checkedId is the button's position, or -1 when no button in the group is checked.
    values.saveSettings = saveSettingsGroup_->checkedId();
    values.reportFormat = reportFormatGroup_->checkedId();
    return values;
}

void TDesktopForm::FormCreate() {
    ResultsDirEdit->setText(platform::ToQ(Var.ResultsDir));
    TXTextEdit->setText(platform::ToQ(Var.FinometerExt));
    SelectRadio(*saveSettingsGroup_, Var.SaveSettings);
    // Tab indexes are 0-based while page numbers start at 1, hence the - 1 here and below.
    PageControl1->setTabText(kTimeDiagramPage - 1, "Tachogram");
    for (int page = 1; page <= kPreferencePageCount; ++page)
        PageControl1->setTabVisible(page - 1, page == Var.SettingsPage);
    if (Var.SettingsPage >= 1 && Var.SettingsPage <= kPreferencePageCount)
        PageControl1->setCurrentIndex(Var.SettingsPage - 1);
    // Cached for RestyleTimeDiagrams: until FormCreate has run with the Custom set active, live
    // restyling does nothing.
    customActive_ = Var.ActiveDisplaySet == kCustomSet;
    // With another display set active, a display-set page can be viewed but not confirmed; the
    // System page can always be confirmed.
    ButtonOK->setEnabled(customActive_ || Var.SettingsPage == kSystemPage);
    if (customActive_) {
        // The gradient is reset before the direction list is set from the same set.
        if (gradientReset_) gradientReset_(ActiveSet());
        qobject_cast<QComboBox*>(Control("ComboBox1"))
            ->setCurrentIndex(ActiveSet()[SlotOf("ComboBox1")]);
    }
    setWindowTitle(SettingsCaption());
}

void TDesktopForm::ButtonOKClick() {
    // A refused System entry or an invalid AR resolution returns with the window still open;
    // nothing has been stored yet.
    if (Var.SettingsPage == kSystemPage && !AcceptSystemPage()) return;
    if (Var.SettingsPage == kARSpectrumPage && !resEdit->validate()) return;
    // The Custom set is made active before InicializirajCl stores the page into ActiveSet(); the
    // System page leaves the active set as it is.
    if (Var.SettingsPage != kSystemPage) Var.ActiveDisplaySet = kCustomSet;
    InicializirajCl();
    accept();
}

// An empty extension and a results folder that cannot take the results are refused; the
// values in force stay, and the typed text stays in its edit for correction. An accepted folder
// is kept as the absolute path it names.
bool TDesktopForm::AcceptSystemPage() {
    // The extension is checked first, so only one refusal is shown at a time.
    if (!AcceptEntry(*TXTextEdit, FinometerExtensionRefusal(platform::ToStd(TXTextEdit->text()))))
        return false;
    const std::string folder = ResultsFolderPath(platform::ToStd(ResultsDirEdit->text()));
    // A folder equal to the one in force is accepted without ResultsFolderRefusal being asked.
    if (folder != Var.ResultsDir && !AcceptEntry(*ResultsDirEdit, ResultsFolderRefusal(folder)))
        return false;
    // The resolved path is written back into the edit, where SystemPage() reads it; Var.ResultsDir
    // is not changed here.
    ResultsDirEdit->setText(platform::ToQ(folder));
    return true;
}

bool TDesktopForm::AcceptEntry(QLineEdit& edit, const std::optional<std::string>& refusal) {
    if (!refusal) return true;
    platform::ShowUserError(this, platform::ToQ(*refusal));
    edit.setFocus();
    return false;
}

void TDesktopForm::InicializirajCl() {
    StorePage(Var.SettingsPage, ActiveSet());
    // The direction is taken from the list only when the Time Diagram page is the one stored.
    if (Var.SettingsPage == kTimeDiagramPage)
        chosenDirection_ = qobject_cast<QComboBox*>(Control("ComboBox1"))->currentIndex();
}

void TDesktopForm::ColourButtonClick(QLineEdit& swatch, int page) {
    const int32_t value = SwatchValue(swatch);
    const QColor shown = platform::ColorFromDisplaySet(value);
    if (const std::optional<QColor> chosen = platform::Dialogs().chooseColor(this, shown))
        if (*chosen != shown) SetSwatchValue(swatch, platform::DisplaySetFromColor(*chosen));
    if (page == kTimeDiagramPage) RestyleTimeDiagrams();
}

// The Time Diagram page's check boxes and direction list act on the time diagrams as the user
// changes them (not when a caller fills them).
void TDesktopForm::ConnectTimeDiagramPage() {
    for (const PreferenceEntry& entry : PreferencePage(kTimeDiagramPage)) {
        // clicked, unlike toggled, is not emitted by setChecked, so FillPage's filling restyles
        // nothing.
        if (entry.kind == PreferenceKind::Check)
            connect(qobject_cast<QCheckBox*>(Control(entry.control)), &QCheckBox::clicked, this,
                    platform::Guarded([this] { RestyleTimeDiagrams(); }));
    }
    // activated fires only on the user's choice, not on setCurrentIndex from FillPage or
    // FormCreate.
    connect(qobject_cast<QComboBox*>(Control("ComboBox1")), &QComboBox::activated, this,
            platform::Guarded(this, &TDesktopForm::ComboBox1Change));
}

void TDesktopForm::ComboBox1Change(int index) {
    chosenDirection_ = index;
    RestyleTimeDiagrams();
}

void TDesktopForm::RestyleTimeDiagrams() const {
    if (!customActive_ || !restyle_) return;
    // A copy of the active set, so a preview leaves the set itself unchanged until OK stores it.
    DisplaySet look = ActiveSet();
    StorePage(kTimeDiagramPage, look);
    restyle_(look);
}

void TDesktopForm::CheckRGClick() {
    const bool rectangular = findChild<QCheckBox*>("CheckRG")->isChecked();
    // The page's "Pattern:" label holds its pattern list.
    TabSheet[kHistogramPage]->findChild<QWidget*>("PatternLabel")->setEnabled(!rectangular);
}

void TDesktopForm::ResultsDirButton1Click() {
    // A cancelled folder dialog leaves the typed text as it is.
    if (const std::optional<QString> folder =
            platform::Dialogs().chooseFolder(this, "Results File Path", ResultsDirEdit->text()))
        ResultsDirEdit->setText(*folder);
}

void TDesktopForm::resEditInvalidEntry() {
    platform::ShowUserError(
        this, platform::ToQ("Invalid AR RESOLUTION entry!\r\n(AR RESOLUTION must be in the range "
                            "of " +
                            FixedText(resEdit->MinValue(), 0) + " to " +
                            FixedText(resEdit->MaxValue(), 0) + ")"));
    resEdit->setFocus();
}

TDesktopForm* SettingsWindow() {
    // nullptr when DesktopForm holds nothing or holds something that is not a TDesktopForm.
    return qobject_cast<TDesktopForm*>(DesktopForm.data());
}

}  // namespace zelt
