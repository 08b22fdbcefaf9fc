// The statistical analysis windows this folder offers to the frame's window list.
#pragma once

namespace zelt {

// Registers every window of this folder with RegisterAnalysisWindow (and the shared dialogs
// they bring with RegisterSharedDialog).
void RegisterStatisticsWindows();

}  // namespace zelt
