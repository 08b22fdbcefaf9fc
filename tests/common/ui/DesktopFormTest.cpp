// The settings window on its own: its pages filled from a display set and stored back, the page
// and caption it shows, OK and Cancel, the colour buttons, the live restyle hook of the Time
// Diagram page and the System page's checks.
#include "common/ui/DesktopForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "gui_support/ScriptedDialogs.h"
#include "gui_support/SettingsWindow.h"
#include "model/PreferencePages.h"
#include "platform/Colors.h"
#include "platform/NumericEdit.h"

namespace zelt {
namespace {

using testing::SettingsCancel;
using testing::SettingsOK;

// Fixture around the settings form. Each test starts from reset settings with Custom set 3 active
// and a temporary results folder, drives the window through the scripted dialog seam, and resets
// the settings again at the end.
class SettingsWindow : public ::testing::Test {
  protected:
    SettingsWindow() {
        ResetVariable();
        Var.ActiveDisplaySet = 3;
        Var.ResultsDir = results.path().toStdString();
        Var.FinometerExt = "OUT";
    }
    // The settings are reset on exit as well, because Var outlives the fixture.
    ~SettingsWindow() override { ResetVariable(); }

    // Shows `page` through the seam with `answer`; returns the result.
    int Show(int page, std::function<int(QDialog&)> answer) {
        // The form picks its page from Var.SettingsPage when executed, so the page is set before
        // Execute; each call queues one answer.
        Var.SettingsPage = page;
        dialogs->execAnswers.push_back(std::move(answer));
        return form.Execute();
    }
    template <typename T>
    T* Find(const char* name) const {
        T* control = form.findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // A colour swatch is a line edit whose colour button shares its parent widget; the first push
    // button found there is taken.
    QPushButton* ColourButton(const char* swatch) const {
        return qobject_cast<QPushButton*>(
            Find<QLineEdit>(swatch)->parentWidget()->findChild<QPushButton*>());
    }

    // The temporary folder is declared first, so it exists before the constructor body uses its
    // path and is removed only after the guards are gone.
    QTemporaryDir results;
    testing::ScriptedDialogsGuard dialogs;
    testing::SettingsWindowGuard settings;
    // A reference into the settings guard's form, valid as long as the guard lives.
    TDesktopForm& form = settings.form;
};

// Distinct values for the page's controls: colours (the first a system colour), alternating
// check boxes and list indices that differ from the start value 0 where the list allows.
DisplaySet DistinctValues(int page) {
    // Slots not on the page hold -7, so a store that writes them shows up.
    DisplaySet set;
    set.fill(-7);
    // k counts the page's entries from 1, so each entry gets its own value. For example, the
    // second entry gets 0x020406 if it is a colour and 0 if it is a check.
    int k = 0;
    for (const PreferenceEntry& entry : PreferencePage(page)) {
        int32_t& value = set[static_cast<std::size_t>(entry.slot)];
        ++k;
        switch (entry.kind) {
            case PreferenceKind::Colour:
                // The first colour is a system colour, so system colour codes must survive the
                // fill and the store.
                value = k == 1 ? platform::clBtnFace : 0x010203 * k;
                break;
            case PreferenceKind::Check:
                value = k % 2;
                break;
            case PreferenceKind::Direction:
                // Directions run from 1 to 6 and patterns from 1 to 7, never the start value 0.
                value = 1 + k % 6;
                break;
            case PreferenceKind::Pattern:
                value = 1 + k % 7;
                break;
        }
    }
    return set;
}

TEST_F(SettingsWindow, EveryPageStoresBackTheSlotsItWasFilledFromAndNoOthers) {
    for (int page = 1; page <= kPreferencePageCount; ++page) {
        // Pages without entries are skipped.
        if (PreferencePage(page).empty()) continue;
        SCOPED_TRACE(page);
        const DisplaySet source = DistinctValues(page);
        DisplaySet expected;
        // Unlisted slots keep 12 in both expected and stored, so the comparison fails if StorePage
        // touches any of them.
        expected.fill(12);
        for (const PreferenceEntry& entry : PreferencePage(page))
            expected[static_cast<std::size_t>(entry.slot)] =
                source[static_cast<std::size_t>(entry.slot)];

        DisplaySet stored;
        stored.fill(12);
        form.FillPage(page, source);
        form.StorePage(page, stored);
        EXPECT_EQ(stored, expected);

        // Through OK into the Custom set, whose gradient direction the Time Diagram page
        // shows when it opens.
        Var.DisplaySets[3].fill(12);
        // The Time Diagram page takes slot 45 from the Custom set when it opens. Seeding that slot
        // with the source value keeps the round trip equal.
        Var.DisplaySets[3][45] = source[45];
        form.FillPage(page, source);
        // The resolution must be valid, since OK refuses one outside its range and would leave the
        // Custom set unstored.
        form.resEdit->setValue(0.5);
        ASSERT_EQ(Show(page, SettingsOK()), QDialog::Accepted);
        // Slot 45 is expected from the source even on pages that do not list it, because it was
        // seeded in the Custom set above.
        expected[45] = source[45];
        EXPECT_EQ(Var.DisplaySets[3], expected);
    }
}

// Each case gives a page, the active set and what the window must show. The caption follows the
// set except on System page 4, only the chosen tab is visible, and OK is enabled in Custom set 3
// or on the System page.
TEST_F(SettingsWindow, OnlyThePageOfSettingsPageIsShownAndOkOnlyInTheCustomSet) {
    struct Case {
        int page, set;
        const char* caption;
        const char* tab;
        bool ok;
    };
    for (const Case& c : {Case{1, 3, "Custom Settings", "Tachogram", true},
                          Case{2, 1, "Standard Settings", "Statistics", false},
                          Case{6, 2, "Presentation Settings", "FFT", false},
                          Case{7, 3, "Custom Settings", "Trend", true},
                          Case{4, 1, "System Settings", "System", true},
                          Case{4, 3, "System Settings", "System", true}}) {
        SCOPED_TRACE(c.page);
        Var.ActiveDisplaySet = static_cast<uint8_t>(c.set);
        const DisplaySet before = Var.DisplaySets[static_cast<std::size_t>(c.set)];
        const int result = Show(
            c.page, SettingsOK([&](TDesktopForm& shown) {
                EXPECT_EQ(shown.windowTitle(), c.caption);
                for (int page = 1; page <= kPreferencePageCount; ++page)
                    EXPECT_EQ(shown.PageControl1->isTabVisible(page - 1), page == c.page) << page;
                EXPECT_EQ(shown.PageControl1->currentIndex(), c.page - 1);
                EXPECT_EQ(shown.PageControl1->tabText(c.page - 1), c.tab);
                EXPECT_EQ(shown.ButtonOK->isEnabled(), c.ok);
            }));
        // A disabled OK leaves Cancel the only way out; the System page keeps the set.
        EXPECT_EQ(result, c.ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Var.ActiveDisplaySet, c.set);
        EXPECT_EQ(Var.DisplaySets[static_cast<std::size_t>(c.set)], before);
    }
}

// Controls on page 9 are changed before Cancel, and the Custom set must keep every slot.
TEST_F(SettingsWindow, CancelStoresNothing) {
    const DisplaySet before = Var.DisplaySets[3];
    EXPECT_EQ(Show(9, SettingsCancel([](TDesktopForm& shown) {
                       shown.findChild<QCheckBox*>("CheckBox7")->setChecked(true);
                       shown.findChild<QComboBox*>("CombosGrad1")->setCurrentIndex(4);
                   })),
              QDialog::Rejected);
    EXPECT_EQ(Var.DisplaySets[3], before);
}

// Slot 82 is shown in swatch Edit83. A chooser that is cancelled or returns the colour already
// shown keeps the system colour code. Any other colour is stored with red in the low byte, so
// (0x10, 0x20, 0x90) becomes 0x902010.
TEST_F(SettingsWindow, ColourButtonsKeepASystemColourUnlessAnotherColourIsChosen) {
    const QColor shown = platform::ColorFromDisplaySet(platform::clBtnFace);
    struct Case {
        const char* what;
        std::optional<QColor> answer;
        int32_t stored;
    };
    for (const Case& c : {Case{"cancelled", std::nullopt, platform::clBtnFace},
                          Case{"the same colour", shown, platform::clBtnFace},
                          Case{"red", QColor(255, 0, 0), 0x0000FF},
                          Case{"a blue grey", QColor(0x10, 0x20, 0x90), 0x902010}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from the system colour again, because the previous case's OK stored
        // into the same slot.
        Var.DisplaySets[3][82] = platform::clBtnFace;
        form.FillPage(6, Var.DisplaySets[3]);
        dialogs->colourRequests.clear();
        dialogs->colourAnswers = {c.answer};
        Show(6, SettingsOK([this](TDesktopForm&) { ColourButton("Edit83")->click(); }));
        ASSERT_EQ(dialogs->colourRequests.size(), 1u);
        // The chooser opens on the colour the system code resolves to, not on the code itself.
        EXPECT_EQ(dialogs->colourRequests[0], shown);
        EXPECT_EQ(Var.DisplaySets[3][82], c.stored);
    }
}

// The restyle hook receives the page's look after each live change, one call each and in this
// order: the swatch click, the check box, then the direction list.
TEST_F(SettingsWindow, TheTimeDiagramPageRestylesLiveOnlyInTheCustomSet) {
    std::vector<DisplaySet> looks;
    form.SetTimeDiagramRestyle([&looks](const DisplaySet& look) { looks.push_back(look); });
    Var.DisplaySets[3][1] = 0x00FF00;
    Var.DisplaySets[3][45] = 1;
    // The Presentation set copies the Custom one, so the second half differs only in the active
    // set.
    Var.DisplaySets[2] = Var.DisplaySets[3];
    form.FillPage(1, Var.DisplaySets[3]);

    Show(1, SettingsCancel([this](TDesktopForm& shown) {
             // A cancelled colour dialog still applies the swatch's colour.
             ColourButton("Edit2")->click();
             shown.findChild<QCheckBox*>("CheckBox2")->click();
             auto* direction = shown.findChild<QComboBox*>("ComboBox1");
             direction->setCurrentIndex(4);
             // In Qt, setCurrentIndex alone does not emit activated, so the user's choice is
             // emitted by hand.
             emit direction->activated(4);
         }));
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_EQ(looks[0][1], 0x00FF00);
    // CheckBox2 lands in slot 10 of the look and ComboBox1 in slot 45.
    EXPECT_EQ(looks[1][10], 1);
    EXPECT_EQ(looks[2][45], 4);
    // The form keeps the chosen direction even though Cancel stores nothing.
    EXPECT_EQ(form.ChosenGradientDirection(), 4);
    EXPECT_EQ(Var.DisplaySets[3][45], 1) << "Cancel stores nothing";

    // The Presentation set: the main window stays as it is, the direction is still remembered.
    looks.clear();
    Var.ActiveDisplaySet = 2;
    Show(1, SettingsCancel([this](TDesktopForm& shown) {
             ColourButton("Edit2")->click();
             auto* direction = shown.findChild<QComboBox*>("ComboBox1");
             direction->setCurrentIndex(2);
             emit direction->activated(2);
         }));
    EXPECT_TRUE(looks.empty());
    EXPECT_EQ(form.ChosenGradientDirection(), 2);
}

// Showing page 1 with Custom set 3 active passes the set, with its direction in slot 45, to the
// gradient reset hook once. With set 2 active the hook is not called.
TEST_F(SettingsWindow, ShowingItInTheCustomSetResetsTheUpperDiagramsGradient) {
    std::vector<DisplaySet> resets;
    form.SetTimeDiagramGradientReset([&resets](const DisplaySet& set) { resets.push_back(set); });
    Var.DisplaySets[3][45] = 5;
    Show(1, SettingsCancel([](TDesktopForm&) {}));
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0][45], 5);

