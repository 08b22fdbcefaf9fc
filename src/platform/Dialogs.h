// The one seam through which every window shows message boxes, file dialogs and its own modal
// dialogs. The program installs the Qt implementation; tests install a scripted stand-in, so
// nothing in a test ever blocks on a modal window.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace zelt::platform {

enum class MsgIcon { Error, Warning, Information, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, Retry };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

struct FileRequest {
    QString caption;
    QString folder;         // initial folder
    QString fileName;       // initial file name
    QStringList filters;    // "Description (*.OUT *.out)", one per entry
    int filterIndex = 1;    // 1-based, as the filters are listed
    QString defaultSuffix;  // save dialogs: added when the name has none
};

struct FileChoice {
    QString path;
    int filterIndex = 1;  // 1-based
};

class DialogProvider {
  public:
    virtual ~DialogProvider() = default;
    virtual MsgResult message(QWidget* parent, const QString& title, const QString& text,
                              MsgIcon icon, MsgButtons buttons) = 0;
    virtual std::optional<FileChoice> openFile(QWidget* parent, const FileRequest& request) = 0;
    // Asks before overwriting an existing file.
    virtual std::optional<FileChoice> saveFile(QWidget* parent, const FileRequest& request) = 0;
    // The colour dialog opened on `current`; nothing when it is cancelled. A stand-in that
    // does not script it answers as if it were cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* /*parent*/, const QColor& /*current*/) {
        return std::nullopt;
    }
    // The folder dialog opened on `folder`; nothing when it is cancelled (also in a stand-in
    // that does not script it).
    virtual std::optional<QString> chooseFolder(QWidget* /*parent*/, const QString& /*caption*/,
                                                const QString& /*folder*/) {
        return std::nullopt;
    }
    // Runs one of the program's own dialogs modally; returns QDialog::Accepted or Rejected.
    virtual int exec(QDialog& dialog) = 0;
    virtual void beep() = 0;
};

DialogProvider& Dialogs();
// Installs `provider` and returns the one it replaces.
std::unique_ptr<DialogProvider> InstallDialogs(std::unique_ptr<DialogProvider> provider);

// Shorthands for the common message boxes; the title is the icon's conventional caption.
MsgResult ShowMessage(QWidget* parent, const QString& text, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok);
// A user error: a beep, then an error box with OK.
void ShowUserError(QWidget* parent, const QString& text);

}  // namespace zelt::platform
