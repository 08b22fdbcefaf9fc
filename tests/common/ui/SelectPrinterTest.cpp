/*
 * Tests the printer selection dialog and the ReportPrinter's printer and copies settings against a
 * fake print system, so no real printer is touched. Each test builds a ReportPrinter over a sample
 * A4 portrait report and hands its printer list and current index to the dialog. The tests then
 * check the combo box, the copies status label, the copies spin box and what the dialog reports
 * once OK accepts it. One test changes the fake list while the dialog is open, to check how OK
 * handles a printer that has left.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "common/ui/SelectPrinter.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/ReportSample.h"
#include "gui_support/ScriptedDialogs.h"
#include "platform/ReportPrinter.h"

namespace zelt {
namespace {

// The fixture declares the fake print system guard before the report layout, so the fake is in
// place before any ReportPrinter is built and stays until the layout is gone.
class SelectPrinter : public ::testing::Test {
  protected:
    SelectPrinter() {
        // The second field is the PDF-file flag; both are real printers, so only the
        // copying-driver set below decides which one makes copies.
        printers->list = {{"Office Laser", false}, {"Desk Inkjet", false}};
        printers->copyingDrivers = {"Office Laser"};
        // With the default at index 1, a new ReportPrinter starts on "Desk Inkjet", which the
        // first test asserts.
        printers->defaultIndex = 1;
    }

    testing::FakePrintSystemGuard printers;
    std::unique_ptr<platform::ReportLayout> layout =
        testing::BuildSampleReport(platform::PaperSize::A4, platform::PaperOrientation::Portrait);
};

TEST_F(SelectPrinter, ListsThePrintersAndTellsWhetherTheyMakeCopies) {
    platform::ReportPrinter printer(*layout);
    ASSERT_EQ(printer.printerIndex(), 1);
    TfrmSelectPrinter dialog(nullptr, printer.printers(), printer.printerIndex());
    EXPECT_EQ(dialog.windowTitle(), "Select the printer");
    ASSERT_EQ(dialog.cbPrinters->count(), 2);
    EXPECT_EQ(dialog.cbPrinters->itemText(0), "Office Laser");
    EXPECT_EQ(dialog.cbPrinters->currentIndex(), 1);
    // "Desk Inkjet" is not in the copying set, so the label reports no multiple copies until the
    // list moves to "Office Laser".
    EXPECT_EQ(dialog.StatusLbl->text(), "Printer does not supports multiple copies");

    dialog.cbPrinters->setCurrentIndex(0);
    EXPECT_EQ(dialog.StatusLbl->text(), "Printer supports multiple copies");
}

TEST_F(SelectPrinter, CopiesFromOneToNinetyNine) {
    platform::ReportPrinter printer(*layout);
    TfrmSelectPrinter dialog(nullptr, printer.printers(), 0);
    EXPECT_EQ(dialog.CopiesSe->value(), 1);
    EXPECT_EQ(dialog.CopiesSe->minimum(), 1);
    EXPECT_EQ(dialog.CopiesSe->maximum(), 99);
    // The spin box clamps 250 to its maximum, 99.
    dialog.CopiesSe->setValue(250);
    EXPECT_EQ(dialog.CopiesSe->value(), 99);
    dialog.CopiesSe->setValue(7);
    dialog.cbPrinters->setCurrentIndex(1);
    dialog.BitBtn1->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.copies(), 7);
    EXPECT_EQ(dialog.chosenPrinterIndex(), 1);
    // The test sets no page range and expects both page bounds to read 0.
    EXPECT_EQ(dialog.firstPage(), 0);
    EXPECT_EQ(dialog.lastPage(), 0);
}

// Copies read back depend on the chosen driver: "Office Laser" keeps 3, while "Desk Inkjet" makes
// no copies and reads 1.
TEST_F(SelectPrinter, ReportPrinterReadsCopiesBackAsTheDriverTakesThem) {
    platform::ReportPrinter printer(*layout);
    printer.setCopies(3);
    printer.setPrinterIndex(0);
    EXPECT_EQ(printer.copies(), 3);
    printer.setPrinterIndex(1);
    EXPECT_EQ(printer.copies(), 1);
    printer.setPrinterIndex(7);  // outside the list: ignored
    EXPECT_EQ(printer.printerIndex(), 1);
}

// The printer chosen in the list left the print system while the list was shown: OK names it
// and the dialog stays open on the printers left, keeping the copies.
TEST_F(SelectPrinter, OkOnAPrinterGoneSinceTheListWasShownNamesItAndListsThoseLeft) {
    // Scripted dialogs record the warning instead of showing a modal box.
    testing::ScriptedDialogsGuard dialogs;
    TfrmSelectPrinter dialog(nullptr, printers->list, 0);
    dialog.CopiesSe->setValue(4);
    // The list is replaced after the dialog was built, so "Office Laser", still selected, no
    // longer exists.
    printers->list = {{"Desk Inkjet", false}, {platform::kPdfTargetName, true}};
    printers->defaultIndex = 0;
    dialog.BitBtn1->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].text.contains("\"Office Laser\" is no longer available"))
        << dialogs->messages[0].text.toStdString();
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Warning);
    ASSERT_EQ(dialog.cbPrinters->count(), 2);
    EXPECT_EQ(dialog.cbPrinters->currentText(), "Desk Inkjet");
    EXPECT_EQ(dialog.StatusLbl->text(), "Printer does not supports multiple copies");

    // The second OK finds "Desk Inkjet" still listed, so it accepts, keeps the 4 copies and raises
    // no further message.
    dialog.BitBtn1->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.printers().at(static_cast<size_t>(dialog.chosenPrinterIndex())).name,
              "Desk Inkjet");
    EXPECT_EQ(dialog.copies(), 4);
    EXPECT_EQ(dialogs->messages.size(), 1u);
}

// No printers are listed, so the fake offers only the PDF target, whose driver never counts as
// making copies.
TEST(SelectPrinterWithoutPrinters, OffersThePdfFile) {
    testing::FakePrintSystemGuard printers;
    auto layout =
        testing::BuildSampleReport(platform::PaperSize::A4, platform::PaperOrientation::Portrait);
    platform::ReportPrinter printer(*layout);
    TfrmSelectPrinter dialog(nullptr, printer.printers(), printer.printerIndex());
    ASSERT_EQ(dialog.cbPrinters->count(), 1);
    EXPECT_EQ(dialog.cbPrinters->itemText(0), "Print to PDF file");
    EXPECT_EQ(dialog.StatusLbl->text(), "Printer does not supports multiple copies");
}

}  // namespace
}  // namespace zelt
