// The looks and choices of the time diagrams: the active display set, the parameter buttons
// and show menus, the time-axis format, the Y autoscale box and the default input format.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>

#include "mainwindow/ActiveSettings.h"
#include "mainwindow/CommandState.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ParameterPanel.h"
#include "mainwindow/ReadoutPanel.h"
#include "model/DiagramReadouts.h"
#include "model/InstallCopies.h"
#include "model/ParameterCatalogue.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/ColorButton.h"
#include "platform/Colors.h"
#include "platform/QtText.h"

namespace zelt {

using platform::ToQ;

namespace {

// These are the unmarked button faces of graph 1 and graph 2, and the face of the button of the
// channel in view, set by MarkParameterButtons.
const QColor kGraph1Button(0xa6, 0xca, 0xf0);  // sky blue
const QColor kGraph2Button(0xc0, 0xdc, 0xc0);  // money green
const QColor kMarkedButton(0xff, 0xff, 0x00);  // yellow

// Least room for the labels and the title of the left axes once a display set applies.
constexpr int kLeftLabelsSize = 40;
constexpr int kLeftTitleSize = 10;

// Each colour comes from one entry of the display set, selected by slot index and converted by
// ColorFromDisplaySet.
QColor SlotColor(const DisplaySet& set, int slot) {
    return platform::ColorFromDisplaySet(set[static_cast<std::size_t>(slot)]);
}

// The title reads CommonSet[101]. SelectTimeAxis keeps that entry equal to HmsAxis, so the title
// follows the stored time format.
QString BottomAxisTitle() {
    return Var.CommonSet[101] != 0 ? "Time (h:m:s)" : "Time (s)";
}

}  // namespace

// While disarmed, CheckYAutoClick returns at once, so Var.YAutoScale and the axes stay as they
// are. Only Opcija arms the box again.
void TMainForm::DisarmYAutoScaleBox() {
    yAutoBoxArmed_ = false;
}

void TMainForm::ActivateTimeSeries() {
    Series1->setActive(true);
    FastLineSeries2->setActive(true);
}

// Bottom titles are set on both charts. A left title is set only for a valid channel, and an
// invalid one keeps its previous title.
void TMainForm::TitleTimeAxes() {
    const int channels[] = {Var.Channel1, Var.Channel2};
    platform::Chart* charts[] = {Chart1, Chart4};
    for (int g = 0; g < 2; ++g) {
        charts[g]->bottomAxis().setTitle(BottomAxisTitle());
        if (ValidSlot(channels[g]))
            charts[g]->leftAxis().setTitle(ToQ(AxisTitle(LoadedFormat(), channels[g])));
    }
}

// This applies the active display set to the whole window, then redraws through Gumbi. GridShown
// is set before ApplyTimeDiagramLook because ApplyChartLooks reads it. SegmentsShown and
// SegmentLength are set before Gumbi because the redraw draws the bars from them. HmsAxis is set
// before ApplyTimeAxisFormat, which reads it.
void TMainForm::Opcija() {
    const DisplaySet& set = ActiveSet();
    MenuItem("Standard1")->setChecked(Var.ActiveDisplaySet == 1);
    MenuItem("Presentation2")->setChecked(Var.ActiveDisplaySet == 2);
    MenuItem("Custom2")->setChecked(Var.ActiveDisplaySet == 3);
    // Preferences edits display set 3 only, so it is enabled only while that set is active,
    // matching the check in Preferences1Click.
    EnableCommand(MenuItem("Preferences1"), Var.ActiveDisplaySet == 3);
    if (Var.ResultsDir.empty()) Var.ResultsDir = ProgramFilePath(Var.ProgramDir, "ZELTsamples");

    GridShown = Var.CommonSet[84] == 1 ? 1 : 0;
    MenuItem("Grid1")->setChecked(GridShown == 1);
    ApplyTimeDiagramLook(set);
    // The cursor colour over the back wall, for windows that draw the cursor inverted.
    Var.CursorPenColor = set[8] ^ set[2];

    SegmentsShown = Var.CommonSet[0] != 0 ? 1 : 0;
    Panel5->TsegEdit1->setVisible(SegmentsShown == 1);
    ToolButton("sbShowSeg")->setChecked(SegmentsShown == 1);
    MenuItem("ShowTimeSegments1")->setChecked(SegmentsShown == 1);
    Var.CommonSet[1] = 0;

    // The box is set to the stored value first and only then armed.
    Panel5->CheckYAuto->setChecked(Var.YAutoScale == 1);
    yAutoBoxArmed_ = true;

    Var.HmsAxis = Var.CommonSet[101] != 0 ? 1 : 0;
    Var.SegmentLength = Var.CommonSet[4];
    Panel5->TsegLabel->setText(ToQ(SegmentLengthText(Var.SegmentLength, Var.HmsAxis == 1)));

    ApplyTimeAxisFormat();
    for (platform::ChartSeries* bars : {Series5, VolumeSeries2})
        bars->setActive(SegmentsShown == 1);
    Gumbi();
}

// The slots used are 0 for the line colour, 17 for the bars and their swatch, 6 and 7 for the
// marker swatches, and 8 for the cursor swatches. Slot 46 equal to 1 selects a 2-pixel line, and
// any other value a 1-pixel line.
void TMainForm::ApplyTimeDiagramLook(const DisplaySet& set) {
    const int lineWidth = set[46] == 1 ? 2 : 1;
    for (platform::ChartSeries* line : {Series1, FastLineSeries2}) {
        line->setColor(SlotColor(set, 0));
        line->setLineWidth(lineWidth);
    }
    for (platform::ChartSeries* bars : {Series5, VolumeSeries2}) bars->setColor(SlotColor(set, 17));
    for (platform::Chart* chart : {Chart1, Chart4}) ApplyChartLooks(*chart, set);
    SetSwatchColor(Panel5->Marker1Edit, SlotColor(set, 6));
    SetSwatchColor(Panel5->Marker1Edit1, SlotColor(set, 6));
    SetSwatchColor(Panel5->Marker2Edit, SlotColor(set, 7));
    SetSwatchColor(Panel5->Marker2Edit2, SlotColor(set, 7));
    SetSwatchColor(Panel5->Cursor1Edit, SlotColor(set, 8));
    SetSwatchColor(Panel5->Cursor2Edit, SlotColor(set, 8));
    SetSwatchColor(Panel5->TsegEdit1, SlotColor(set, 17));
}

// Only the gradient start, the panel colour and the gradient direction of Chart1 change. Every
// other look field is kept as it is.
void TMainForm::ResetChart1Gradient(const DisplaySet& set) {
    platform::ChartLook look = Chart1->look();
    look.gradient.start = SlotColor(set, 47);
    look.panelColor = SlotColor(set, 1);
    look.gradient.direction = platform::GradientDirectionFromIndex(set[45]);
    Chart1->setLook(look);
}

// The current look is copied, changed and set back, so look fields not named here keep their
// values. Slot 45 is the gradient direction that Preferences1Click writes. Grid visibility follows
// GridShown, not an entry of the set.
void TMainForm::ApplyChartLooks(platform::Chart& chart, const DisplaySet& set) {
    platform::ChartLook look = chart.look();
    look.panelColor = SlotColor(set, 1);
    look.gradient.visible = set[10] == 1;
    look.gradient.start = SlotColor(set, 47);
    look.gradient.direction = platform::GradientDirectionFromIndex(set[45]);
    look.backWallColor = SlotColor(set, 2);
    look.backWallTransparent = set[9] == 1;
    look.titleColor = SlotColor(set, 5);
    look.legendVisible = false;
    chart.setLook(look);
    for (platform::ChartAxis* axis : {&chart.leftAxis(), &chart.bottomAxis()}) {
        axis->setGridVisible(GridShown == 1);
        axis->setGridColor(SlotColor(set, 3));
        axis->setColor(SlotColor(set, 4));
    }
    chart.leftAxis().setLabelsSize(kLeftLabelsSize);
    chart.leftAxis().setTitleSize(kLeftTitleSize);
}

// Both bottom axes label seconds as numbers or as h:n:ss, and are titled to match.
void TMainForm::ApplyTimeAxisFormat() {
    const bool hms = Var.HmsAxis == 1;
    for (platform::Chart* chart : {Chart1, Chart4}) {
        if (hms) {
            chart->bottomAxis().setTimeOfDayLabels(1.0);
        } else {
            chart->bottomAxis().setNumberLabels();
        }
        chart->bottomAxis().setTitle(BottomAxisTitle());
    }
    MenuItem("Seconds1")->setChecked(!hms);
    MenuItem("HMS1")->setChecked(hms);
}

// The zoom range is reset to the current view, then the diagrams are redrawn. The zoom is applied
// again only while a zoom is active. Without a loaded file, FileNarisi returns at once, so only
// the buttons change and the diagrams are repainted.
void TMainForm::Gumbi() {
    MarkParameterButtons();
    Var.ZoomFrom = Var.ViewStart;
    Var.ZoomTo = Var.ViewEnd;
    FileNarisi();
    if (Var.ZoomActive == 1) OhraniZoom();
    RepaintTimeDiagrams();
}

// All slots from 1 to ParamCount are reset on both graphs, and then the one channel in view is
// marked. An invalid channel leaves no button of that graph marked.
void TMainForm::MarkParameterButtons() {
    for (int graph : {1, 2}) {
        for (int slot = 1; slot <= ParamCount; ++slot) {
            platform::ColorButton* button = Panel8->Button(graph, slot);
            button->setFaceColor(graph == 1 ? kGraph1Button : kGraph2Button);
            button->setSunken(false);
            MenuItem(ShowMenuItemName(graph, slot))->setChecked(false);
        }
        const int channel = graph == 1 ? Var.Channel1 : Var.Channel2;
        if (!ValidSlot(channel)) continue;
        Panel8->Button(graph, channel)->setFaceColor(kMarkedButton);
        Panel8->Button(graph, channel)->setSunken(true);
        MenuItem(ShowMenuItemName(graph, channel))->setChecked(true);
    }
}

// Captions and tooltips come from the catalogue of the loaded format. An absent slot gets a
// disabled button and a disabled show-menu item.
void TMainForm::ImeGumbov() {
    const int format = LoadedFormat();
    for (int graph : {1, 2}) {
        for (int slot = 1; slot <= ParamCount; ++slot) {
            platform::ColorButton* button = Panel8->Button(graph, slot);
            button->setText(ParamCaptions[format][slot]);
            button->setToolTip(ParamNames[format][slot]);
            button->setEnabled(Var.SlotPresent(slot));
            // A show-menu item of an absent parameter would draw a series that does not exist.
            MenuItem(ShowMenuItemName(graph, slot))->setEnabled(Var.SlotPresent(slot));
        }
    }
}

// A click on an absent parameter is ignored. Graph 1 sets Channel1, and any other graph number
// sets Channel2.
void TMainForm::ParameterClick(int graph, int slot) {
    if (!Var.SlotPresent(slot)) return;
    (graph == 1 ? Var.Channel1 : Var.Channel2) = slot;
    Gumbi();
}

void TMainForm::ShowParameterLabels() {
    // A valid channel gives its abbreviation followed by "=". An invalid one gives "=" alone.
    const auto label = [](int channel) {
        return ValidSlot(channel) ? QString(ParamAbbrevs[LoadedFormat()][channel]) + "="
                                  : QString("=");
    };
    Panel5->SetParameterLabels(label(Var.Channel1), label(Var.Channel2));
}

void TMainForm::Seconds1Click() {
    SelectTimeAxis(false);
}

void TMainForm::HMS1Click() {
    SelectTimeAxis(true);
}

// The diagrams take the new time format by loading the recording again from its own file, in
// the format it was loaded with. When that load fails, the recording in memory stays and is
// drawn in the new format.
void TMainForm::SelectTimeAxis(bool hms) {
    // HmsAxis and CommonSet[101] are kept equal. Opcija reads the format back from CommonSet[101].
    Var.HmsAxis = hms ? 1 : 0;
    Var.CommonSet[101] = Var.HmsAxis;
    ApplyTimeAxisFormat();
    Panel5->TsegLabel->setText(ToQ(SegmentLengthText(Var.SegmentLength, hms)));
    // Without a recording, only the axes and the segment label change.
    if (Var.DataFileName.empty()) return;
    bool reloaded = false;
    try {
        // The recording's own header count: an offset typed for a file that was then rejected
        // must not change how the loaded file reads.
        reloaded = LoadCheckedFile(Var.DataFileName, Var.InputFormat, Var.HeaderLineCount);
    } catch (...) {
        // The window is redrawn in the new format before the exception goes on, so the diagrams
        // match the axes. A successful reload redraws through ShowLoadedRecording.
        Gumbi();
        throw;
    }
    if (!reloaded) Gumbi();
}

void TMainForm::CheckYAutoClick() {
    if (!yAutoBoxArmed_) return;
    // Any change of the box rescales the Y axes and redraws the bars at the new height.
    Var.YAutoScale = Panel5->CheckYAuto->isChecked() ? 1 : 0;
    XYskala();
    NarisiSegmente();
    RepaintTimeDiagrams();
}

void TMainForm::w0Click() {
    // Format 1 is Finometer and format 2 is Niccomo. FileOpen preselects the dialog filter from
    // this choice.
    Var.ChosenInputFormat = 1;
    VrstaVhoda();
    FileOpen();
}

void TMainForm::w1Click() {
    Var.ChosenInputFormat = 2;
    VrstaVhoda();
    FileOpen();
}

}  // namespace zelt
