// The launch guards and the recent-files list.
#include "analysis/ui/RangeGuards.h"
#include "mainwindow/MainCommands.h"
#include "model/FileHelpers.h"
#include "model/Variable.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace zelt {

using platform::ToQ;

// An empty result from LaunchGuard means the launch may go ahead. A refusal uses the Warning icon,
// or Information for any other kind.
bool LaunchAllowed(QWidget* parent, Launcher launcher) {
    auto refusal = LaunchGuard(launcher);
    if (!refusal) return true;
    platform::Dialogs().beep();
    platform::ShowMessage(parent, ToQ(refusal->text),
                          refusal->icon == RefusalIcon::Warning ? platform::MsgIcon::Warning
                                                                : platform::MsgIcon::Information);
    return false;
}

bool OpenRecentFile(QWidget* parent, const std::string& fileName,
                    const std::function<void(const std::string&)>& load) {
    // The file is tested before load is called, so a file that no longer opens never reaches the
    // load and the current recording stays.
    if (!FileCanOpen(fileName)) {
        platform::ShowUserError(parent, ToQ("Cannot open file \"" + fileName + "\""));
        return false;
    }
    load(fileName);
    return true;
}

}  // namespace zelt
