// The segmented statistics window's value panels, its measurement and t-test modes with their
// command locks, the nearest-segment read-out and the segment table report.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>

#include "model/ParameterCatalogue.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/ErrorBox.h"
#include "platform/QtText.h"
#include "platform/TextFit.h"
#include "statistics/SegmentedStatisticsTexts.h"
#include "statistics/ui/SegStatForm.h"

namespace zelt {

namespace {

using platform::ToQ;

// Two value columns wide enough for a t value such as "-13.443392", with the margin beside the
// second as beside the captions.
constexpr int kMargin = 8;
constexpr int kRowHeight = 20;
constexpr int kCaptionWidth = 160;
constexpr int kValueWidth = 74;
// The value columns start right after the captions, at 8 + 160 = 168, and the second starts at 168
// + 74 + 2 = 244. That makes the panel 244 + 74 + 8 = 326 wide, until SpreadValueColumns widens
// it.
constexpr int kValueLeft = kMargin + kCaptionWidth;
constexpr int kValue2Left = kValueLeft + kValueWidth + 2;
constexpr int kPanel3Width = kValue2Left + kValueWidth + kMargin;

using ReadoutRow = TSegStatForm::ValueRow;
// ShowReadout fills row r from readout.values[0][r] and readout.values[1][r], so the order of
// these rows is the order of those values.
constexpr std::array<ReadoutRow, 5> kReadoutRows = {{
    {"Mean Value", "LabelMean", "LabelMean2"},
    {"Standard Deviation (STD)", "LabelSTD", "LabelSTD2"},
    {"Standard Error (SE)", "LabelSE", "LabelSE2"},
    {"95 % Confidence Interval", "LabelC95", "LabelC952"},
    {"99 % Confidence Interval", "LabelC99", "LabelC992"},
}};

// The index rows are built by BuildPanel3 but their labels are not kept in readoutValues_ or
// readoutCaptions_, so entering or leaving a mode neither hides nor greys them.
constexpr std::array<ReadoutRow, 3> kIndexRows = {{
    {"SDANN", "LabelSD", "LabelSD2"},
    {"SDNN Index", "LabelIndex", "LabelIndex2"},
    {"SDASD", "LabelSDA", "LabelSDA2"},
}};

// Looks the slot up in the table's column for the input format currently in Var.
QString CatalogueText(const FormatSlotTexts& table, int32_t slot) {
    return zelt::CatalogueText(table, Var.InputFormat, slot);
}

QString CaptionOf(int32_t slot) {
    return CatalogueText(ParamCaptions, slot);
}

// The short name over a column of values.
QString AbbreviationOf(int32_t slot) {
    return CatalogueText(ParamAbbrevs, slot);
}

// Only the position and width vary; every placed label is kRowHeight tall.
void Place(QWidget& widget, int left, int top, int width) {
    widget.setGeometry(left, top, width, kRowHeight);
}

// Right-aligns the label and paints its text in the display-set colour `colour`; 0 is passed for
// labels that belong to neither chart's column.
void MarkAsValue(QLabel& label, int32_t colour) {
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, platform::ColorFromDisplaySet(colour));
    label.setPalette(palette);
}

constexpr int32_t kUpperValueColour = 0x800000;  // navy, as the upper parameter column
constexpr int32_t kLowerValueColour = 0x808000;  // teal, as the lower parameter column

}  // namespace

// The caption's object name is "Caption" plus the upper label's name, e.g. "CaptionLabelMean"; the
// names given to AddLabel are the keys later looked up in labels_.
std::array<QLabel*, 3> TSegStatForm::AddValueRow(QWidget* panel, const ReadoutRow& row, int top) {
    QLabel* caption = AddLabel(panel, QString("Caption") + row.upper, row.caption);
    Place(*caption, kMargin, top, kCaptionWidth);
    QLabel* upper = AddLabel(panel, row.upper, "");
    QLabel* lower = AddLabel(panel, row.lower, "");
    Place(*upper, kValueLeft, top, kValueWidth);
    Place(*lower, kValue2Left, top, kValueWidth);
    MarkAsValue(*upper, kUpperValueColour);
    MarkAsValue(*lower, kLowerValueColour);
    return {caption, upper, lower};
}

