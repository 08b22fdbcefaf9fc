// The frame's outputs: the text export, the Graph1 exports, printer setup and the report.
#include <QStringList>

#include "analysis/ui/AnalysisFrame.h"
#include "common/ui/ChartExports.h"
#include "common/ui/ChartSlide.h"
#include "common/ui/MainWindowCommands.h"
#include "common/ui/PrinterSetup.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/QtText.h"
#include "platform/Report.h"
#include "platform/ReportChartCopy.h"
#include "platform/ReportTextFill.h"

namespace zelt {

using platform::ToQ;

namespace {

// "Description (*.txt)|*.txt|..." as the save dialog lists it: one "Description (*.txt)" per
// pair.
QStringList DialogFilters(const std::string& filter) {
    // Split on '|' and taken in pairs: "Text|*.txt|All (*.*)|*.*" gives "Text (*.txt)" and "All
    // (*.*)". A description that already holds '(' is kept as it is, and an odd last part is
    // dropped because k + 1 must still be a valid index.
    const QStringList parts = ToQ(filter).split('|');
    QStringList filters;
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        const QString& description = parts[k];
        const QString& patterns = parts[k + 1];
        filters << (description.contains('(') ? description : description + " (" + patterns + ")");
    }
    return filters;
}

// Null charts are skipped, so a window with a single graph can pass Graph(2) anyway.
void RepaintCharts(std::initializer_list<platform::Chart*> charts) {
    for (platform::Chart* chart : charts)
        if (chart) chart->update();
}

}  // namespace

void TAnalysisFrame::FileSaveAsItemClick() {
    const std::optional<TextExportFormat> format = ExportFormat();
    if (!format) return;
    platform::FileRequest request;
    request.caption = "Save As";
    request.folder = ToQ(Var.ResultsDir);
    request.filters = DialogFilters(format->filter);
    request.defaultSuffix = ToQ(format->defaultExtension);
    // A slot outside the display set means this format's filter choice is never restored or saved.
    const bool remembered =
        format->filterIndexSlot >= 0 && format->filterIndexSlot < DisplaySetSize;
    if (remembered) {
        const int32_t index = Var.CommonSet[static_cast<std::size_t>(format->filterIndexSlot)];
        // The filter index is 1-based. A stored value outside 1..filter count falls back to 1, so
        // a stored 3 with two filters opens on the first.
        request.filterIndex = index >= 1 && index <= request.filters.size() ? index : 1;
    }
    const std::optional<platform::FileChoice> choice = platform::Dialogs().saveFile(this, request);
    // Cancelling, or an empty path, leaves both the file and the remembered filter untouched.
    if (!choice || choice->path.isEmpty()) return;
    try {
        const platform::BusyCursor busy;
        RepaintCharts({Graph(1), Graph(2)});
        // The choice is stored before writing, so it is kept even when WriteTextExport throws.
        if (remembered)
            Var.CommonSet[static_cast<std::size_t>(format->filterIndexSlot)] = choice->filterIndex;
        WriteTextExport(platform::ToStd(choice->path), choice->filterIndex);
    } catch (const std::exception& error) {
        platform::ShowErrorBox(error);
    }
}

void TAnalysisFrame::SaveAsBMP1Click() {
    if (!Graph(1)) return;
    // The charts are repainted only when the bitmap was actually saved.
    if (SaveChartAsBmp(this, *Graph(1))) RepaintCharts({Graph(1), Graph(2)});
}

void TAnalysisFrame::CopytoClipboard1Click() {
    if (Graph(1)) CopyChartToClipboard(*Graph(1));
}

void TAnalysisFrame::PrintGraph1asSlideClick() {
    if (!Graph(1)) return;
    PrintGraphAsSlide(this, *Graph(1));
    RepaintCharts({Graph(1), Graph(2)});
}

void TAnalysisFrame::FilePrintSetupItemClick() {
    PrinterSetup(this);
    RepaintCharts({Graph(1), Graph(2)});
}

std::unique_ptr<platform::ReportLayout> TAnalysisFrame::PrintReportLayout(int report) {
    // An index outside traits_.reports gives nullptr, and PrintOrPreview then does nothing.
    if (report < 0 || report >= static_cast<int>(traits_.reports.size())) return nullptr;
    const AnalysisReport& spec = traits_.reports[static_cast<std::size_t>(report)];
    std::unique_ptr<platform::ReportLayout> layout =
        MakeReportLayout(spec.layouts, ReportPaperOf(Var.ReportFormat), spec.title);
    // Entry 0 is unused, so the graph numbers 1 and 2 index the report chart names directly.
    const char* reportCharts[] = {"", "QRChart1", "QRChart2"};
    for (int graph : {1, 2})
        if (platform::Chart* chart = Graph(graph); chart && spec.copiesGraphs)
            if (auto* target = layout->find<platform::ReportChart>(reportCharts[graph]))
                platform::CopyChartToReport(*target, *chart);
    const MainWindowCommands* main = MainCommandsTarget();
    // The logo goes to QRChart3 whenever the main window gives one, whatever copiesGraphs says.
    if (const platform::Chart* logo = main ? main->LogoChart() : nullptr)
        if (auto* target = layout->find<platform::ReportChart>("QRChart3"))
            platform::CopyChartToReport(*target, *logo);
    AnalysisReportTexts header;
    FillAnalysisReportHeader(header, Var, spec.title, spec.fileNameLabel);
    platform::ApplyReportTexts(header, *layout);
    // The window's own texts are filled after the shared header texts.
    FillReport(report, *layout);
    return layout;
}

void TAnalysisFrame::PrintOrPreview(int report, bool print) {
    std::unique_ptr<platform::ReportLayout> layout;
    {
        const platform::BusyCursor busy;
        layout = PrintReportLayout(report);
    }
    if (!layout) return;
    if (print)
        platform::PrintReport(*layout, this);
    else
        platform::PreviewReport(*layout);
}

void TAnalysisFrame::PrintReport(int report) {
    PrintOrPreview(report, true);
}

void TAnalysisFrame::PreviewReport(int report) {
    PrintOrPreview(report, false);
}

}  // namespace zelt
