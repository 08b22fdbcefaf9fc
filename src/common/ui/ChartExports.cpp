#include "common/ui/ChartExports.h"

#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/Dialogs.h"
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
    if (!choice || choice->path.isEmpty()) return false;
    if (!chart.saveBmp(choice->path))
        platform::ShowUserError(parent, "Cannot write file \"" + choice->path + "\"");
    return true;
}

void CopyChartToClipboard(const platform::Chart& chart) {
    chart.copyToClipboard();
}

}  // namespace zelt