// Builds the value panel top to bottom, advancing `top` by kRowHeight per row: nearest point and
// time, the column heads, the five statistics, a margin, the segment count, the three indices and
// the hidden T value pair.
void TSegStatForm::BuildPanel3() {
    auto* panel = new QFrame(Client());
    panel->setObjectName("Panel3");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->resize(kPanel3Width, 600);
    Panel3 = panel;
    int top = kMargin;

    // Nearest Point and Time span both value columns (2 * 74 + 2 = 150 px) since their texts
    // belong to no single chart; their captions join readoutCaptions_ so the modes can grey them.
    for (const auto& [caption, value] :
         {std::pair{"Nearest Point", "Labelnear"}, std::pair{"Time", "LabelTime"}}) {
        QLabel* label = AddLabel(panel, QString("Caption") + value, caption);
        Place(*label, kMargin, top, kCaptionWidth);
        readoutCaptions_.push_back(label);
        QLabel* shown = AddLabel(panel, value, "");
        Place(*shown, kValueLeft, top, 2 * kValueWidth + 2);
        MarkAsValue(*shown, 0);
        top += kRowHeight;
    }
    // A second holder of the nearest segment's number, which the panel does not show.
    AddLabel(panel, "LabelNearest", "")->hide();
    // Column heads over the two value columns; LayOut and ShowTTestValues set them to the
    // abbreviations of Channel1 and Channel2.
    QLabel* head1 = AddLabel(panel, "ValueHead1", "");
    QLabel* head2 = AddLabel(panel, "ValueHead2", "");
    Place(*head1, kValueLeft, top, kValueWidth);
    Place(*head2, kValue2Left, top, kValueWidth);
    MarkAsValue(*head1, kUpperValueColour);
    MarkAsValue(*head2, kLowerValueColour);
    top += kRowHeight;
    for (const ReadoutRow& row : kReadoutRows) {
        const auto [caption, upper, lower] = AddValueRow(panel, row, top);
        readoutCaptions_.push_back(caption);
        readoutValues_.push_back(upper);
        readoutValues_.push_back(lower);
        top += kRowHeight;
    }
    // This extra margin is the gap in which Panel13Top places the t-test panel, half a margin
    // above the count caption, so the panel covers the count, the indices and the T value row.
    top += kMargin;
    QLabel* count = AddLabel(panel, "CaptionLabelNo", "No. of Segments");
    Place(*count, kMargin, top, kCaptionWidth);
    QLabel* countValue = AddLabel(panel, "LabelNo", "");
    Place(*countValue, kValueLeft, top, kValueWidth);
    MarkAsValue(*countValue, 0);
    top += kRowHeight;
    for (const ReadoutRow& row : kIndexRows) {
        AddValueRow(panel, row, top);
        top += kRowHeight;
    }
    // The T value row stays disabled and its values hidden until ShowTTestValues finds a shown
    // test.
    Place(*AddLabel(panel, "LabelTVal", "T Value"), kMargin, top, kCaptionWidth);
    for (const auto& [name, left, colour] :
         {std::tuple{"LabelT", kValueLeft, kUpperValueColour},
          std::tuple{"LabelT2", kValue2Left, kLowerValueColour}}) {
        QLabel* value = AddLabel(panel, name, "0");
        Place(*value, left, top, kValueWidth);
        MarkAsValue(*value, colour);
        value->hide();
    }
    labels_["LabelTVal"]->setEnabled(false);
}

