// A value label that breaks a text too long for its width at any character, so a long number
// shows whole on several lines instead of being cut; for read-outs whose width must not change
// as the mouse moves.
#pragma once

#include <QLabel>

namespace zelt::platform {

class WrappingLabel : public QLabel {
    Q_OBJECT
  public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The text's lines for a text width of `width` pixels.
    QStringList Lines(int width) const;
    int MarginsWidth() const;
    int MarginsHeight() const;
};

}  // namespace zelt::platform
