// The bundled sample recordings pass their format's checks and load completely.
#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "import/FinometerFile.h"
#include "import/NiccomoFile.h"
#include "import/RecordingLoader.h"

namespace zelt {
namespace {

// The sample recordings are in the ZELTsamples folder, two levels above the fixtures folder; the
// trailing slash lets a file name be appended directly.
const std::string SampleDir = std::string(ZELT_FIXTURES) + "/../../ZELTsamples/";

// One bundled recording: its file name, the format it is loaded as (1 takes the Finometer checks,
// any other value the Niccomo header check), and a lower bound on its length in seconds.
struct SampleCase {
    const char* name;
    int format;
    double minimumSeconds;
};

class SampleFiles : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleFiles, PassTheirChecksAndLoad) {
    const SampleCase& sample = GetParam();
    std::string path = SampleDir + sample.name;
    std::string bytes = ReadWholeFile(path);
    LoadOptions options;
    options.format = sample.format;
    // Every case gets the same column map; only the Finometer case is also given a header offset.
    options.finometerColumns = {0, 6, 5, 2, 4, 3, 111, 7, 8, 9, 10, 11, 12, 0, 0};
    if (sample.format == 1) {
        ASSERT_TRUE(FinometerLine31Valid(bytes));
        // The offset is the header count the preview finds, so that header lines are not read as
        // beats.
        options.finometerOffset = PreviewFinometer(bytes).headerCount;
    } else {
        ASSERT_TRUE(NiccomoHeaderValid(bytes));
    }
    Recording rec = LoadRecording(path, options);
    EXPECT_EQ(rec.InputFormat, sample.format);
    // FileSizeText holds the file's line count as text, not its size in bytes.
    EXPECT_EQ(rec.FileSizeText, std::to_string(SplitLines(bytes).size()));
    // Two resampled points count as one second here, so the one-hour sample needs more than 7000
    // points to pass its 3500 s bound.
    EXPECT_GT(rec.ResampledCount * 0.5, sample.minimumSeconds);
    int present = 0;
    // Slots are numbered from 1 to ParamCount; each present slot must have exactly ResampledCount
    // resampled values.
    for (int slot = 1; slot <= ParamCount; ++slot) {
        if (!rec.SlotPresent(slot)) continue;
        ++present;
        EXPECT_EQ(rec.ResampledSeries[slot].size(), static_cast<size_t>(rec.ResampledCount));
    }
    EXPECT_GE(present, 12);
}

INSTANTIATE_TEST_SUITE_P(Bundled, SampleFiles,
                         ::testing::Values(SampleCase{"Sample1h.OUT", 1, 3500},
                                           SampleCase{"Sample20min.TXT", 2, 1150},
                                           SampleCase{"Sample5minComma.OUT", 1, 250}));

}  // namespace
}  // namespace zelt
