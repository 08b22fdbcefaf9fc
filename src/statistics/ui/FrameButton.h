// The owner-drawn buttons of the analysis windows: a flat face of its own colour in a raised
// frame, or in a sunken frame while it is marked, with a caption or a picture. The parameter
// buttons mark the parameter in view with it, the launchers the window's own analysis.
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace zelt {

class FrameButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit FrameButton(QWidget* parent = nullptr);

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

}  // namespace zelt
