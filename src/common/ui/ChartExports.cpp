/*
 * Exports a chart. SaveChartAsBmp asks for a bitmap name in ResultsDir through the dialog seam and
 * writes the file. CopyChartToClipboard passes the chart to the clipboard.
 */
#include "common/ui/ChartExports.h"

#include "common/Errors.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/QtText.h"

namespace zelt {

using platform::ToQ;

bool SaveChartAsBmp(QWidget* parent, const platform::Chart& chart) {
    platform::FileRequest request;
    request.caption = "Save to Bitmap";
    request.folder = ToQ(Var.ResultsDir);
    request.filters = {"Bitmap Files (*.bmp)"};
    request.defaultSuffix = "BMP";
    auto choice = platform::Dialogs().saveFile(parent, request);
    // A cancelled dialog or an empty path returns false and writes nothing.
    if (!choice || choice->path.isEmpty()) return false;
    try {
        chart.saveBmp(choice->path);
    } catch (const EInOutError& error) {
        // The system's reason, in the program's error box, as the text exports say it.
        platform::ShowErrorBox(error);
    }
    // The result is true once a name was chosen, even when the write failed and its error was
    // shown.
    return true;
}

void CopyChartToClipboard(const platform::Chart& chart) {
    chart.copyToClipboard();
}

}  // namespace zelt
