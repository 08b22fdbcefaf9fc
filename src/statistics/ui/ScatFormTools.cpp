// The Poincare plot window's own tool bar controls: the four show buttons and the point size;
// the frame adds the automatic scale box.
#include <QCheckBox>
#include <QSpinBox>
#include <tuple>

#include "platform/CommandGuard.h"
#include "statistics/ui/ScatForm.h"
#include "statistics/ui/ScatToolIcons.h"

namespace zelt {

namespace {

constexpr int kDefaultPointSize = 10;  // until the common set's size is applied

}  // namespace

void TScatForm::BuildToolControls() {
    const std::tuple<const char*, const char*, ScatGlyph> buttons[] = {
        {"sbPikaPlot", "Show Points", ScatGlyph::Points},
        {"sbLinePlot", "Show Slope", ScatGlyph::Slope},
        {"sbSDA", "Show SD", ScatGlyph::SD},
        {"sbEll", "Show Ellipse", ScatGlyph::Ellipse},
    };
    for (const auto& [name, hint, glyph] : buttons)
        AddToggleButton(name, hint, ScatToolIcon(glyph));
    AddToolLabel("Label1", "Points Size:");
    SpinEdit1 = AddToolSpinEdit("SpinEdit1", "Points Size", kMinPointSize, kMaxPointSize, 1,
                                kDefaultPointSize, true);
    connect(SpinEdit1, &QSpinBox::valueChanged, this,
            platform::Guarded(this, &TScatForm::SpinEdit1Change));
    CheckSGAuto = AutoScaleBox();
    CheckSGAuto->setToolTip("X and Y Axis Auto Scale");
}

}  // namespace zelt
