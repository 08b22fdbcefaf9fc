/*
 * Turns the two time diagrams and the logo chart into a filled report layout and then prints or
 * previews it. The layout is chosen by the report texts' paper, the charts are copied in, the
 * texts applied and the patient record fitted. Each command holds the layout in a unique_ptr, so
 * it is freed when the command returns, also when printing throws.
 */
#include "mainwindow/TimedReport.h"

#include "mainwindow/TimedReportLayout.h"
#include "model/TimedReportTexts.h"
#include "platform/BusyCursor.h"
#include "platform/ReportChartCopy.h"
#include "platform/ReportPrinting.h"
#include "platform/ReportTextFill.h"

namespace zelt {

std::unique_ptr<platform::ReportLayout> PrintForm1Click(const platform::Chart& chart1,
                                                        const platform::Chart& chart4,
                                                        const platform::Chart& chart3,
                                                        const Variable& var) {
    // The texts come first because their paper picks the layout: A4 takes TTimedQRForm, any other
    // paper the Letter one.
    const AnalysisReportTexts texts = TimedReportTexts(var);
    std::unique_ptr<platform::ReportLayout> layout =
        texts.paper == ReportPaper::A4 ? TTimedQRForm() : TTimedQRLForm();
    // chart3 becomes QRChart3, chart1 QRChart1 and chart4 QRChart2; the names must match those the
    // layout creates.
    platform::CopyChartToReport(layout->chart("QRChart3"), chart3);
    platform::CopyChartToReport(layout->chart("QRChart1"), chart1);
    platform::CopyChartToReport(layout->chart("QRChart2"), chart4);
    platform::ApplyReportTexts(texts, *layout);
    // Runs after the texts, because it rearranges the patient record lines the texts put into
    // QRMemo2.
    FitPatientRecord(*layout);
    return layout;
}

namespace {

std::unique_ptr<platform::ReportLayout> BuildReport(const platform::Chart& chart1,
                                                    const platform::Chart& chart4,
                                                    const platform::Chart& chart3) {
    // The busy cursor lasts only while the report is built and is restored before the print or
    // preview starts.
    const platform::BusyCursor busy;
    // Filled from the program's model Var.
    return PrintForm1Click(chart1, chart4, chart3, Var);
}

}  // namespace

void PrintTimeDiagrams(QWidget* parent, const platform::Chart& chart1,
                       const platform::Chart& chart4, const platform::Chart& chart3) {
    // The layout is freed when this function returns, also when PrintReport throws.
    const std::unique_ptr<platform::ReportLayout> layout = BuildReport(chart1, chart4, chart3);
    platform::PrintReport(*layout, parent);
}

void PreviewTimeDiagrams(const platform::Chart& chart1, const platform::Chart& chart4,
                         const platform::Chart& chart3) {
    const std::unique_ptr<platform::ReportLayout> layout = BuildReport(chart1, chart4, chart3);
    platform::PreviewReport(*layout);
}

}  // namespace zelt
