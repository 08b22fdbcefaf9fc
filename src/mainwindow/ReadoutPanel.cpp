/*
 * Builds the main window's right read-out panel as a column of sunken group frames: cursor, marker
 * 1, marker 2, difference, time range and segment. Each group is a grid of caption, right-aligned
 * value label and, in some rows, a colour swatch, and the Y AutoScale check box follows the
 * groups. Values start as "0", and the reset methods put them back to "0". SetParameterLabels
 * writes each diagram's parameter name into the four groups that show it. The constructor records
 * the width the panel needs, ContentSize widens it for longer values, and event() emits
 * ContentChanged on every layout request so the container can resize.
 */
#include "mainwindow/ReadoutPanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/PanelScrollArea.h"
#include "platform/WrappingLabel.h"

namespace zelt {
namespace {

const QColor kGraph1Text(0x1f, 0x4e, 0x8c);
const QColor kGraph2Text(0x1f, 0x6f, 0x6f);
// Size of every colour swatch, in pixels.
constexpr QSize kSwatchSize(14, 10);
// The width of the read-out column: any value of an ordinary recording fits. A longer one (a
// value of 1E30 has 34 characters) widens the panel, which then scrolls sideways.
constexpr const char* kWidestValue = "-0000000.00";

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    // A null name leaves the objectName empty.
    if (name != nullptr) label->setObjectName(name);
    return label;
}

QLabel* Value(QWidget* parent, const char* name) {
    auto* label = new platform::WrappingLabel(parent);
    label->setObjectName(name);
    // Starts at "0", the same text the reset methods write. Right alignment keeps the digits of
    // the values lined up.
    label->setText("0");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* Caption(QWidget* parent, const QString& text) {
    QLabel* label = Label(parent, nullptr, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* ParameterLabel(QWidget* parent, const char* name, const QColor& color) {
    QLabel* label = Label(parent, name, QString());
    QPalette palette = label->palette();
    // The text colour tells graph 1's parameter from graph 2's.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QWidget* Swatch(QWidget* parent, const char* name) {
    auto* swatch = new QFrame(parent);
    swatch->setObjectName(name);
    swatch->setFixedSize(kSwatchSize);
    swatch->setAutoFillBackground(true);
    // The swatch is disabled, so it ignores input and paints from the Disabled colour group, which
    // is why SetSwatchColor sets every group.
    swatch->setEnabled(false);
    return swatch;
}

// A read-out group: a sunken panel with a grid of caption, value and swatch columns.
QFrame* Group(QWidget* parent, const char* name, const QString& hint, QGridLayout*& grid) {
    // Returns the frame and passes back its new grid through `grid`. Column 1 holds the values,
    // stretches, and is at least as wide as kWidestValue in the group's font.
    auto* group = new QFrame(parent);
    group->setObjectName(name);
    group->setToolTip(hint);
    group->setFrameShape(QFrame::StyledPanel);
    group->setFrameShadow(QFrame::Sunken);
    grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, group->fontMetrics().horizontalAdvance(kWidestValue));
    return group;
}

// Stacks two swatches 2 pixels apart so they fit one grid cell.
QWidget* SwatchPair(QWidget* parent, QWidget* first, QWidget* second) {
    auto* pair = new QWidget(parent);
    auto* layout = new QVBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(first);
    layout->addWidget(second);
    return pair;
}

}  // namespace

void SetSwatchColor(QWidget* swatch, const QColor& color) {
    QPalette palette = swatch->palette();
    // All three colour groups get the colour, so a disabled swatch, or one in an inactive window,
    // still shows it.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, color);
    swatch->setPalette(palette);
}

TReadoutPanel::TReadoutPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel5");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(6);
    // Each Group call rebinds `grid`, so the widgets added after it go into that group.
    QGridLayout* grid = nullptr;

    QFrame* cursor = Group(this, "Panel4", "Cursor Position", grid);
    grid->addWidget(Label(cursor, nullptr, "t ="), 0, 0);
    grid->addWidget(tempT = Value(cursor, "tempT"), 0, 1);
    grid->addWidget(Label12 = ParameterLabel(cursor, "Label12", kGraph1Text), 1, 0);
    grid->addWidget(TempY = Value(cursor, "TempY"), 1, 1);
    grid->addWidget(Cursor1Edit = Swatch(cursor, "Cursor1Edit"), 1, 2);
    grid->addWidget(Label21 = ParameterLabel(cursor, "Label21", kGraph2Text), 2, 0);
    grid->addWidget(tempY1 = Value(cursor, "tempY1"), 2, 1);
    grid->addWidget(Cursor2Edit = Swatch(cursor, "Cursor2Edit"), 2, 2);
    column->addWidget(cursor);

    QFrame* marker1 = Group(this, "Panel2", "Marker 1 - Mouse Left Click", grid);
    grid->addWidget(Caption(marker1, "Marker 1:"), 0, 0);
    grid->addWidget(Marker1Time = Value(marker1, "Marker1Time"), 0, 1);
    grid->addWidget(Marker1Edit = Swatch(marker1, "Marker1Edit"), 0, 2);
    grid->addWidget(Label3 = ParameterLabel(marker1, "Label3", kGraph1Text), 1, 0);
    grid->addWidget(Marker1Y = Value(marker1, "Marker1Y"), 1, 1);
    grid->addWidget(Label27 = ParameterLabel(marker1, "Label27", kGraph2Text), 2, 0);
    grid->addWidget(Marker1Y1 = Value(marker1, "Marker1Y1"), 2, 1);
    column->addWidget(marker1);

    QFrame* marker2 = Group(this, "Panel1", "Marker2 - Mouse Right Click", grid);
    grid->addWidget(Caption(marker2, "Marker 2:"), 0, 0);
    grid->addWidget(Marker2Time = Value(marker2, "Marker2Time"), 0, 1);
    grid->addWidget(Marker2Edit = Swatch(marker2, "Marker2Edit"), 0, 2);
    grid->addWidget(Label6 = ParameterLabel(marker2, "Label6", kGraph1Text), 1, 0);
    grid->addWidget(Marker2Y = Value(marker2, "Marker2Y"), 1, 1);
    grid->addWidget(Label33 = ParameterLabel(marker2, "Label33", kGraph2Text), 2, 0);
    grid->addWidget(Marker2Y1 = Value(marker2, "Marker2Y1"), 2, 1);
    column->addWidget(marker2);

    QFrame* difference = Group(this, "Panel3", "Marker2 - Marker1", grid);
    grid->addWidget(Caption(difference, "Difference:"), 0, 0);
    grid->addWidget(DTime = Value(difference, "DTime"), 0, 1);
    Marker1Edit1 = Swatch(difference, "Marker1Edit1");
    Marker2Edit2 = Swatch(difference, "Marker2Edit2");
    // Both marker swatches share column 2 of the difference row.
    grid->addWidget(SwatchPair(difference, Marker1Edit1, Marker2Edit2), 0, 2);
    grid->addWidget(Label8 = ParameterLabel(difference, "Label8", kGraph1Text), 1, 0);
    grid->addWidget(dY = Value(difference, "dY"), 1, 1);
    grid->addWidget(Label39 = ParameterLabel(difference, "Label39", kGraph2Text), 2, 0);
    grid->addWidget(dY1 = Value(difference, "dY1"), 2, 1);
    column->addWidget(difference);

    QFrame* range = Group(this, "Panel7", "X Axis Scale", grid);
    // The caption spans all three columns, leaving column 1's minimum width to the values below.
    grid->addWidget(Caption(range, "Time Range:"), 0, 0, 1, 3);
    grid->addWidget(Label(range, nullptr, "Tmin="), 1, 0);
    grid->addWidget(LTmin = Value(range, "LTmin"), 1, 1);
    grid->addWidget(Label(range, nullptr, "Tmax="), 2, 0);
    grid->addWidget(LTmax = Value(range, "LTmax"), 2, 1);
    column->addWidget(range);

    QFrame* segment = Group(this, "Panel6", "Segment Lenght", grid);
    grid->addWidget(Caption(segment, "Time Segment:"), 0, 0, 1, 3);
    grid->addWidget(Label(segment, nullptr, "Ts="), 1, 0);
    grid->addWidget(TsegLabel = Value(segment, "TsegLabel"), 1, 1);
    grid->addWidget(TsegEdit1 = Swatch(segment, "TsegEdit1"), 1, 2);
    column->addWidget(segment);

    CheckYAuto = new QCheckBox("Y AutoScale", this);
    CheckYAuto->setObjectName("CheckYAuto");
    CheckYAuto->setToolTip("Y Axis Autoscale");
    column->addWidget(CheckYAuto);
    column->addStretch(1);
    // Wide enough for every caption beside the widest ordinary read-out.
    designedWidth_ = std::max(kWidth, column->sizeHint().width());
    // Width as above, height from the column's size hint.
    resize(designedWidth_, column->sizeHint().height());
}

QSize TReadoutPanel::ContentSize() const {
    // Wider than designed for a value that needs it, so that no value is ever cut.
    return {std::max(designedWidth_, layout()->totalMinimumSize().width()),
            platform::ContentHeight(*this)};
}

bool TReadoutPanel::event(QEvent* event) {
    // The base class handles the event first, and its result is returned unchanged.
    const bool handled = QFrame::event(event);
    // A value's new text has reached the panel's layout.
    if (event->type() == QEvent::LayoutRequest) emit ContentChanged();
    return handled;
}

void TReadoutPanel::SetParameterLabels(const QString& graph1, const QString& graph2) {
    // Each parameter name appears in the cursor, marker 1, marker 2 and difference groups.
    for (QLabel* label : {Label12, Label3, Label6, Label8}) label->setText(graph1);
    for (QLabel* label : {Label21, Label27, Label33, Label39}) label->setText(graph2);
}

void TReadoutPanel::ResetMarkers() {
    // The marker and difference values only; the cursor values are left alone.
    for (QLabel* label :
         {Marker1Y, Marker1Time, Marker2Y, Marker2Time, dY, DTime, Marker1Y1, Marker2Y1, dY1})
        label->setText("0");
}

void TReadoutPanel::ResetCursor() {
    // The cursor values only.
    for (QLabel* label : {tempT, TempY, tempY1}) label->setText("0");
}

}  // namespace zelt
