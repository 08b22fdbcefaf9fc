// The application object. Its event dispatch is the last guard behind the commands' own: an
// exception that escapes an event handler is reported as a program fault, and the program goes on.
#pragma once

#include <QApplication>

namespace zelt {

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zelt
