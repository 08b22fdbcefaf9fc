// The frame's tool bar, launchers and parameter buttons.
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "analysis/ui/AnalysisFrame.h"
#include "analysis/ui/AnalysisFrameLayout.h"
#include "analysis/ui/AnalysisWindows.h"
#include "analysis/ui/LauncherButtons.h"
#include "model/ParameterCatalogue.h"
#include "platform/ColorButton.h"
#include "platform/Colors.h"
#include "platform/CommandGuard.h"
#include "platform/ToolGlyphs.h"

namespace zelt {

using namespace frame_layout;
using platform::ColorButton;
using platform::ColorFromDisplaySet;

namespace {

// Slot index of the button that HideThirteenthParameter hides in each column; slots count from 1.
constexpr int kThirteenthSlot = 13;

// Height of a column that holds `rows` parameter buttons: the caption, the rows, and a margin
// above and below. For example, 12 rows give 20 + 12 * 18 + 2 * 2 = 240.
int ButtonPanelHeight(int rows) {
    return kCaptionHeight + rows * kParameterButtonHeight + 2 * kPanelMargin;
}

// Auto-fill must be on, or the palette's Window colour is set but never painted behind the widget.
void SetBackground(QWidget& widget, int32_t color) {
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ColorFromDisplaySet(color));
    widget.setPalette(palette);
}

// Parameter slots are 1-based, so 0 and negative values fail, as does anything past ParamCount.
bool SlotInRange(int32_t slot) {
    return slot >= 1 && slot <= ParamCount;
}

// A catalogue text of the loaded format; empty for a format or slot outside the catalogue.
QString CatalogueText(const FormatSlotTexts& table, int32_t slot) {
    // Reads Var.InputFormat at call time, so the texts follow whatever format is loaded when the
    // caller runs.
    return zelt::CatalogueText(table, Var.InputFormat, slot);
}

}  // namespace

// Both lookups read the same launcher spec; one gives the tool button's object name and the other
// the Analyse menu item's.
const char* LauncherButtonName(Launcher kind) {
    return LauncherButtonOf(kind).name;
}

const char* AnalyseItemName(Launcher kind) {
    return LauncherButtonOf(kind).analyseItem;
}

// Lays the speed-bar buttons out left to right from nextToolLeft_, centred vertically ((36 - 32) /
// 2 = 2). Each call moves the cursor by 34, so after BuildToolBar resets it to 4, the buttons land
// at 4, 38, 72, 106 and 140.
QAbstractButton* TAnalysisFrame::AddFileButton(const QString& name, const QString& hint,
                                               const QIcon& icon) {
    auto* button = new QToolButton(speedBar_);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // a Space meant for the window would run it
    button->setGeometry(nextToolLeft_, (kToolbarHeight - kToolButtonSize) / 2, kToolButtonSize,
                        kToolButtonSize);
    nextToolLeft_ += kToolButtonSize + kToolButtonGap;
    return button;
}

// Finds a tool button by object name anywhere under speedBar_, and gives nullptr when no button
// has that name.
QAbstractButton* TAnalysisFrame::ToolButton(const QString& name) const {
    return speedBar_->findChild<QAbstractButton*>(name);
}

// Gives nullptr for a graph other than 1 or 2 or for a slot out of range, so callers may pass
// channel numbers unchecked. buttons_ is indexed directly by the 1-based graph and slot, which
// leaves index 0 unused.
ColorButton* TAnalysisFrame::ParameterButton(int graph, int slot) const {
    if ((graph != 1 && graph != 2) || !SlotInRange(slot)) return nullptr;
    return buttons_[static_cast<std::size_t>(graph)][static_cast<std::size_t>(slot)];
}

