// Opening the largest recording the program accepts: MaxBeats beats in the Finometer format
// (about 18 MB), parsed, checked and resampled onto the 0.5 s grid in every present slot.
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "common/TextFile.h"
#include "import/RecordingLoader.h"
#include "model/Variable.h"
#include "samplegen/SyntheticRecording.h"

namespace {

// The generated file, written once per run into the temporary folder and removed at exit.
class LargestFinometerFile {
  public:
    LargestFinometerFile() {
        zelt::samplegen::GeneratorOptions beats;
        beats.beatCount = zelt::MaxBeats;
        // Short enough that 26 hours of beats stay within MaxBeats samples of the 0.5 s grid.
        beats.meanBeatInterval = 0.49;
        beats.seed = 7;
        beats.markerEverySeconds = 600;
        zelt::samplegen::FinometerTextOptions text;
        text.seed = beats.seed;
        const auto generated = GenerateBeats(beats);
        lastBeatTime_ = generated.back().time;
        const auto recording = zelt::samplegen::FinometerText(generated, text);
        headerLines_ = recording.headerLines;
        bytes_ = recording.bytes.size();
        path_ = (std::filesystem::temp_directory_path() /
                 ("zelt_bench_largest_" + std::to_string(::getpid()) + ".OUT"))
                    .string();
        zelt::WriteFileAtomic(path_, recording.bytes);
    }
    ~LargestFinometerFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    LargestFinometerFile(const LargestFinometerFile&) = delete;
    LargestFinometerFile& operator=(const LargestFinometerFile&) = delete;

    const std::string& path() const { return path_; }
    int headerLines() const { return headerLines_; }
    size_t bytes() const { return bytes_; }
    // Whether the 0.5 s grid of the whole record fits into MaxBeats samples.
    bool GridFits() const { return lastBeatTime_ <= (zelt::MaxBeats - 1) * 0.5; }

  private:
    std::string path_;
    int headerLines_ = 0;
    size_t bytes_ = 0;
    double lastBeatTime_ = 0;
};

const LargestFinometerFile& LargestFile() {
    static const LargestFinometerFile file;
    return file;
}

void BM_OpenLargestFinometer(benchmark::State& state) {
    const LargestFinometerFile& file = LargestFile();
    if (!file.GridFits()) {
        state.SkipWithError("the generated recording is longer than the grid capacity");
        return;
    }
    zelt::LoadOptions options;
    options.format = 1;
    // The installation's default columns: RRI 6, HR 5, SP 2, MP 4, DP 3, (PP derived), SV 7,
    // CO 8, ET 9, PR 10, AI 11, AC 12.
    options.finometerColumns = {0, 6, 5, 2, 4, 3, 111, 7, 8, 9, 10, 11, 12, 0, 0};
    options.finometerOffset = file.headerLines();
    options.sampleStep = 0.5;
    for (auto _ : state) {
        try {
            zelt::Recording recording = zelt::LoadRecording(file.path(), options);
            benchmark::DoNotOptimize(recording);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes()));
}
BENCHMARK(BM_OpenLargestFinometer)->Unit(benchmark::kMillisecond);

}  // namespace
