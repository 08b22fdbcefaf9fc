// A value label that breaks a text too long for its width between words only: a number, or a
// word, always shows whole on one line, never in pieces a reader could take for the value. A
// word wider than the label goes past its right edge, so the label asks for the widest word as
// its least width, and a panel that cannot give it that scrolls sideways.
#pragma once

#include <QLabel>

namespace zelt::platform {

class WrappingLabel : public QLabel {
    Q_OBJECT
  public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // As wide as the widest word, one line high.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The text's lines for a text width of `width` pixels: broken at spaces only, each word
    // whole, the space at a break left out.
    QStringList Lines(int width) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int MarginsWidth() const;
    int MarginsHeight() const;
};

}  // namespace zelt::platform
