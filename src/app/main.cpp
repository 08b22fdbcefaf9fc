#include <cstdlib>

#include "app/Application.h"
#include "app/WindowRegistration.h"
#include "mainwindow/MainForm.h"
#include "platform/FrameFit.h"

int main(int argc, char** argv) {
    zelt::Application app(argc, argv);
    zelt::RegisterAllWindows();
    auto form = zelt::CreateMainForm(app.arguments().mid(1));
    if (form->StartAbandoned()) return EXIT_FAILURE;
    // A window manager frames the window once it is shown; the frame, too, must fit the screen.
    zelt::platform::ShowWithFrameInsideScreen(*form);
    return app.exec();
}
