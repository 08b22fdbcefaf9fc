// The hourglass while a long step runs; restored when the guard leaves scope, also on an
// exception.
#pragma once

#include <QApplication>
#include <QCursor>

namespace zelt::platform {

class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace zelt::platform
