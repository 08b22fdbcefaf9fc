// Starting another program: the help program of every window, and the helpers the main
// window's sibling-program command shares. Programs start without a shell, each argument
// passed as it stands.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace zelt {

inline constexpr const char* kHelpMissingText =
    "Velmora ZELT help file is NOT installed on this computer!";
inline constexpr const char* kHelpProgramName = "ZELThelp_Help.exe";

// The absolute path of program `name` in `folder`.
QString ProgramPath(const std::string& folder, const char* name);

// Starts `program` detached; a failed start is reported as "<what> could not be started!".
void StartProgram(QWidget* parent, const QString& program, const QStringList& arguments,
                  const QString& what);

// Help: starts ProgramDir/ZELThelp_Help.exe, or says that it is not installed.
void HelpContentsCommand(QWidget* parent);

}  // namespace zelt
