/*
 * Shows an error text in a box parented to the active window, titled with the program's short name
 * or "ZELT" when that is empty.
 */
#include "platform/ErrorBox.h"

#include <QApplication>

#include "model/Variable.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace zelt::platform {

void ShowErrorBox(const std::exception& error) {
    // An exception is shown by its what() text, read as UTF-8.
    ShowErrorBox(QString::fromUtf8(error.what()));
}

void ShowErrorBox(const QString& text) {
    const QString title = Var.ShortName.empty() ? QStringLiteral("ZELT") : ToQ(Var.ShortName);
    Dialogs().message(QApplication::activeWindow(), title, text, MsgIcon::Error, MsgButtons::Ok);
}

}  // namespace zelt::platform
