/*
 * Builds the main tool bar from a fixed table: the speed buttons are laid left to right, 30 px
 * apart, with an 8 px gap before each group. Then one coloured button is made per entry of
 * kLauncherButtons and placed by PlaceLaunchers. Every button starts disabled except Exit and
 * Open. Other code reaches the buttons by their object names through Button.
 */
#include "mainwindow/SpeedBar.h"

#include <QToolButton>
#include <array>

#include "analysis/ui/LauncherButtons.h"
#include "platform/ColorButton.h"
#include "platform/ToolGlyphs.h"

namespace zelt {
namespace {

constexpr int kButtonSize = 30;
constexpr int kButtonTop = 3;
constexpr int kGroupGap = 8;
// The 13 speed buttons and their four gaps end at 4 + 13 * 30 + 4 * 8 = 426, so the launchers
// start clear of them.
constexpr int kFirstLauncherLeft = 552;
const QColor kLauncherFace(0xe4, 0xea, 0xf2);

struct ButtonSpec {
    const char* name;
    const char* hint;
    ToolGlyph glyph;
    bool groupStart;  // a gap before the button
};

// The table's order is the order on the bar. Its names are what findChild and Button look buttons
// up by.
constexpr std::array<ButtonSpec, 13> kSpeedButtons = {{
    {"SbExit", "Exit", ToolGlyph::Exit, false},
    {"SbOpen", "Open", ToolGlyph::Open, false},
    {"SbSaveAs", "Save As", ToolGlyph::SaveAs, true},
    {"SbPrint", "Print", ToolGlyph::Print, false},
    {"sbPreview", "Print Preview", ToolGlyph::Preview, false},
    {"sbEdZoom", "Set Zoom", ToolGlyph::SetZoom, true},
    {"SbZoom", "Zoom", ToolGlyph::Zoom, false},
    {"SbUnzoom", "Unzoom", ToolGlyph::Unzoom, false},
    {"sbYScale", "Set Y Axis Scale", ToolGlyph::YScale, false},
    {"sbTseg", "Set Time Segment", ToolGlyph::TimeSegment, true},
    {"sbShowSeg", "Show Time Segments", ToolGlyph::ShowSegments, false},
    {"sbPatient", "Patient Record", ToolGlyph::Patient, true},
    {"sbExecKVX", "Open KVX Analysis software", ToolGlyph::Results, false},
}};

}  // namespace

TSpeedBar::TSpeedBar(QWidget* parent) : QFrame(parent) {
    setObjectName("SpeedBar");
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setFixedHeight(kHeight);

    // Trace: SbExit sits at 4 and SbOpen at 34. SbSaveAs starts a group, so it sits at 64 + 8 =
    // 72.
    int left = 4;
    for (const ButtonSpec& spec : kSpeedButtons) {
        if (spec.groupStart) left += kGroupGap;
        auto* button = new QToolButton(this);
        button->setObjectName(spec.name);
        button->setToolTip(spec.hint);
        button->setAutoRaise(true);
        // Tool buttons never take the keyboard: a Space meant for the window would run them.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(22, 22));
        button->setIcon(ToolIcon(spec.glyph));
        button->setGeometry(left, kButtonTop, kButtonSize, kButtonSize);
        button->setEnabled(false);
        left += kButtonSize;
    }
    // These lookups find the buttons by the table's names, so renaming an entry must be matched
    // here.
    auto* kvx = findChild<QToolButton*>("sbExecKVX");
    kvx->setText("KVX");
    kvx->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont bold = kvx->font();
    bold.setBold(true);
    kvx->setFont(bold);
    // Checkable, so the button stays pressed while the time segments are shown.
    findChild<QToolButton*>("sbShowSeg")->setCheckable(true);
    for (const char* name : {"SbExit", "SbOpen"}) findChild<QToolButton*>(name)->setEnabled(true);

    // Launchers are created without geometry; PlaceLaunchers below gives them their places.
    for (const LauncherButtonSpec& spec : kLauncherButtons) {
        auto* button = new platform::ColorButton(this);
        button->setObjectName(spec.name);
        button->setToolTip(spec.hint);
        button->setFaceColor(kLauncherFace);
        button->setIconSize(QSize(22, 22));
        button->setIcon(ToolIcon(spec.glyph));
        button->setEnabled(false);
    }
    PlaceLaunchers(kButtonSize);
}

// findChild searches all descendants and gives the first match, or nullptr when no child has that
// name.
QAbstractButton* TSpeedBar::Button(const char* name) const {
    return findChild<QAbstractButton*>(name);
}

// May be called again with another width to re-lay the launchers. For example, width 40 puts the
// third launcher (k = 2) at 552 + 80 = 632.
void TSpeedBar::PlaceLaunchers(int width) {
    for (std::size_t k = 0; k < kLauncherButtons.size(); ++k) {
        Button(kLauncherButtons[k].name)
            ->setGeometry(kFirstLauncherLeft + static_cast<int>(k) * width, kButtonTop, width,
                          kButtonSize);
    }
}

}  // namespace zelt
