// The right side panel of the main window: the read-outs of the cross cursor, the two markers
// and their difference, the time range in view and the segment length, each group in a small
// panel of its own, and the "Y AutoScale" check box.
#pragma once

#include <QFrame>

class QLabel;
class QCheckBox;

namespace zelt {

class TReadoutPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TReadoutPanel(QWidget* parent = nullptr);

    // The labels that name the parameter of each diagram ("HR=").
    void SetParameterLabels(const QString& graph1, const QString& graph2);
    // The marker and difference read-outs show "0".
    void ResetMarkers();
    // The cursor read-outs show "0".
    void ResetCursor();

    // The width the panel has with the values of an ordinary recording.
    int DesignedWidth() const { return designedWidth_; }
    // The size that shows every caption and value whole.
    QSize ContentSize() const;

    // Cursor ("Cursor Position").
    QLabel* tempT = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* TempY = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* tempY1 = nullptr;
    QWidget* Cursor1Edit = nullptr;
    QWidget* Cursor2Edit = nullptr;
    // "Marker 1:"
    QLabel* Marker1Time = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Marker1Y = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Marker1Y1 = nullptr;
    QWidget* Marker1Edit = nullptr;
    // "Marker 2:"
    QLabel* Marker2Time = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Marker2Y = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Marker2Y1 = nullptr;
    QWidget* Marker2Edit = nullptr;
    // "Difference:"
    QLabel* DTime = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* dY = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* dY1 = nullptr;
    QWidget* Marker1Edit1 = nullptr;
    QWidget* Marker2Edit2 = nullptr;
    // "Time Range:"
    QLabel* LTmin = nullptr;
    QLabel* LTmax = nullptr;
    // "Time Segment:"
    QLabel* TsegLabel = nullptr;
    QWidget* TsegEdit1 = nullptr;

    QCheckBox* CheckYAuto = nullptr;

    static constexpr int kWidth = 164;

  signals:
    // The values' texts have changed the size the panel needs.
    void ContentChanged();

  protected:
    bool event(QEvent* event) override;

  private:
    int designedWidth_ = kWidth;
};

// Shows `color` on a read-out swatch.
void SetSwatchColor(QWidget* swatch, const QColor& color);

}  // namespace zelt
