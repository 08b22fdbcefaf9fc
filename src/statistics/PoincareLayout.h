// The layout of the Poincare plot window: two square charts side by side over the panel of
// value labels, both beside the column of parameter buttons.
#pragma once

namespace zelt {

struct LayoutRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const LayoutRect&) const = default;
};

struct PoincareLayoutInput {
    LayoutRect buttonColumn;   // Panel23, the parameter buttons of both graphs
    int valuePanelHeight = 0;  // PanelScat as designed
    int mainFormWidth = 0;
    int toolbarHeight = 0;
};

struct PoincareLayout {
    LayoutRect valuePanel;     // PanelScat, the value labels, in window coordinates
    LayoutRect chartPanel;     // Panel4, the charts, in window coordinates
    LayoutRect chart1;         // ChartScat, in chart-panel coordinates
    LayoutRect chart2;         // Chart2, in chart-panel coordinates
    int graph2ButtonsTop = 0;  // Panel25, within the button column
    int graph2ValuesLeft = 0;  // Panel5, within the value panel: under Chart2
};

// Each chart is a square of the panel's height or of half its width, whichever is smaller
// (8 pixels narrower than high); the second starts in the middle of the panel.
PoincareLayout LayOutPoincare(const PoincareLayoutInput& input);

}  // namespace zelt
