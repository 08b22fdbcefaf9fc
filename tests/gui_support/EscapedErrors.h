// Records the errors that reach the application's last guard while it lives, in place of the
// hook that fails the running test.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/CommandGuard.h"

namespace zelt::testing {

class EscapedErrorWatch {
  public:
    EscapedErrorWatch()
        : previous_(platform::SetEscapedErrorHook([this](const QString& text) { texts << text; })) {
    }
    ~EscapedErrorWatch() { platform::SetEscapedErrorHook(std::move(previous_)); }
    EscapedErrorWatch(const EscapedErrorWatch&) = delete;
    EscapedErrorWatch& operator=(const EscapedErrorWatch&) = delete;

    QStringList texts;

  private:
    platform::EscapedErrorHook previous_;
};

}  // namespace zelt::testing