// Creates speedBar_, which AddFileButton and BuildLaunchers both parent their buttons to, so it
// must run before either. The layout cursor restarts at 4 here.
void TAnalysisFrame::BuildToolBar() {
    speedBar_ = new QFrame(client_);
    speedBar_->setObjectName("TSpeedbar");
    speedBar_->setFrameShape(QFrame::StyledPanel);
    SetBackground(*speedBar_, platform::clBtnFace);
    nextToolLeft_ = 4;
    connect(AddFileButton("SbExit", "Exit", ToolIcon(ToolGlyph::Exit)), &QAbstractButton::clicked,
            this, platform::Guarded(this, &TAnalysisFrame::FileExitItemClick));
    connect(AddFileButton("SbOpen", "Open", ToolIcon(ToolGlyph::Open)), &QAbstractButton::clicked,
            this, platform::Guarded(this, &TAnalysisFrame::SbOpenClick));
    connect(AddFileButton("SbSaveAs", "Save As", ToolIcon(ToolGlyph::SaveAs)),
            &QAbstractButton::clicked, this,
            platform::Guarded(this, &TAnalysisFrame::FileSaveAsItemClick));
    // The first report's print and preview buttons; a window without reports keeps the
    // frame's inert ones.
    const AnalysisReport first =
        traits_.reports.empty() ? AnalysisReport{} : traits_.reports.front();
    // Both commands call report 0. With no reports, the names and hints come from a default-built
    // AnalysisReport.
    connect(AddFileButton(first.print.button, first.print.hint, ToolIcon(ToolGlyph::Print)),
            &QAbstractButton::clicked, this, platform::Guarded([this] { PrintReport(0); }));
    connect(AddFileButton(first.preview.button, first.preview.hint, ToolIcon(ToolGlyph::Preview)),
            &QAbstractButton::clicked, this, platform::Guarded([this] { PreviewReport(0); }));
}

// The first and last entries of kLauncherButtons become sbTD_ and sbHRVres_, and every
// kAnalysisLaunchers entry goes into launchers_. Only look and wiring are set here; PlaceLaunchers
// gives the geometry.
void TAnalysisFrame::BuildLaunchers() {
    auto makeButton = [this](const LauncherButtonSpec& spec) {
        auto* button = new ColorButton(speedBar_);
        button->setObjectName(spec.name);
        button->setToolTip(spec.hint);
        button->setIcon(ToolIcon(spec.glyph));
        button->setIconSize(QSize(24, 24));
        button->setFaceColor(ColorFromDisplaySet(platform::clBtnFace));
        return button;
    };
    sbTD_ = makeButton(kLauncherButtons.front());
    connect(sbTD_, &QAbstractButton::clicked, this,
            platform::Guarded(this, &TAnalysisFrame::Timedomainplot1Click));
    for (const Launcher kind : kAnalysisLaunchers) {
        ColorButton* button = makeButton(LauncherButtonOf(kind));
        launchers_[kind] = button;
        // The window's own analysis is marked and does nothing; an analysis without a window
        // yet cannot be chosen.
        if (kind == traits_.kind) {
            button->setFaceColor(ColorFromDisplaySet(kMarkedButtonColor));
            continue;
        }
        // Whether an analysis window exists is checked once, while the buttons are built.
        button->setEnabled(AnalysisWindowExists(kind));
        connect(button, &QAbstractButton::clicked, this,
                platform::Guarded([this, kind] { SwitchTo(kind); }));
    }
    sbHRVres_ = makeButton(kLauncherButtons.back());
}

// Needs BuildLaunchers first, since launchers_[Launcher::FFT] is read. The width is read back
// after resize, because Qt clamps resize to the widget's size limits, and that value goes to
// Var.LauncherButtonWidth. With a step of 30, sbTD_ sits at 552, the analysis launchers at 582,
// 612 and so on, and sbHRVres_ one step after the last.
void TAnalysisFrame::PlaceLaunchers() {
    const int top = (kToolbarHeight - kToolButtonSize) / 2;
    launchers_[Launcher::FFT]->resize(kLauncherButtonWidth, kToolButtonSize);
    Var.LauncherButtonWidth = launchers_[Launcher::FFT]->width();
    const int step = Var.LauncherButtonWidth;
    sbTD_->setGeometry(kLauncherLeft, top, step, kToolButtonSize);
    // k starts at 1 because position 0 belongs to sbTD_.
    int k = 1;
    for (const Launcher kind : kAnalysisLaunchers)
        launchers_[kind]->setGeometry(kLauncherLeft + k++ * step, top, step, kToolButtonSize);
    sbHRVres_->setGeometry(kLauncherLeft + k * step, top, step, kToolButtonSize);
    // Grouped results never run.
    sbHRVres_->hide();
}

