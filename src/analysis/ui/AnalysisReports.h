// The reports of an analysis window: each is an A4 and a Letter layout made by one function
// (TTrendQRForm and TTrendQRLForm share everything but the paper), a title, the label that gets
// the data file's name, and its own print and preview commands.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/AnalysisReportTexts.h"
#include "platform/ReportLayout.h"

namespace zelt {

// The A4/Letter pair of one report. MakeReportLayout puts the shared page header and footer
// (common/ui/ReportHeaderLayout) on the paper and then lets `addBody` add the window's bands.
struct ReportLayoutPair {
    const char* a4Name = "";      // e.g. "TTrendQRForm"
    const char* letterName = "";  // e.g. "TTrendQRLForm"
    platform::PaperOrientation orientation = platform::PaperOrientation::Portrait;
    platform::ReportMargins margins;
    std::function<void(platform::ReportLayout&)> addBody;
};

// A new, empty layout of the pair on `paper`, titled `title` (the preview's caption).
std::unique_ptr<platform::ReportLayout> MakeReportLayout(const ReportLayoutPair& pair,
                                                         ReportPaper paper,
                                                         const std::string& title);

// A print or preview command of a report: its tool button and its File menu item. A report
// whose button name is empty has no tool button.
struct ReportCommand {
    const char* button = "";
    const char* hint = "";
    const char* item = "";
    const char* caption = "";
    const char* shortcut = "";  // QKeySequence text, "" for none
};

struct AnalysisReport {
    std::string title;                       // QRLabel1, and the preview's caption
    const char* fileNameLabel = "QRLabel2";  // "QRLabel3" in the spectral reports
    bool copiesGraphs = true;                // QRChart1/QRChart2 from Graph1/Graph2
    ReportLayoutPair layouts;
    // The first report's commands sit among the frame's file commands; further reports' tool
    // buttons go to the window's own tools and their items follow the first report's.
    ReportCommand print{"SbPrint", "Print", "FilePrintItem", "&Print", "Ctrl+P"};
    ReportCommand preview{"sbPreview", "Print Preview", "FilePrintPreviewItem", "Print Pre&view",
                          ""};
};

// The graphs report of a chart window: the "&Print Graphs" and "Print Graphs Pre&view" items.
AnalysisReport GraphsReport(std::string title, ReportLayoutPair layouts);

}  // namespace zelt