// Panel13 is a child of Panel3 with its own filled background, so when raised it hides the rows
// beneath it. Its height as built goes to panel13Height_, which LayOut and ValuePanelContentHeight
// use as its least height.
void TSegStatForm::BuildPanel13() {
    Panel13 = new QFrame(Panel3);
    Panel13->setObjectName("Panel13");
    Panel13->setFrameShape(QFrame::StyledPanel);
    Panel13->setAutoFillBackground(true);
    int top = kMargin;
    QLabel* title = AddLabel(Panel13, "LabelTTestTitle", "t-test");
    title->setStyleSheet("font-weight: bold;");
    Place(*title, kMargin, top, kCaptionWidth);
    top += kRowHeight + 4;
    const std::array<std::array<const char*, 5>, 2> groups = {{
        {"GROUP 1", "Nearest Point 1", "labelnearest1", "Time 1", "LabelTime1"},
        {"GROUP 2", "Nearest Point 2", "labelnearest2", "Time 2", "LabelTime2"},
    }};
    for (const auto& group : groups) {
        // The heading's object name is its text without spaces, e.g. "GROUP1".
        QLabel* heading = AddLabel(Panel13, QString(group[0]).remove(' '), group[0]);
        heading->setStyleSheet("font-weight: bold;");
        Place(*heading, kMargin, top, kCaptionWidth);
        top += kRowHeight;
        // k = 1 and 3 pick the pairs (group[1], group[2]) and (group[3], group[4]): a caption text
        // and the name of its value label.
        for (int k : {1, 3}) {
            Place(*AddLabel(Panel13, QString("Caption") + group[k + 1], group[k]), kMargin, top,
                  kCaptionWidth);
            QLabel* value = AddLabel(Panel13, group[k + 1], "0");
            Place(*value, kValueLeft, top, 2 * kValueWidth);
            MarkAsValue(*value, 0);
            top += kRowHeight;
        }
        top += 4;
    }
    QLabel* tValue = AddLabel(Panel13, "LabelTValue", "T value");
    tValue->setStyleSheet("font-weight: bold;");
    Place(*tValue, kMargin, top, kCaptionWidth);
    tValue->setEnabled(false);
    top += kRowHeight;
    // Panel2 and Panel6 hold the parameter captions, which sbtTestClick sets; they are coloured as
    // their columns but left-aligned. LabelTTest and LabelTTest2 show the t values of Channel1 and
    // Channel2.
    for (const auto& [caption, value, colour] :
         {std::tuple{"Panel2", "LabelTTest", kUpperValueColour},
          std::tuple{"Panel6", "LabelTTest2", kLowerValueColour}}) {
        QLabel* name = AddLabel(Panel13, caption, "");
        Place(*name, kMargin, top, kCaptionWidth);
        MarkAsValue(*name, colour);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLabel* shown = AddLabel(Panel13, value, "0");
        Place(*shown, kValueLeft, top, 2 * kValueWidth);
        MarkAsValue(*shown, colour);
        top += kRowHeight;
    }
    panel13Height_ = top + kMargin;
    // Two pixels narrower than Panel3 so that, placed at x = 1, it fits inside Panel3's frame.
    Panel13->resize(kPanel3Width - 2, panel13Height_);
}

// Each panel's columns are spread on their own; Panel13's width gets its 2 px back before the
// wider is taken. Example: Panel3 needing 326 and Panel13 needing 340 gives 342.
int TSegStatForm::SpreadValueColumns() {
    return std::max(platform::SpreadPlacedColumns(*Panel3, kPanel3Width),
                    platform::SpreadPlacedColumns(*Panel13, kPanel3Width - 2) + 2);
}

// Lays out again only when the needed width differs from the current one, so read-outs whose
// values fit cost no layout. Nothing happens until both panels exist.
void TSegStatForm::FitValueColumns() {
    if (Panel3 && Panel13 && SpreadValueColumns() != Panel3->width()) LayOut();
}

int TSegStatForm::Panel13Top() const {
    return labels_.at("CaptionLabelNo")->y() - kMargin / 2;
}

// Takes the lower of the t-test panel at its built height and any other direct child of Panel3;
// geometry().bottom() is the last pixel row, hence the + 1.
int TSegStatForm::ValuePanelContentHeight() const {
    int bottom = Panel13Top() + panel13Height_;
    for (const QWidget* child : Panel3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != Panel13) bottom = std::max(bottom, child->geometry().bottom() + 1);
    return bottom + kMargin;
}

// Panel3's width is set before the base layout so the window is laid out with it; Panel13 is then
// placed from Panel3's resulting height.
void TSegStatForm::LayOut() {
    // The value columns widen for values wider than they are, so every digit shows.
    if (Panel3 && Panel13) Panel3->resize(SpreadValueColumns(), Panel3->height());
    TAnalysisFrame::LayOut();
    if (!Panel13) return;
    // The t-test panel covers the indices below the read-out, down to the panel's bottom.
    const int panel13Top = Panel13Top();
    // The max keeps the built height when Panel3 ends above panel13Top + panel13Height_.
    Panel13->setGeometry(1, panel13Top, Panel3->width() - 2,
                         std::max(panel13Height_, Panel3->height() - panel13Top));
    labels_["ValueHead1"]->setText(AbbreviationOf(Var.Channel1));
    labels_["ValueHead2"]->setText(AbbreviationOf(Var.Channel2));
}

// Captions are only greyed and values hidden, so no placed label moves when a mode turns on or
// off.
void TSegStatForm::ShowReadoutLabels(bool shown) {
    for (QWidget* caption : readoutCaptions_) caption->setEnabled(shown);
    for (QLabel* value : readoutValues_) value->setVisible(shown);
}

