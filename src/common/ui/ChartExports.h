// The Graph1 exports of every window: a bitmap file and the clipboard.
#pragma once

class QWidget;

namespace zelt {

namespace platform {
class Chart;
}

// The bitmap save dialog in ResultsDir and the chart saved there; true when a name was chosen
// (the window then repaints its charts). A failed write is reported with the system's reason
// in the program's error box.
bool SaveChartAsBmp(QWidget* parent, const platform::Chart& chart);
// The chart on the clipboard as a picture.
void CopyChartToClipboard(const platform::Chart& chart);

}  // namespace zelt
