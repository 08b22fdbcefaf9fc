// The bodies of the main window's commands that need no part of the window itself. Each menu
// handler of the main window calls one of these and then does its own share (repaint, axes,
// display set), as the comment of each says. The shared dialogs must exist (CreateSharedDialogs).
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "analysis/LaunchGuards.h"

class QWidget;

namespace zelt {

inline constexpr const char* kKVXMissingText = "Velmora KVX is NOT installed on this computer!";
inline constexpr const char* kKVXProgramName = "KVX.EXE";

// Time segment: the dialog with SegmentLength; OK stores the length (SegmentLength, common
// slot 4) and returns true. Afterwards, also after Cancel, the window sets TsegLabel from
// SegmentLengthText, draws the segments when shown and repaints both charts.
bool TimeSegmentsCommand();

// Y axis scale: the dialog loop over ScaleMin/ScaleMax of Channel1 and Channel2 and YAutoScale.
// `XYskala` applies the axes; it runs after a valid entry and after an error box closed
// without Retry. Afterwards the window's CheckYAuto := (YAutoScale = 1).
void YscaleCommand(QWidget* parent, const std::function<void()>& XYskala);

// Patient record: the dialog with PatientRecord; OK stores the fields, in the encoding they
// were read in, and rewrites PatientFileName (a failed write is shown). True after OK; the
// window then repaints both charts.
bool PatientRecordCommand(QWidget* parent);

// The guard of a launcher: true when the launch may go ahead; otherwise a beep and the
// refusal's message, and nothing changes.
bool LaunchAllowed(QWidget* parent, Launcher launcher);

// Recent file: loads `fileName` through `load` (the window's load in the chosen format, which
// sets DataFileName only when the load succeeds). A file that no longer opens is reported and
// nothing is loaded; then the result is false.
bool OpenRecentFile(QWidget* parent, const std::string& fileName,
                    const std::function<void(const std::string&)>& load);

// The beat file for the sibling program: writes the ".KVH" file of the recording (through
// JeCD) and starts SiblingProgramDir/KVX.EXE with its path as the one argument. A missing
// program, a refused or failed write and a failed start are reported; after a failed write
// the program is not started.
void ExecKVXCommand(QWidget* parent);

// The output path of a file that belongs beside the data file: unchanged, or in ResultsDir
// when its folder lies on read-only storage, announced first when `announce`.
std::string JeCD(QWidget* parent, const std::string& fileName, bool announce);
// The same with the storage test given.
std::string JeCD(QWidget* parent, const std::string& fileName, bool announce, bool readOnly);

}  // namespace zelt