    resets.clear();
    Var.ActiveDisplaySet = 2;
    Show(1, SettingsCancel([](TDesktopForm&) {}));
    EXPECT_TRUE(resets.empty());
}

// Slot 161 holds the rectangular gradient check and slot 164 the pattern index. Ticking the check
// disables the pattern list and its group, yet OK still stores the pattern chosen in the disabled
// list.
TEST_F(SettingsWindow, RectangularGradientDisablesThePatternListWhichStillStores) {
    Var.DisplaySets[3][161] = 0;
    form.FillPage(5, Var.DisplaySets[3]);
    auto* pattern = Find<QComboBox>("ComboPattern");
    ASSERT_TRUE(
        Show(5, SettingsOK([&](TDesktopForm& shown) {
                 auto* rect = shown.findChild<QCheckBox*>("CheckRG");
                 rect->click();
                 EXPECT_FALSE(pattern->isEnabledTo(&shown));
                 EXPECT_FALSE(
                     shown.TabSheet[5]->findChild<QGroupBox*>("PatternLabel")->isEnabledTo(&shown));
                 pattern->setCurrentIndex(5);
             })));
    EXPECT_EQ(Var.DisplaySets[3][161], 1);
    EXPECT_EQ(Var.DisplaySets[3][164], 5);
    // Unticking the check after the dialog has closed enables the list again.
    form.findChild<QCheckBox*>("CheckRG")->click();
    EXPECT_TRUE(pattern->isEnabledTo(&form));
}

// A white swatch on the near-white page still shows where it is: every swatch has a frame
// darker than its colour and than the page around it.
TEST_F(SettingsWindow, EverySwatchShowsAFrameAroundAWhiteColour) {
    // Every colour slot is white, so each swatch's middle pixel must read white.
    DisplaySet white;
    white.fill(0xFFFFFF);
    for (int page = 1; page <= kPreferencePageCount; ++page) {
        form.FillPage(page, white);
        Show(page, [page](QDialog& shown) {
            // The window is shown and events are processed so the swatches are laid out and
            // painted before the grab; the answer then hides the window and rejects.
            shown.show();
            QCoreApplication::processEvents();
            for (const PreferenceEntry& entry : PreferencePage(page)) {
                if (entry.kind != PreferenceKind::Colour) continue;
                SCOPED_TRACE(entry.control);
                auto* swatch = shown.findChild<QLineEdit*>(entry.control);
                if (swatch == nullptr) {
                    ADD_FAILURE() << "no swatch";
                    continue;
                }
                const QImage image = swatch->grab().toImage();
                const int middle = image.height() / 2;
                EXPECT_EQ(image.pixelColor(image.width() / 2, middle), QColor(Qt::white));
                const QColor around = swatch->parentWidget()->palette().color(QPalette::Window);
                // The darker of the two outer columns at mid height stands for the frame, and it
                // must be more than 40 lightness below the page colour.
                const int edge = std::min(image.pixelColor(0, middle).lightness(),
                                          image.pixelColor(1, middle).lightness());
                EXPECT_LT(edge, around.lightness() - 40);
            }
            shown.hide();
            return int(QDialog::Rejected);
        });
    }
}

// The folder dialog opens on the current results folder. The chosen folder must still be in the
// page after a WindowActivate event sent during the dialog, and again after OK.
TEST_F(SettingsWindow, AFolderChosenInTheFolderDialogStaysWhenTheWindowIsActivatedAgain) {
    QTemporaryDir chosen;
    dialogs->folderAnswers = {chosen.path()};
    SystemPageValues page;
    ASSERT_EQ(Show(4, SettingsOK([&](TDesktopForm& shown) {
                       shown.ResultsDirButton->click();
                       QEvent activate(QEvent::WindowActivate);
                       QApplication::sendEvent(&shown, &activate);
                       page = shown.SystemPage();
                   })),
              QDialog::Accepted);
    EXPECT_EQ(dialogs->folderRequests, std::vector<QString>{results.path()});
    EXPECT_EQ(page.resultsDir, chosen.path().toStdString());
    EXPECT_EQ(form.SystemPage().resultsDir, chosen.path().toStdString());
}

TEST_F(SettingsWindow, AResultsFolderThatCannotTakeResultsIsRefusedAndTheEarlierOneStays) {
    // A folder that does not exist under the results folder is refused on OK with an error that
    // names it.
    const QString missing = results.path() + "/missing";
    EXPECT_EQ(
        Show(4, SettingsOK([&](TDesktopForm& shown) { shown.ResultsDirEdit->setText(missing); })),
        QDialog::Rejected);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);
    EXPECT_TRUE(dialogs->messages[0].text.contains(missing));
    EXPECT_EQ(Var.ResultsDir, results.path().toStdString());
    // The typed folder stays in the edit for correction.
    EXPECT_EQ(form.ResultsDirEdit->text(), missing);
}

// A folder that takes no files is refused although the system calls it writable; a relative
// entry is kept as the absolute folder it names.
TEST_F(SettingsWindow, TheResultsFolderIsTriedAndKeptAbsolute) {
    QTemporaryDir working;
    const QString previous = QDir::currentPath();
    // The working folder is a fresh temporary one, so "." and "./" resolve to it; the previous
    // working folder is restored at the end.
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const struct {
        QString entry;
        bool accepted;
        QString stored;  // the edit after OK: what the System command keeps
    } cases[] = {{"/proc", false, "/proc"},
                 {"/sys", false, "/sys"},
                 {".", true, QDir::currentPath()},
                 {"./", true, QDir::currentPath()}};
    for (const auto& c : cases) {
        dialogs->messages.clear();
        const int result = Show(
            4, SettingsOK([&](TDesktopForm& shown) { shown.ResultsDirEdit->setText(c.entry); }));
        // A refused entry stays in the edit unchanged, while an accepted relative one is replaced
        // by its absolute path.
        EXPECT_EQ(result == QDialog::Accepted, c.accepted) << c.entry.toStdString();
        EXPECT_EQ(dialogs->messages.size(), c.accepted ? 0u : 1u) << c.entry.toStdString();
        if (!c.accepted && !dialogs->messages.empty())
            EXPECT_EQ(dialogs->messages[0].text,
                      "The results folder \"" + c.entry + "\" cannot be written!");
        EXPECT_EQ(form.SystemPage().resultsDir, c.stored.toStdString());
    }
    QDir::setCurrent(previous);
}

// What the System page refuses on OK, and what it shows for values of the settings file.
TEST_F(SettingsWindow, TheSystemPageRefusesAnEmptyExtensionAndShowsTheReportsPaper) {
    const struct {
        const char* extension;
        bool refused;
    } extensions[] = {{"", true}, {"  ", true}, {"txt", false}};
    for (const auto& c : extensions) {
        SCOPED_TRACE(c.extension);
        dialogs->messages.clear();
        const int result = Show(4, SettingsOK([&](TDesktopForm& shown) {
                                    // The values are the results folder, the extension, the
                                    // save-settings choice and the report format, the fields
                                    // SystemPage reads back.
                                    shown.ShowSystemPage({Var.ResultsDir, c.extension, 0, 0});
                                }));
        EXPECT_EQ(result, c.refused ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(dialogs->messages.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(form.TXTextEdit->text(), c.extension);
    }

    const struct {
        int32_t reportFormat;
        int shown;  // 0 "A4", 1 "Letter"
    } formats[] = {{0, 0}, {1, 1}, {-1, 1}, {2, 1}};
    for (const auto& c : formats) {
        form.ShowSystemPage({"/r", "OUT", 0, c.reportFormat});
        EXPECT_EQ(form.SystemPage().reportFormat, c.shown) << c.reportFormat;
    }
}

TEST_F(SettingsWindow, RadioGroupsShowAValueOutsideThemAsTheNearestChoice) {
    // A save-settings value of 7 lies above the choices and shows as the top one, 2.
    form.ShowSystemPage({"/r", "OUT", 7, -2});
    EXPECT_EQ(form.SystemPage().saveSettings, 2);
    // Any report format but 0 prints on Letter, so the page shows Letter.
    EXPECT_EQ(form.SystemPage().reportFormat, 1);
    // A value read from Var when the window opens is clamped the same way, so -4 shows as 0.
    Var.SaveSettings = -4;
    Show(4, SettingsCancel());
    EXPECT_EQ(form.SystemPage().saveSettings, 0);
    form.ShowSystemPage({"/r", "OUT", 1, 1});
    EXPECT_EQ(form.SystemPage().saveSettings, 1);
    EXPECT_EQ(form.SystemPage().reportFormat, 1);
}

TEST_F(SettingsWindow, AnInvalidResolutionNamesItsRangeWithoutDecimals) {
    // The limits the autoregressive window gives the edit.
    form.resEdit->setDecimals(4);
    // The range is 0.0001 to 1 with four decimals, yet the message names it as 0 to 1.
    form.resEdit->setRange(0.0001, 1);
    EXPECT_EQ(Show(8, SettingsOK([](TDesktopForm& shown) { shown.resEdit->setText("5"); })),
              QDialog::Rejected);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              "Invalid AR RESOLUTION entry!\r\n(AR RESOLUTION must be in the range of 0 to 1)");
    // The refusal also beeps exactly once.
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(Show(8, SettingsOK([](TDesktopForm& shown) { shown.resEdit->setText("0.25"); })),
              QDialog::Accepted);
    EXPECT_DOUBLE_EQ(form.resEdit->value(), 0.25);
    // A decimal comma, as the settings files may hold it, reads as the point.
    EXPECT_EQ(Show(8, SettingsOK([](TDesktopForm& shown) { shown.resEdit->setText("0,05"); })),
              QDialog::Accepted);
    EXPECT_DOUBLE_EQ(form.resEdit->value(), 0.05);
    EXPECT_EQ(form.resEdit->text(), "0.05");
}

}  // namespace
}  // namespace zelt
