// The capacity recording (MaxBeats beats about 0.49 s apart, about 25.5 hours) in the
// Finometer format, written once into the temporary folder for the window benchmarks.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "common/TextFile.h"
#include "import/RecordingLoader.h"
#include "model/Variable.h"
#include "samplegen/SyntheticRecording.h"

namespace zelt {

// The capacity recording in the Finometer format, written once into the temporary folder.
class CapacityRecording {
  public:
    CapacityRecording() {
        samplegen::GeneratorOptions beats;
        beats.beatCount = MaxBeats;
        beats.meanBeatInterval = 0.49;
        beats.seed = 7;
        beats.markerEverySeconds = 600;
        samplegen::FinometerTextOptions text;
        text.seed = beats.seed;
        const auto recording = samplegen::FinometerText(GenerateBeats(beats), text);
        headerLines_ = recording.headerLines;
        path_ = (std::filesystem::temp_directory_path() /
                 ("zelt_bench_capacity_" + std::to_string(::getpid()) + ".OUT"))
                    .string();
        WriteFileAtomic(path_, recording.bytes);
    }
    ~CapacityRecording() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    CapacityRecording(const CapacityRecording&) = delete;
    CapacityRecording& operator=(const CapacityRecording&) = delete;

    const std::string& path() const { return path_; }
    int headerLines() const { return headerLines_; }

  private:
    std::string path_;
    int headerLines_ = 0;
};

inline const CapacityRecording& Capacity() {
    static const CapacityRecording recording;
    return recording;
}

// The capacity recording as a load of the Finometer format with these columns reads it.
inline Recording LoadCapacityRecording(const SlotIntVector& finometerColumns, double sampleStep) {
    LoadOptions options;
    options.format = 1;
    options.finometerColumns = finometerColumns;
    options.finometerOffset = Capacity().headerLines();
    options.sampleStep = sampleStep;
    return LoadRecording(Capacity().path(), options);
}

}  // namespace zelt