// Sets the t values in the t-test panel and in the T value row to "0"; their visibility is left as
// it is.
void TSegStatForm::ResetTTestTexts() {
    for (const char* name : {"LabelTTest", "LabelTTest2", "LabelT", "LabelT2"})
        labels_[name]->setText("0");
}

// Only TTestShown == 1 shows the T value row and the upper chart's Group series; any other value
// hides both. Columns are refitted only when new t texts were set.
void TSegStatForm::ShowTTestValues() {
    const bool shown = SegTTest.TTestShown == 1;
    labels_["LabelTVal"]->setEnabled(shown);
    labels_["LabelT"]->setVisible(shown);
    labels_["LabelT2"]->setVisible(shown);
    if (shown) {
        labels_["LabelT"]->setText(ToQ(TValueText(SegTTest.TTestValues[0])));
        labels_["LabelT2"]->setText(ToQ(TValueText(SegTTest.TTestValues[1])));
        FitValueColumns();
    }
    series_[0].groups->setActive(shown);
    labels_["ValueHead1"]->setText(AbbreviationOf(Var.Channel1));
    labels_["ValueHead2"]->setText(AbbreviationOf(Var.Channel2));
}

// Returns at once if the mode already has that state, so a repeated call neither locks twice nor
// overwrites savedSourceFlag_. Turning on locks the other mode's button, the file, print and menu
// commands, the parameter and launcher buttons and every show-flag button, and hides the source
// series. Turning off unlocks them, restores the source flag and clears the nearest point and time
// texts.
void TSegStatForm::SetMode(bool& mode, bool on, const char* otherModeButton) {
    if (mode == on) return;
    mode = on;
    const SegShowEntry& source = kSegShowEntries[static_cast<std::size_t>(SegShow::Source)];
    if (on) {
        QStringList locked = ParameterButtonNames() + LauncherButtonNames();
        locked << otherModeButton << "SbExit"
               << "SbSaveAs"
               << "SbPrint"
               << "sbPreview"
               << "SpeedButton3"
               << "SpeedButton4"
               << "SbOpen"
               << "File1"
               << "Show1"
               << "Analyse1"
               << "Options1"
               << "About1";
        for (const SegShowEntry& entry : kSegShowEntries)
            if (entry.button) locked << entry.button;
        LockCommands(locked);
        // Saved before it is forced off, so leaving the mode brings back the state the source flag
        // had, not false.
        savedSourceFlag_ = Shown(flags_, SegShow::Source);
        ShowDisplayFlag(FlagOf(source), false);
    } else {
        UnlockCommands();
        ShowDisplayFlag(FlagOf(source), savedSourceFlag_);
        labels_["Labelnear"]->clear();
        labels_["LabelTime"]->clear();
    }
    ShowReadoutLabels(on);
}

// The button's checked state decides the mode; with sbtTest locked, the t-test mode cannot start
// while measuring.
void TSegStatForm::sbValuesClick() {
    SetMode(measurementMode_, ToolButton("sbValues")->isChecked(), "sbtTest");
    NarisiGraf();
}

// Every toggle resets the test: both picks go to -1, the Group marks and all pick and t texts are
// cleared, and the T value caption is disabled until two picks exist. Panel13 is raised so it lies
// over the rows it covers.
void TSegStatForm::sbtTestClick() {
    const bool on = ToolButton("sbtTest")->isChecked();
    SetMode(tTestMode_, on, "sbValues");
    Panel13->setVisible(on);
    Panel13->raise();
    labels_["Panel2"]->setText(CaptionOf(Var.Channel1));
    labels_["Panel6"]->setText(CaptionOf(Var.Channel2));
    if (on)
        EnterTTestMode(SegTTest);
    else
        LeaveTTestMode(SegTTest, CurrentTTestContext(Var));
    SegTTest.TTestPick1 = SegTTest.TTestPick2 = -1;
    series_[0].groups->clear();
    for (const char* name : {"LabelTTest", "LabelTTest2", "labelnearest1", "LabelTime1",
                             "labelnearest2", "LabelTime2"})
        labels_[name]->setText("0");
    labels_["LabelTValue"]->setEnabled(false);
    NarisiGraf();
}

int TSegStatForm::NearestSegment(int chart, QPoint position) const {
    // Each chart measures against its own points: the lower chart's values lie elsewhere on the
    // screen than the upper chart's, so the upper points would pick by the wrong heights there.
    const auto k = static_cast<std::size_t>(chart == 1 ? 1 : 0);
    return ChartOf(static_cast<int>(k))->nearestPointIndex(*series_[k].picks, position);
}

