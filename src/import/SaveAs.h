// Save As of the drawn range of a Finometer recording: the header lines and the lines of the
// beats in range, each exactly as read (line end included).
#pragma once

#include <string>

#include "model/Variable.h"

namespace zelt {

// The bytes Save As writes for the drawn samples first..last of `rec`.
std::string SavedRangeBytes(const Recording& rec, int drawnFirstSample, int drawnLastSample);

// Writes them to `target` through a temporary file and a rename. The source file is never
// truncated or deleted first, also when `target` names the loaded file itself.
void SaveRecordingRange(const Recording& rec, int drawnFirstSample, int drawnLastSample,
                        const std::string& target);

}  // namespace zelt
