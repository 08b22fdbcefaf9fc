/*
 * Starts other programs detached and reports a failed start to the user. The help command first
 * checks that its program exists in the program folder, so a missing installation gets an
 * information message rather than a start error.
 */
#include "common/ui/ProgramStart.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "model/FileHelpers.h"
#include "model/Variable.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace zelt {

using platform::ToQ;
using platform::ToStd;

QString ProgramPath(const std::string& folder, const char* name) {
    // A relative folder is made absolute against the current working directory.
    return QFileInfo(QDir(ToQ(folder)).filePath(name)).absoluteFilePath();
}

void StartProgram(QWidget* parent, const QString& program, const QStringList& arguments,
                  const QString& what) {
    if (QProcess::startDetached(program, arguments)) return;
    platform::ShowUserError(parent, what + " could not be started!\r\n" + program);
}

void HelpContentsCommand(QWidget* parent) {
    const QString help = ProgramPath(Var.ProgramDir, kHelpProgramName);
    if (!FileCanOpen(ToStd(help))) {
        platform::ShowMessage(parent, kHelpMissingText, platform::MsgIcon::Information);
        return;
    }
    StartProgram(parent, help, {}, "Velmora ZELT help");
}

}  // namespace zelt
