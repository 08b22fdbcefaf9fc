// The chart editor of the time diagrams and the clipboard copy of Graph1.
#include "common/ui/ChartEditorDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>

#include "common/ui/ChartExports.h"
#include "gui_support/ScriptedDialogs.h"
#include "platform/Chart.h"
#include "platform/NumericEdit.h"

namespace zelt {
namespace {

using testing::ScriptedDialogsGuard;

// Builds a 400 × 250 chart named Chart1 and runs the chart editor on it through the scripted
// dialog seam, so each test can fill the editor and then inspect the chart.
class ChartEditor : public ::testing::Test {
  protected:
    // A left axis fixed at 500 to 1500 with a title and an automatic bottom axis give both axis
    // states. The second series has a title that differs from its name, so the list's entries can
    // be told apart.
    void SetUp() override {
        chart_.setObjectName("Chart1");
        chart_.resize(400, 250);
        auto& first = chart_.addSeries(platform::SeriesKind::FastLine, "Series1");
        first.addPoint(0, 800);
        first.addPoint(10, 900);
        first.setColor(Qt::red);
        auto& second = chart_.addSeries(platform::SeriesKind::Volume, "Series5");
        second.setTitle("Segments");
        chart_.leftAxis().setRange(500, 1500);
        chart_.leftAxis().setTitle("RR Interval (ms)");
        chart_.bottomAxis().setAutomatic(true);
    }
    // Runs the editor with `fill` and a click on OK.
    bool Edit(std::function<void(ChartEditorDialog&)> fill) {
        // The answer fills the editor, clicks OK and returns the dialog's own result. EditChart
        // therefore returns false when OK refused the entries.
        dialogs_->execAnswers = {[fill](QDialog& dialog) {
            auto& editor = dynamic_cast<ChartEditorDialog&>(dialog);
            fill(editor);
            editor.OKBtn->click();
            return editor.result();
        }};
        return EditChart(nullptr, chart_);
    }

    ScriptedDialogsGuard dialogs_;
    platform::Chart chart_;
};

// The list shows a series' title where it has one, and an automatic axis disables its minimum
// edit.
TEST_F(ChartEditor, ShowsTheAxesAndSeriesOfTheChart) {
    Edit([](ChartEditorDialog& editor) {
        EXPECT_EQ(editor.objectName(), "ChartEditor1");
        EXPECT_EQ(editor.windowTitle(), "Editing Chart1");
        EXPECT_FALSE(editor.leftAxis.automatic->isChecked());
        EXPECT_EQ(editor.leftAxis.minimum->text(), "500");
        EXPECT_EQ(editor.leftAxis.maximum->text(), "1500");
        EXPECT_EQ(editor.leftAxis.title->text(), "RR Interval (ms)");
        EXPECT_TRUE(editor.bottomAxis.automatic->isChecked());
        EXPECT_FALSE(editor.bottomAxis.minimum->isEnabled());
        EXPECT_EQ(editor.seriesList->count(), 2);
        EXPECT_EQ(editor.seriesList->itemText(0), "Series1");
        EXPECT_EQ(editor.seriesList->itemText(1), "Segments");
        EXPECT_EQ(editor.pendingColor(0), QColor(Qt::red));
    });
    EXPECT_TRUE(dialogs_->messages.empty());
}

// The colour chooser is replaced for each click: blue for the first series, then an invalid
// colour, meaning cancelled, for the second after the list is switched to it. The width of 3 lands
// on the first series only, and the second keeps a width of 1.
TEST_F(ChartEditor, OkAppliesAxesAndSeriesFormat) {
    bool applied = Edit([](ChartEditorDialog& editor) {
        editor.leftAxis.minimum->setText("600");
        editor.leftAxis.maximum->setText("1200.5");
        editor.leftAxis.increment->setText("100");
        editor.leftAxis.title->setText("RR");
        editor.bottomAxis.automatic->setChecked(false);
        editor.bottomAxis.minimum->setText("2");
        editor.bottomAxis.maximum->setText("8");
        editor.chooseColor = [](const QColor&, QWidget*) { return QColor(Qt::blue); };
        editor.seriesColor->click();
        editor.seriesWidth->setValue(3);
        editor.seriesList->setCurrentIndex(1);
        editor.chooseColor = [](const QColor&, QWidget*) { return QColor(); };  // cancelled
        editor.seriesColor->click();
    });
    EXPECT_TRUE(applied);
    EXPECT_FALSE(chart_.leftAxis().automatic());
    EXPECT_EQ(chart_.leftAxis().scale().minimum, 600);
    EXPECT_EQ(chart_.leftAxis().scale().maximum, 1200.5);
    EXPECT_EQ(chart_.leftAxis().increment(), 100);
    EXPECT_EQ(chart_.leftAxis().title(), "RR");
    EXPECT_FALSE(chart_.bottomAxis().automatic());
    EXPECT_EQ(chart_.bottomAxis().scale().minimum, 2);
    EXPECT_EQ(chart_.bottomAxis().scale().maximum, 8);
    EXPECT_EQ(chart_.series(0).color(), QColor(Qt::blue));
    EXPECT_EQ(chart_.series(0).style().lineWidth, 3);
    EXPECT_EQ(chart_.series(1).style().lineWidth, 1);
}

// A minimum of 1500 equals the maximum and still gets the max<min message, so an empty range is
// refused too. The title typed in the same edit is discarded with it.
TEST_F(ChartEditor, AnInvalidAxisIsShownAndChangesNothing) {
    bool applied = Edit([](ChartEditorDialog& editor) {
        editor.leftAxis.minimum->setText("1500");
        editor.leftAxis.title->setText("changed");
    });
    EXPECT_FALSE(applied);
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text, "Invalid AXIS entry!   (max<min)");
    EXPECT_EQ(dialogs_->messages[0].icon, platform::MsgIcon::Error);
    EXPECT_EQ(chart_.leftAxis().scale().minimum, 500);
    EXPECT_EQ(chart_.leftAxis().title(), "RR Interval (ms)");
}

// CopyChartToClipboard puts both a vector form and a bitmap form of the chart on the system
// clipboard.
TEST_F(ChartEditor, Graph1GoesToTheClipboardAsSvgAndPng) {
    CopyChartToClipboard(chart_);
    const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(pasted, nullptr);
    EXPECT_TRUE(pasted->hasFormat("image/svg+xml"));
    EXPECT_TRUE(pasted->hasFormat("image/png"));
}

}  // namespace
}  // namespace zelt
