// The confirm and cancel buttons at the foot of a modal dialog, built alike in every dialog:
// the confirm button is the default one, the cancel button rejects the dialog.
#pragma once

#include <QString>
#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace zelt::platform {

struct DialogButtonNames {
    QString confirmCaption = "OK";
    const char* confirm = "OKBtn";  // objectName of the confirm button
    const char* cancel = "CancelBtn";
};

struct DialogButtons {
    QPushButton* confirm = nullptr;  // the caller connects what it does
    QPushButton* cancel = nullptr;
    QHBoxLayout* row = nullptr;  // the leading widgets, a stretch, then both buttons
};

// The width a window needs for `caption` to show whole in its title bar: the caption in a bold
// face and the title bar's own controls.
int TitleBarWidth(const QString& caption);

// Creates both buttons as children of `dialog` and the row that holds them; the caller puts the
// row into the dialog's layout. The dialog is made wide enough for its caption.
DialogButtons AddDialogButtons(QDialog& dialog, std::initializer_list<QWidget*> leading = {},
                               const DialogButtonNames& names = {});

}  // namespace zelt::platform
