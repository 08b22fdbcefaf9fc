/*
 * Puts the value panel at the foot of the button column and the chart panel above it, both to the
 * right of the column, then fits two square charts into the chart panel.
 */
#include "statistics/PoincareLayout.h"

#include <algorithm>

namespace zelt {

PoincareLayout LayOutPoincare(const PoincareLayoutInput& input) {
    const LayoutRect& column = input.buttonColumn;
    PoincareLayout layout;
    layout.valuePanel.height = input.valuePanelHeight;
    layout.valuePanel.top = column.top + column.height - input.valuePanelHeight;
    layout.valuePanel.width = input.mainFormWidth - column.width - 8;
    layout.valuePanel.left = column.width + 1;

    layout.chartPanel.left = layout.valuePanel.left;
    layout.chartPanel.top = input.toolbarHeight + 1;
    layout.chartPanel.width = layout.valuePanel.width;
    layout.chartPanel.height = column.height - input.valuePanelHeight;

    // With a chart panel 600 wide and 400 high, side = min(400, 300) = 300, so each chart is 292
    // by 300 and the second starts at x = 300.
    const int side = std::min(layout.chartPanel.height, layout.chartPanel.width / 2);
    layout.chart1 = {1, 1, side - 8, side};
    layout.chart2 = {layout.chartPanel.width / 2, 1, side - 8, side};
    layout.graph2ButtonsTop = column.height / 2;
    layout.graph2ValuesLeft = layout.chart2.left;
    return layout;
}

}  // namespace zelt
