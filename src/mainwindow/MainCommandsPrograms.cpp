// The commands that start other programs: the help program and the sibling program with the
// beat file. Programs start without a shell, with each argument passed as it stands.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "common/Errors.h"
#include "mainwindow/MainCommands.h"
#include "model/BeatFile.h"
#include "model/FileHelpers.h"
#include "model/OutputPath.h"
#include "model/Variable.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace zelt {

using platform::ToQ;
using platform::ToStd;

namespace {

QString ProgramPath(const std::string& folder, const char* name) {
    return QFileInfo(QDir(ToQ(folder)).filePath(name)).absoluteFilePath();
}

void Start(QWidget* parent, const QString& program, const QStringList& arguments,
           const QString& what) {
    if (QProcess::startDetached(program, arguments)) return;
    platform::ShowUserError(parent, what + " could not be started!\r\n" + program);
}

}  // namespace

void HelpContentsCommand(QWidget* parent) {
    QString help = ProgramPath(Var.ProgramDir, kHelpProgramName);
    if (!FileCanOpen(ToStd(help))) {
        platform::ShowMessage(parent, kHelpMissingText, platform::MsgIcon::Information);
        return;
    }
    Start(parent, help, {}, "Velmora ZELT help");
}

std::string JeCD(QWidget* parent, const std::string& fileName, bool announce, bool readOnly) {
    if (!readOnly) return fileName;
    if (announce) {
        platform::Dialogs().beep();
        platform::ShowMessage(parent, ToQ(ReadOnlyStorageAnnouncement(Var.ResultsDir)),
                              platform::MsgIcon::Information);
    }
    return ResultsPathFor(fileName, Var.ResultsDir);
}

std::string JeCD(QWidget* parent, const std::string& fileName, bool announce) {
    return JeCD(parent, fileName, announce, IsOnReadOnlyStorage(fileName));
}

void ExecKVXCommand(QWidget* parent) {
    QString kvx = ProgramPath(Var.SiblingProgramDir, kKVXProgramName);
    if (!FileCanOpen(ToStd(kvx))) {
        platform::Dialogs().beep();
        platform::ShowMessage(parent, kKVXMissingText, platform::MsgIcon::Information);
        return;
    }
    std::string beatFile = JeCD(parent, BeatFileNameFor(Var.DataFileName), true);
    try {
        WriteBeatFile(beatFile, Var);
    } catch (const EInOutError& error) {
        platform::ShowUserError(parent, ToQ(error.what()));
        return;
    }
    Start(parent, kvx, {ToQ(beatFile)}, "Velmora KVX");
}

}  // namespace zelt
