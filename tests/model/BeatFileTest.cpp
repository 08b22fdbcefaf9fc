/*
 * Checks the beat-file writer built from a Recording. BeatFileBytes turns the beats up to
 * LastBeatIndex into CRLF-ended text lines, which are compared with a fixture. BeatFileNameFor
 * derives the target name from the data file's name. WriteBeatFile refuses any target that is, or
 * links to, the data file, and refuses a target in a folder that does not exist; otherwise it
 * replaces the old contents completely.
 */
#include "model/BeatFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "import/ImportTestSupport.h"

namespace zelt {
namespace {

using testing::Fixture;
using testing::TempDir;

// Three beats whose values round at the last place shown: 750.5 ms to 751 and 90.03125 mmHg
// to 90.0313 (halves away from zero).
Recording ThreeBeats(const std::string& dataFileName) {
    Recording rec;
    rec.DataFileName = dataFileName;
    // LastBeatIndex is the index of the last beat written, so 2 gives three lines from the
    // three-element series.
    rec.LastBeatIndex = 2;
    rec.BeatTime = {0, 0.75f, 1.5f};
    rec.BeatSeries[1] = {750.5f, 749.25f, 812};
    rec.BeatSeries[3] = {120.125f, 118.5f, 121.0625f};
    rec.BeatSeries[4] = {93.3f, 90.03125f, 91};
    rec.BeatSeries[5] = {65.5f, 64, 66.25f};
    return rec;
}

TEST(BeatFile, BytesAsTheSiblingProgramReadsThem) {
    EXPECT_EQ(BeatFileBytes(ThreeBeats("/data/rec.OUT")), Fixture("beats_small.KVH"));
}

TEST(BeatFile, AMissingValueReadsAsZero) {
    Recording rec = ThreeBeats("/data/rec.OUT");
    rec.LastBeatIndex = 0;
    // With series 5 emptied, the one beat left has no value there and its last column is written
    // as 0.0000.
    rec.BeatSeries[5].clear();
    EXPECT_EQ(BeatFileBytes(rec), "0 751 120.1250 93.3000 0.0000\r\n");
}

TEST(BeatFile, NamedAfterTheDataFileUpToTheLastPointOfItsName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/data/rec 1.OUT", "/data/rec 1.KVH"},   {"/data/rec.1.OUT", "/data/rec.1.KVH"},
        {"/data/v1.2/rec", "/data/v1.2/rec.KVH"},  // the folder's point does not count
        {"/data/rec.", "/data/rec.KVH"},          {"rec.OUT", "rec.KVH"},
        {"/data/x.KVH", "/data/x.KVH"},
    };
    // Only the part after the last point of the file name itself is replaced, and a name already
    // ending in .KVH maps to itself; the next test relies on that.
    for (const auto& [data, beats] : cases) EXPECT_EQ(BeatFileNameFor(data), beats) << data;
}

TEST(BeatFile, WrittenWholeButNeverOverTheDataFile) {
    TempDir dir;
    const std::string data = dir.Write("x.KVH", "recording");
    Recording rec = ThreeBeats(data);
    // Here the data file is x.KVH, so the derived beat-file name is the data file itself.
    EXPECT_THROW(WriteBeatFile(BeatFileNameFor(data), rec), EInOutError);
    std::filesystem::create_symlink(data, dir.File("link.KVH"));
    EXPECT_THROW(WriteBeatFile(dir.File("link.KVH"), rec), EInOutError);
    EXPECT_EQ(ReadWholeFile(data), "recording");

    EXPECT_THROW(WriteBeatFile(dir.File("missing/rec.KVH"), rec), EInOutError);

    // The data file is moved to rec.OUT, so rec.KVH is a different file; the shorter new text must
    // leave none of the old bytes behind.
    const std::string beats = dir.Write("rec.KVH", "old contents, longer than the new ones");
    rec.DataFileName = dir.File("rec.OUT");
    WriteBeatFile(beats, rec);
    EXPECT_EQ(ReadWholeFile(beats), Fixture("beats_small.KVH"));
}

}  // namespace
}  // namespace zelt
