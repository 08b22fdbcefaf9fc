// A guard for tests of roads that must ask only through the dialog seam.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace zelt::testing {

// While it lives, closes every two seconds a modal window opened outside the dialog seam, which
// would wait for a user, so that the test fails instead of hanging.
class ModalWatch {
  public:
    ModalWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen_ = true;
                modal->close();
            }
        });
        timer_.start(2000);
    }
    bool seen() const { return seen_; }

  private:
    QTimer timer_;
    bool seen_ = false;
};

}  // namespace zelt::testing
