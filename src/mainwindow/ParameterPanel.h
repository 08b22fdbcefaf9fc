// The left side panel of the main window: the 14 parameter buttons of the upper diagram in
// Panel12 and those of the lower diagram in Panel13, one per parameter slot.
#pragma once

#include <QFrame>
#include <array>

#include "model/Variable.h"

namespace zelt {

namespace platform {
class ColorButton;
}

class TParameterPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TParameterPanel(QWidget* parent = nullptr);

    // The button of `slot` (1..14) for graph 1 (upper) or 2 (lower).
    platform::ColorButton* Button(int graph, int slot) const;

    // Puts each button panel level with the top of its diagram; a panel shows 14 rows when
    // the 13th parameter is offered, else 12.
    void PlaceButtonPanels(int graph1Top, int graph2Top, bool thirteenthShown);

    QFrame* Panel12 = nullptr;
    QFrame* Panel13 = nullptr;

    static constexpr int kWidth = 108;
    static constexpr int kButtonHeight = 18;

  signals:
    void parameterClicked(int graph, int slot);

  private:
    std::array<std::array<platform::ColorButton*, ParamCount + 1>, 3> buttons_{};
};

// The objectName of the show-menu item: shm1 .. shm14, shm14a, shm24 .. shm144.
const char* ShowMenuItemName(int graph, int slot);

}  // namespace zelt
