// The whole load of a recording file: read, parse in the format given, check the capacity,
// resample every present slot and stamp the file. The result is a complete recording that
// the caller commits to the model; on any failure nothing is returned.
#pragma once

#include <string>

#include "model/Variable.h"

namespace zelt {

struct LoadOptions {
    int format = 1;  // 1 Finometer, 2 Niccomo
    SlotIntVector finometerColumns{};
    int finometerOffset = 0;
    double sampleStep = 0.5;
};

// Throws ImportError (bad content, capacity) or EInOutError (the file cannot be read).
Recording LoadRecording(const std::string& path, const LoadOptions& options);

// The same load from the file's bytes, already read: parse, check, resample. `path` becomes
// the recording's DataFileName; the file stamp is left empty. Throws ImportError.
Recording LoadRecordingBytes(std::string bytes, const std::string& path,
                             const LoadOptions& options);

}  // namespace zelt
