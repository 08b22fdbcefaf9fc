// The beat file handed to the sibling program "KVX.EXE": one line per beat with the time in
// ms, the RR interval and the systolic, mean and diastolic pressures, blank separated, CR LF.
#pragma once

#include <string>

#include "model/Variable.h"

namespace zelt {

// The data file's folder, its file name up to the name's last "." (the whole name when it
// has none) and ".KVH".
std::string BeatFileNameFor(const std::string& dataFileName);

// The lines of beats 0..LastBeatIndex: time × 1000 and RR with 0 decimals, SP, MP and DP with
// 4, '.' as decimal separator, no padding. A value missing from a row reads as 0.
std::string BeatFileBytes(const Recording& recording);

// Writes the beat file through a temporary file and a rename. Throws EInOutError when the name
// names the data file itself or the file cannot be written; nothing is written then.
void WriteBeatFile(const std::string& path, const Recording& recording);

}  // namespace zelt
