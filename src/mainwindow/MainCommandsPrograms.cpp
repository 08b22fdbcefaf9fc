// The sibling program with the beat file, and where output beside the data file goes.
#include "common/Errors.h"
#include "common/ui/ProgramStart.h"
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

// A writable folder returns fileName unchanged and shows nothing. Only a read-only one is
// redirected into ResultsDir, with the announcement first when asked.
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
    // The storage test is made on the file's own path.
    return JeCD(parent, fileName, announce, IsOnReadOnlyStorage(fileName));
}

void ExecKVXCommand(QWidget* parent) {
    QString kvx = ProgramPath(Var.SiblingProgramDir, kKVXProgramName);
    // The program is looked for before anything is written, so a missing program leaves no beat
    // file behind.
    if (!FileCanOpen(ToStd(kvx))) {
        platform::Dialogs().beep();
        platform::ShowMessage(parent, kKVXMissingText, platform::MsgIcon::Information);
        return;
    }
    // The beat file may move to ResultsDir; the path actually written is the one passed to the
    // program.
    std::string beatFile = JeCD(parent, BeatFileNameFor(Var.DataFileName), true);
    try {
        WriteBeatFile(beatFile, Var);
    } catch (const EInOutError& error) {
        platform::ShowUserError(parent, ToQ(error.what()));
        return;
    }
    StartProgram(parent, kvx, {ToQ(beatFile)}, "Velmora KVX");
}

}  // namespace zelt