// Builds two columns, graph 1 and graph 2, inside panel15_, each sized for all ParamCount slots.
// The name, caption and colour arrays are indexed by graph, so entry 0 is a placeholder. Both
// columns are placed at (0, 0) here.
void TAnalysisFrame::BuildParameterPanels() {
    panel15_ = new QFrame(client_);
    panel15_->setObjectName("Panel15");
    const char* panelNames[] = {"", "Panel20", "Panel21"};
    const char* captionNames[] = {"", "ZgGr", "SpGr"};
    const int32_t panelColors[] = {0, kGraph1PanelColor, kGraph2PanelColor};
    for (int graph : {1, 2}) {
        auto* panel = new QFrame(panel15_);
        panel->setObjectName(panelNames[graph]);
        SetBackground(*panel, panelColors[graph]);
        panel->setGeometry(0, 0, kParameterPanelWidth, ButtonPanelHeight(ParamCount));
        auto* caption = new QLabel(panel);
        caption->setObjectName(captionNames[graph]);
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet("QLabel { color: white; font-weight: bold; }");
        caption->setGeometry(kPanelMargin, kPanelMargin, kParameterPanelWidth - 2 * kPanelMargin,
                             kCaptionHeight);
        buttonPanels_[static_cast<std::size_t>(graph)] = panel;
        graphCaptions_[static_cast<std::size_t>(graph)] = caption;
        for (int slot = 1; slot <= ParamCount; ++slot) {
            auto* button = new ColorButton(panel);
            button->setObjectName(ParameterButtonName(graph, slot));
            // Slot 1 starts just below the caption at y = 2 + 20 = 22, and each later slot is 18
            // lower: slot 2 at 40, slot 3 at 58.
            button->setGeometry(kPanelMargin,
                                kPanelMargin + kCaptionHeight + (slot - 1) * kParameterButtonHeight,
                                kParameterPanelWidth - 2 * kPanelMargin, kParameterButtonHeight);
            connect(button, &QAbstractButton::clicked, this,
                    platform::Guarded([this, graph, slot] { ParameterClick(graph, slot); }));
            buttons_[static_cast<std::size_t>(graph)][static_cast<std::size_t>(slot)] = button;
        }
    }
}

// Gives both columns the same caption and tooltip for each slot, taken from the catalogue for the
// loaded format. Each button is enabled only when Var.SlotPresent says the slot has data.
void TAnalysisFrame::ImeGumbov() {
    for (int slot = 1; slot <= ParamCount; ++slot)
        for (int graph : {1, 2}) {
            ColorButton* button = ParameterButton(graph, slot);
            if (!button) continue;
            button->setText(CatalogueText(ParamCaptions, slot));
            button->setToolTip(CatalogueText(ParamNames, slot));
            button->setEnabled(Var.SlotPresent(slot));
        }
}

// Does nothing for a window without parameter buttons. It needs ParamCount of at least 13, since
// the button fetched for slot 13 is used without a null check. Each column shrinks by 2 * 18 = 36
// pixels.
void TAnalysisFrame::HideThirteenthParameter() {
    if (!HasParameterButtons()) return;
    // Both columns become two rows shorter; the fourteenth button, which a Finometer recording
    // does not fill, falls outside them.
    for (int graph : {1, 2}) {
        ParameterButton(graph, kThirteenthSlot)->hide();
        buttonPanels_[static_cast<std::size_t>(graph)]->resize(kParameterPanelWidth,
                                                               ButtonPanelHeight(ParamCount - 2));
    }
}

// Every button is first reset to its column colour and raised, so the button marked for a previous
// channel loses its mark. Then the button for each graph's channel is marked; a channel outside
// 1..ParamCount marks nothing.
void TAnalysisFrame::ColourParameterButtons() {
    for (int graph : {1, 2})
        for (int slot = 1; slot <= ParamCount; ++slot) {
            ColorButton* button = ParameterButton(graph, slot);
            if (!button) continue;
            button->setFaceColor(
                ColorFromDisplaySet(graph == 1 ? kGraph1ButtonColor : kGraph2ButtonColor));
            button->setSunken(false);
        }
    for (int graph : {1, 2}) {
        const int32_t channel = graph == 1 ? Var.Channel1 : Var.Channel2;
        if (ColorButton* button = ParameterButton(graph, channel)) {
            button->setFaceColor(ColorFromDisplaySet(kMarkedButtonColor));
            button->setSunken(true);
        }
    }
}

// Each caption shows the short name of its graph's channel. It is left out while the caption is
// not yet built, and it shows empty text for a channel the catalogue lacks.
void TAnalysisFrame::ShowParameterCaptions() {
    for (int graph : {1, 2})
        if (QLabel* caption = graphCaptions_[static_cast<std::size_t>(graph)])
            caption->setText(
                CatalogueText(ParamCaptions, graph == 1 ? Var.Channel1 : Var.Channel2));
}

}  // namespace zelt
