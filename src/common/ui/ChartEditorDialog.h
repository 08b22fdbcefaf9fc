// The chart editor of the time diagrams: the scale and title of both axes and the colour and
// line width of each series. Changes reach the chart only through OK.
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <vector>

#include "common/AxisEntry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zelt {
namespace platform {
class Chart;
class ChartAxis;
class NumericEdit;
}  // namespace platform

class ChartEditorDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ChartEditorDialog(platform::Chart& chart, QWidget* parent = nullptr);

    // The controls of one axis: "LeftAxis" or "BottomAxis" and their fields.
    struct AxisControls {
        QGroupBox* group = nullptr;
        QCheckBox* automatic = nullptr;
        platform::NumericEdit* minimum = nullptr;
        platform::NumericEdit* maximum = nullptr;
        platform::NumericEdit* increment = nullptr;
        QLineEdit* title = nullptr;
    };
    AxisControls leftAxis, bottomAxis;
    QComboBox* seriesList = nullptr;
    QPushButton* seriesColor = nullptr;
    QSpinBox* seriesWidth = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Asks for a colour; an invalid colour means "keep". Replaceable, so that nothing waits on
    // a colour dialog where no one can answer it.
    std::function<QColor(const QColor& current, QWidget* parent)> chooseColor;

    // Colour of the series at `index` (in the series list) as it will be applied.
    QColor pendingColor(int index) const { return formats_.at(static_cast<size_t>(index)).color; }
    void setPendingColor(int index, const QColor& color);

  private:
    struct SeriesFormat {
        QColor color;
        int lineWidth = 1;
    };

    AxisControls axisControls(const char* name, const QString& caption);
    void loadAxis(const AxisControls& controls, const platform::ChartAxis& axis);
    void showSeries(int index);
    void chooseSeriesColor();
    void OKBtnClick();
    void apply(const AxisEntry& left, const AxisEntry& bottom);

    platform::Chart& chart_;
    std::vector<SeriesFormat> formats_;
};

// Opens the editor on `chart` through the dialog seam; true when OK applied the changes.
bool EditChart(QWidget* parent, platform::Chart& chart);

}  // namespace zelt
