// An owner-drawn push button: a flat face of its own colour inside a raised frame, or a sunken
// frame while it is marked, with a caption and an optional icon. Windows use it for the
// parameter buttons (the marked one shows the parameter in view) and for the analysis
// launchers.
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace zelt::platform {

class ColorButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit ColorButton(QWidget* parent = nullptr);

    QColor faceColor() const { return face_; }
    void setFaceColor(const QColor& color);
    bool sunken() const { return sunken_; }
    void setSunken(bool sunken);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor face_ = Qt::lightGray;
    bool sunken_ = false;
};

}  // namespace zelt::platform
