// The main window's tool bar: the speed buttons of the file, zoom, scale, segment and patient
// commands on the left and the analysis launchers from x = 552 on. Every button carries its
// command's objectName and hint.
#pragma once

#include <QFrame>

class QAbstractButton;

namespace zelt {

class TSpeedBar : public QFrame {
    Q_OBJECT
  public:
    explicit TSpeedBar(QWidget* parent = nullptr);

    QAbstractButton* Button(const char* name) const;
    // sbTD at x = 552 and the k-th launcher after it at 552 + k * width.
    void PlaceLaunchers(int width);

    static constexpr int kHeight = 36;
};

}  // namespace zelt
