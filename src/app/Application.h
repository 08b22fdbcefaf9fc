// The application object: routes every exception that escapes an event handler to one error
// box titled with the program's short name, and the program goes on.
#pragma once

#include <QApplication>

namespace zelt {

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zelt
