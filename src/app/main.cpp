#include <cstdlib>

#include "app/Application.h"
#include "app/WindowRegistration.h"
#include "mainwindow/MainForm.h"

int main(int argc, char** argv) {
    zelt::Application app(argc, argv);
    zelt::RegisterAllWindows();
    auto form = zelt::CreateMainForm(app.arguments().mid(1));
    if (form->StartAbandoned()) return EXIT_FAILURE;
    form->show();
    return app.exec();
}