// The read-out and circles change only when the nearest segment does. A miss (index < 0) is stored
// in nearest_ but leaves the last read-out and circles showing.
void TSegStatForm::Chart2MouseMove(QPoint position, int chart) {
    const int index = NearestSegment(chart, position);
    if (index == nearest_) return;
    nearest_ = index;
    if (index < 0) return;
    ShowReadout(index);
    ShowNearestCircles();
}

// Writes the segment number to both Labelnear and the hidden LabelNearest, the time formatted by
// Var.HmsAxis, and each statistic of both channels. It then refits the columns, since a longer
// value may need wider ones.
void TSegStatForm::ShowReadout(int segment) {
    const SegmentReadout readout = ReadoutOf(data_, segment, Var.HmsAxis != 0);
    labels_["Labelnear"]->setText(ToQ(readout.number));
    labels_["LabelNearest"]->setText(ToQ(readout.number));
    labels_["LabelTime"]->setText(ToQ(readout.time));
    for (std::size_t row = 0; row < kReadoutRows.size(); ++row) {
        labels_[kReadoutRows[row].upper]->setText(ToQ(readout.values[0][row]));
        labels_[kReadoutRows[row].lower]->setText(ToQ(readout.values[1][row]));
    }
    FitValueColumns();
}

// Both charts circle the same segment, each at its own pick point, with radius 20 and a 1-px pen
// from the active display set. A chart hides its circle instead when nearest_ is negative or past
// its pick series' last point.
void TSegStatForm::ShowNearestCircles() {
    const QPen pen(platform::ColorFromDisplaySet(ActiveSet()[110]), 1);
    for (int chart = 0; chart < 2; ++chart) {
        platform::Chart& target = *ChartOf(chart);
        const platform::ChartSeries& picks = *series_[static_cast<std::size_t>(chart)].picks;
        if (nearest_ < 0 || nearest_ >= picks.count()) {
            target.hideCircle();
            continue;
        }
        target.showCircle(picks.x(nearest_), picks.y(nearest_), 20, pen);
    }
}

// Segment numbers are shown one-based, so segment 0 reads "1". A left pick fills group 1, a right
// pick group 2.
void TSegStatForm::ShowPickedSegment(PickButton button, int segment) {
    const bool left = button == PickButton::Left;
    const SegmentReadout readout = ReadoutOf(data_, segment, Var.HmsAxis != 0);
    labels_[left ? "labelnearest1" : "labelnearest2"]->setText(QString::number(segment + 1));
    labels_[left ? "LabelTime1" : "LabelTime2"]->setText(ToQ(readout.time));
}

// Acts only in t-test mode and only for the left or right button. The pick's texts are written
// before PickSegment runs, so they show even when it throws. The T value caption follows whether
// both picks are set; the t values, Group marks and T value row change only when PickSegment
// reports a completed test.
void TSegStatForm::Chart2MouseDown(Qt::MouseButton mouseButton, QPoint position, int chart) {
    if (!tTestMode_) return;
    if (mouseButton != Qt::LeftButton && mouseButton != Qt::RightButton) return;
    const PickButton button = mouseButton == Qt::LeftButton ? PickButton::Left : PickButton::Right;
    const int segment = NearestSegment(chart, position);
    ShowPickedSegment(button, segment);
    bool completed = false;
    try {
        completed = PickSegment(SegTTest, button, segment, data_, CurrentTTestContext(Var));
    } catch (const std::exception& error) {
        // No t value: the last test and its marks stay.
        platform::ShowErrorBox(error);
    }
    labels_["LabelTValue"]->setEnabled(SegTTest.TTestPick1 >= 0 && SegTTest.TTestPick2 >= 0);
    if (!completed) return;
    labels_["LabelTTest"]->setText(ToQ(TValueText(SegTTest.TTestValues[0])));
    labels_["LabelTTest2"]->setText(ToQ(TValueText(SegTTest.TTestValues[1])));
    const platform::ChartAxis& left = ChartEBars->leftAxis();
    // Group marks sit a twentieth of the axis range below its top: an axis from 0 to 1000 gives y
    // = 950.
    DrawGroupMarks(left.maximum() - (left.maximum() - left.minimum()) / 20);
    ShowTTestValues();
}

}  // namespace zelt
