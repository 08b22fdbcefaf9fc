/*
 * Builds the main window's left panel, two coloured frames (Panel12 for graph 1, Panel13 for graph
 * 2), each with one ColorButton per parameter slot at fixed positions. A click on any button is
 * re-emitted as parameterClicked(graph, slot). The buttons are kept in a table indexed by graph
 * and slot, where row 0 and slot 0 stay null, and Button reads that table. PlaceButtonPanels later
 * sets both frames' position and height, and ShowMenuItemName maps the same graph and slot numbers
 * to menu object names.
 */
#include "mainwindow/ParameterPanel.h"

#include "model/ParameterCatalogue.h"
#include "platform/ColorButton.h"

namespace zelt {
namespace {

// Entry 0 is empty so that slot numbers index directly.
constexpr std::array<const char*, ParamCount + 1> kGraph1Items = {
    "",     "shm1", "shm2",  "shm3",  "shm4",  "shm5",  "shm6", "shm7",
    "shm8", "shm9", "shm10", "shm11", "shm12", "shm13", "shm14"};
constexpr std::array<const char*, ParamCount + 1> kGraph2Items = {
    "",      "shm14a", "shm24",  "shm34",  "shm44",  "shm54",  "shm64", "shm74",
    "shm84", "shm94",  "shm104", "shm114", "shm124", "shm134", "shm144"};

// Room between a button panel's edge and its buttons.
constexpr int kPanelMargin = 2;
// Frame of a button panel around its rows.
constexpr int kPanelFrame = 5;

const QColor kGraph1Panel(0x2f, 0x5f, 0x9e);
const QColor kGraph2Panel(0x2a, 0x7f, 0x7f);

QFrame* ButtonPanel(QWidget* parent, const char* name, const QColor& color) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    // Without auto-fill the Window colour set below would not be painted.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
    return panel;
}

}  // namespace

const char* ShowMenuItemName(int graph, int slot) {
    // A graph other than 1 reads the second table. at() throws std::out_of_range for a slot
    // outside 0..ParamCount.
    return (graph == 1 ? kGraph1Items : kGraph2Items).at(static_cast<std::size_t>(slot));
}

TParameterPanel::TParameterPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel8");
    setFixedWidth(kWidth);
    Panel12 = ButtonPanel(this, "Panel12", kGraph1Panel);
    Panel13 = ButtonPanel(this, "Panel13", kGraph2Panel);
    for (int graph : {1, 2}) {
        QFrame* panel = graph == 1 ? Panel12 : Panel13;
        for (int slot = 1; slot <= ParamCount; ++slot) {
            auto* button = new platform::ColorButton(panel);
            button->setObjectName(ParameterButtonName(graph, slot));
            // Placed by fixed geometry, not a layout. For slot 3 the top is 2 + 2 * 18 = 38 and
            // the width is 108 - 4 = 104.
            button->setGeometry(kPanelMargin, kPanelMargin + (slot - 1) * kButtonHeight,
                                kWidth - 2 * kPanelMargin, kButtonHeight);
            connect(button, &QAbstractButton::clicked, this,
                    [this, graph, slot] { emit parameterClicked(graph, slot); });
            buttons_[static_cast<std::size_t>(graph)][static_cast<std::size_t>(slot)] = button;
        }
    }
}

platform::ColorButton* TParameterPanel::Button(int graph, int slot) const {
    // at() throws for indices beyond the table; graph 0 or slot 0 returns nullptr.
    return buttons_.at(static_cast<std::size_t>(graph)).at(static_cast<std::size_t>(slot));
}

void TParameterPanel::PlaceButtonPanels(int graph1Top, int graph2Top, bool thirteenthShown) {
    const int fullHeight = ParamCount * kButtonHeight + kPanelFrame;
    // With ParamCount at 14, the full height is 14 * 18 + 5 = 257. Without the 13th parameter it
    // is 257 - 36 = 221, which cuts off the last two rows.
    const int height = thirteenthShown ? fullHeight : fullHeight - 2 * kButtonHeight;
    Panel12->setGeometry(0, graph1Top, kWidth, height);
    Panel13->setGeometry(0, graph2Top, kWidth, height);
}

}  // namespace zelt
