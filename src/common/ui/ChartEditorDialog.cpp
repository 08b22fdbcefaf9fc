/*
 * Edits a chart's axes and series formatting on copies. The constructor loads each axis into its
 * controls and copies every series' colour and line width into formats_. The series controls then
 * change only formats_. OKBtnClick checks both axes through ReadAxisEntry; the first fault is
 * shown and focus goes to the faulty field. Only when both axes pass does apply write the axes and
 * every series format to the chart, replot it and close the dialog. formats_, the series list and
 * the chart's series share one index, because a single loop fills them.
 */
#include "common/ui/ChartEditorDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/NumberText.h"
#include "platform/Chart.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"

namespace zelt {

namespace {

// Six decimals are used both by the edits and by ValueText.
constexpr int kAxisDecimals = 6;
constexpr int kWidestLine = 10;

platform::NumericEdit* AxisEdit(QWidget* parent, const QString& name) {
    auto* edit = new platform::NumericEdit(parent);
    edit->setObjectName(name);
    edit->setDecimals(kAxisDecimals);
    return edit;
}

// The shortest text of a value in the edits: trailing zeros of the fixed form dropped.
QString ValueText(double value) {
    QString text = platform::ToQ(FixedText(value, kAxisDecimals));
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.'))) text.chop(1);
    return text;
}

void SetSwatch(QPushButton* button, const QColor& color) {
    button->setStyleSheet(QString("background-color: %1").arg(color.name()));
}

AxisEntryTexts TextsOf(const ChartEditorDialog::AxisControls& controls) {
    AxisEntryTexts texts;
    texts.automatic = controls.automatic->isChecked();
    texts.minimum = platform::ToStd(controls.minimum->text());
    texts.maximum = platform::ToStd(controls.maximum->text());
    texts.increment = platform::ToStd(controls.increment->text());
    return texts;
}

platform::NumericEdit* FieldOf(const ChartEditorDialog::AxisControls& controls, AxisField field) {
    switch (field) {
        case AxisField::Minimum:
            return controls.minimum;
        case AxisField::Maximum:
            return controls.maximum;
        case AxisField::Increment:
            return controls.increment;
    }
    // A field value outside the three cases falls back to the minimum edit.
    return controls.minimum;
}

// The axis entry, or nothing after its fault has been shown.
std::optional<AxisEntry> ReadAxis(QWidget* parent,
                                  const ChartEditorDialog::AxisControls& controls) {
    // The result is a variant holding either the parsed AxisEntry or an AxisEntryError naming the
    // faulty field.
    auto read = ReadAxisEntry(TextsOf(controls));
    if (const auto* error = std::get_if<AxisEntryError>(&read)) {
        platform::ShowUserError(parent, platform::ToQ(error->text));
        FieldOf(controls, error->field)->setFocus();
        return std::nullopt;
    }
    return std::get<AxisEntry>(read);
}

void ApplyAxis(platform::ChartAxis& axis, const AxisEntry& entry, const QString& title) {
    // The scale starts from the axis's current scale. An automatic entry therefore leaves the old
    // minimum and maximum in place and changes only the mode and increment.
    platform::AxisScale scale = axis.scale();
    scale.automatic = entry.automatic;
    scale.increment = entry.increment;
    if (!entry.automatic) {
        scale.minimum = entry.minimum;
        scale.maximum = entry.maximum;
    }
    axis.setScale(scale);
    axis.setTitle(title);
}

}  // namespace

ChartEditorDialog::ChartEditorDialog(platform::Chart& chart, QWidget* parent)
    : QDialog(parent), chart_(chart) {
    setObjectName("ChartEditor1");
    setWindowTitle("Editing " + chart.objectName());
    setModal(true);
    // QColorDialog::getColor returns an invalid colour on Cancel, and chooseSeriesColor reads that
    // as "keep".
    chooseColor = [](const QColor& current, QWidget* owner) {
        return QColorDialog::getColor(current, owner, "Series Colour");
    };

    leftAxis = axisControls("LeftAxis", "Left Axis");
    bottomAxis = axisControls("BottomAxis", "Bottom Axis");
    loadAxis(leftAxis, chart.leftAxis());
    loadAxis(bottomAxis, chart.bottomAxis());

    auto* seriesGroup = new QGroupBox("Series", this);
    seriesGroup->setObjectName("SeriesFormat");
    seriesList = new QComboBox(seriesGroup);
    seriesList->setObjectName("SeriesList");
    seriesColor = new QPushButton(seriesGroup);
    seriesColor->setObjectName("SeriesColor");
    seriesColor->setFixedWidth(60);
    seriesWidth = new QSpinBox(seriesGroup);
    seriesWidth->setObjectName("SeriesWidth");
    seriesWidth->setRange(1, kWidestLine);
    for (int i = 0; i < chart.seriesCount(); ++i) {
        const auto& series = chart.series(i);
        // A series with no title is listed under its name.
        seriesList->addItem(series.title().isEmpty() ? series.name() : series.title());
        formats_.push_back({series.color(), series.style().lineWidth});
    }
    auto* seriesForm = new QFormLayout(seriesGroup);
    seriesForm->addRow("Series:", seriesList);
    seriesForm->addRow("Colour:", seriesColor);
    seriesForm->addRow("Line width:", seriesWidth);
    // With no series, the whole series group is disabled.
    seriesGroup->setEnabled(!formats_.empty());
    connect(seriesList, &QComboBox::currentIndexChanged, this,
            platform::Guarded(this, &ChartEditorDialog::showSeries));
    connect(seriesColor, &QPushButton::clicked, this,
            platform::Guarded(this, &ChartEditorDialog::chooseSeriesColor));
    // When showSeries calls setValue, this slot fires too. By then the combo's current index
    // already names the shown series, so it only writes back the width it read.
    connect(seriesWidth, &QSpinBox::valueChanged, this, platform::Guarded([this](int width) {
                int index = seriesList->currentIndex();
                if (index >= 0) formats_[static_cast<size_t>(index)].lineWidth = width;
            }));
    // After the first addItem the combo's current index is 0, so the first series is shown. With
    // no series it is -1 and showSeries does nothing.
    showSeries(seriesList->currentIndex());

    const platform::DialogButtons foot = platform::AddDialogButtons(*this);
    OKBtn = foot.confirm;
    CancelBtn = foot.cancel;
    connect(OKBtn, &QPushButton::clicked, this,
            platform::Guarded(this, &ChartEditorDialog::OKBtnClick));

    auto* axes = new QHBoxLayout;
    axes->addWidget(leftAxis.group);
    axes->addWidget(bottomAxis.group);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(axes);
    layout->addWidget(seriesGroup);
    layout->addLayout(foot.row);
}

ChartEditorDialog::AxisControls ChartEditorDialog::axisControls(const char* name,
                                                                const QString& caption) {
    AxisControls controls;
    QString prefix(name);
    controls.group = new QGroupBox(caption, this);
    controls.group->setObjectName(prefix);
    controls.automatic = new QCheckBox("Automatic", controls.group);
    controls.automatic->setObjectName(prefix + "Automatic");
    controls.minimum = AxisEdit(controls.group, prefix + "Minimum");
    controls.maximum = AxisEdit(controls.group, prefix + "Maximum");
    controls.increment = AxisEdit(controls.group, prefix + "Increment");
    controls.title = new QLineEdit(controls.group);
    controls.title->setObjectName(prefix + "Title");
    auto* form = new QFormLayout(controls.group);
    form->addRow(controls.automatic);
    form->addRow("Minimum:", controls.minimum);
    form->addRow("Maximum:", controls.maximum);
    form->addRow("Increment:", controls.increment);
    form->addRow("Title:", controls.title);
    connect(controls.automatic, &QCheckBox::toggled, this,
            platform::Guarded([controls](bool automatic) {
                controls.minimum->setEnabled(!automatic);
                controls.maximum->setEnabled(!automatic);
            }));
    return controls;
}

void ChartEditorDialog::loadAxis(const AxisControls& controls, const platform::ChartAxis& axis) {
    controls.automatic->setChecked(axis.automatic());
    // Enabling is set here directly because setChecked emits toggled only when the state changes.
    // An unchecked box loading a non-automatic axis would otherwise fire nothing.
    controls.minimum->setEnabled(!axis.automatic());
    controls.maximum->setEnabled(!axis.automatic());
    controls.minimum->setText(ValueText(axis.minimum()));
    controls.maximum->setText(ValueText(axis.maximum()));
    controls.increment->setText(ValueText(axis.increment()));
    controls.title->setText(axis.title());
}

void ChartEditorDialog::showSeries(int index) {
    // This guards the -1 of an empty or cleared combo and any index past formats_.
    if (index < 0 || static_cast<size_t>(index) >= formats_.size()) return;
    const SeriesFormat& format = formats_[static_cast<size_t>(index)];
    SetSwatch(seriesColor, format.color);
    seriesWidth->setValue(format.lineWidth);
}

void ChartEditorDialog::setPendingColor(int index, const QColor& color) {
    // at() throws on an index outside formats_, since callers outside the dialog can pass any
    // index.
    formats_.at(static_cast<size_t>(index)).color = color;
    // The swatch is repainted only when the changed series is the one on show.
    if (index == seriesList->currentIndex()) SetSwatch(seriesColor, color);
}

void ChartEditorDialog::chooseSeriesColor() {
    int index = seriesList->currentIndex();
    if (index < 0) return;
    QColor chosen = chooseColor(formats_[static_cast<size_t>(index)].color, this);
    if (chosen.isValid()) setPendingColor(index, chosen);
}

void ChartEditorDialog::OKBtnClick() {
    // The left axis is checked first, so a fault in the bottom axis is reported only once the left
    // one passes. On any fault nothing is applied and the dialog stays open.
    auto left = ReadAxis(this, leftAxis);
    if (!left) return;
    auto bottom = ReadAxis(this, bottomAxis);
    if (!bottom) return;
    apply(*left, *bottom);
    accept();
}

void ChartEditorDialog::apply(const AxisEntry& left, const AxisEntry& bottom) {
    // The titles are taken unchecked from the edits at the moment OK is pressed.
    ApplyAxis(chart_.leftAxis(), left, leftAxis.title->text());
    ApplyAxis(chart_.bottomAxis(), bottom, bottomAxis.title->text());
    for (size_t i = 0; i < formats_.size(); ++i) {
        auto& series = chart_.series(static_cast<int>(i));
        series.setColor(formats_[i].color);
        series.setLineWidth(formats_[i].lineWidth);
    }
    // The chart is replotted once, after every axis and series change.
    chart_.replot();
}

bool EditChart(QWidget* parent, platform::Chart& chart) {
    ChartEditorDialog editor(chart, parent);
    // OKBtnClick calls accept only after apply, so an accepted result means the changes reached
    // the chart.
    return platform::Dialogs().exec(editor) == QDialog::Accepted;
}

}  // namespace zelt
