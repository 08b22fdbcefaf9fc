// The summary statistics window: nineteen statistics of every parameter of the recording over
// the selected range in one table under an information row, saved as the "SUMMARY STATISTICS"
// text file and printed on a landscape report. It has the frame's launchers, file, report,
// display-set and help commands, but no charts and no parameter buttons.
#pragma once

#include "analysis/ui/AnalysisFrame.h"
#include "statistics/SummaryStatistics.h"
#include "statistics/SummaryStatisticsGrid.h"

class QLabel;
class QTableWidget;

namespace zelt {

class TStatForm : public TAnalysisFrame {
    Q_OBJECT
  public:
    explicit TStatForm(QWidget* parent = nullptr);

    // Fills the information row, the row labels and the results from the statistics.
    void NarisiStat();

    // 12 columns for a Finometer recording, 14 otherwise; set at creation.
    int StatColumnCount() const { return statColumnCount_; }
    const SummaryStatisticsGrid& Table() const { return grid_; }

    QLabel* LabelTitle = nullptr;
    QLabel* LabelInfo = nullptr;
    QTableWidget* SGrid1 = nullptr;  // information row
    QTableWidget* Sgrid3 = nullptr;  // row labels
    QTableWidget* SGrid2 = nullptr;  // results, one column per parameter

  protected:
    void CreationSteps() override;
    void CreationFinished() override;
    void ApplyOwnSettings() override;
    void LayOut() override;
    std::optional<TextExportFormat> ExportFormat() const override;
    void WriteTextExport(const std::string& path, int filterIndex) override;
    void FillReport(int report, platform::ReportLayout& layout) override;
    // A display-set change only recolours the table; it is not rebuilt.
    void AfterPreferences(bool) override {}

  private:
    void BuildGrids();
    void ColourGrids();
    void SizeGrids();

    int statColumnCount_ = 0;
    SummaryStatisticsData data_;
    SummaryStatisticsGrid grid_;
};

}  // namespace zelt
