// The Poincare plot window's own tool bar controls: the four show buttons, the point size and
// the automatic scale box.
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include "statistics/ui/ScatForm.h"
#include "statistics/ui/ScatToolIcons.h"

namespace zelt {

namespace {

constexpr int kControlGap = 6;

}  // namespace

void TScatForm::BuildToolControls() {
    const struct {
        const char* name;
        const char* hint;
        ScatGlyph glyph;
        void (TScatForm::*handler)();
    } buttons[] = {
        {"sbPikaPlot", "Show Points", ScatGlyph::Points, &TScatForm::sbPikaPlotClick},
        {"sbLinePlot", "Show Slope", ScatGlyph::Slope, &TScatForm::sbLinePlotClick},
        {"sbSDA", "Show SD", ScatGlyph::SD, &TScatForm::sbSDAClick},
        {"sbEll", "Show Ellipse", ScatGlyph::Ellipse, &TScatForm::sbEllClick},
    };
    QAbstractButton* last = nullptr;
    for (const auto& spec : buttons) {
        last = AddToolButton(spec.name, spec.hint, ScatToolIcon(spec.glyph));
        last->setCheckable(true);
        connect(last, &QAbstractButton::clicked, this, spec.handler);
    }
    QWidget* bar = last->parentWidget();
    int left = last->geometry().right() + 1 + 2 * kControlGap;
    const int top = last->y(), height = last->height();

    auto* caption = new QLabel("Points Size:", bar);
    caption->setObjectName("Label1");
    caption->adjustSize();
    caption->move(left, top + (height - caption->height()) / 2);
    left += caption->width() + kControlGap / 2;

    SpinEdit1 = new QSpinBox(bar);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(kMinPointSize, kMaxPointSize);
    SpinEdit1->setValue(10);
    SpinEdit1->setGeometry(left, top + (height - 24) / 2, 52, 24);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TScatForm::SpinEdit1Change);
    left += SpinEdit1->width() + 2 * kControlGap;

    CheckSGAuto = new QCheckBox("AutoScale", bar);
    CheckSGAuto->setObjectName("CheckSGAuto");
    CheckSGAuto->setToolTip("X and Y Axis Auto Scale");
    CheckSGAuto->adjustSize();
    CheckSGAuto->move(left, top + (height - CheckSGAuto->height()) / 2);
    connect(CheckSGAuto, &QCheckBox::clicked, this, &TScatForm::CheckSGAutoClick);
}

}  // namespace zelt
