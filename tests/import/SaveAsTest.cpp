#include "import/SaveAs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/TextFile.h"
#include "import/FinometerFile.h"
#include "import/ImportError.h"
#include "import/ImportTestSupport.h"
#include "import/NiccomoFile.h"

namespace zelt {
namespace {

using testing::DefaultFinometerColumns;
using testing::TempDir;

// Two header lines, then beats 0..11 one second apart (beat i at i s). Lines end in CR LF,
// except beat 5 (LF only) and the last beat (no line end).
std::string SourceText() {
    std::string text = "Exported data\r\nTime Sys Dia\r\n";
    for (int i = 0; i < 12; ++i) {
        text += std::to_string(i) + " 12" + std::to_string(i) +
                " 80 93 75 1,000 70 5 0,3 1 0,06 1,9 0 0";
        if (i == 5)
            text += "\n";
        else if (i < 11)
            text += "\r\n";
    }
    return text;
}

// The lines of beats first..last exactly as in SourceText.
std::string ExpectedBeats(const std::string& source, int first, int last) {
    std::vector<size_t> starts = LineStarts(source);
    size_t begin = starts[2 + first];
    size_t next = 2 + static_cast<size_t>(last) + 1;
    size_t end = next < starts.size() ? starts[next] : source.size();
    return "Exported data\r\nTime Sys Dia\r\n" + source.substr(begin, end - begin);
}

TEST(SaveAs, KeepsTheHeaderAndTheLinesOfTheDrawnRangeByteForByte) {
    const std::string source = SourceText();
    Recording rec = ReadOUTData(source, DefaultFinometerColumns(), 2);
    // Samples 4..9: lo = 2, hi = 5, beats from 2 s to hi + 1 = 6 s.
    EXPECT_EQ(SavedRangeBytes(rec, 4, 9), ExpectedBeats(source, 2, 6));
    // The end of the record: the last line keeps its missing line end.
    EXPECT_EQ(SavedRangeBytes(rec, 15, 21), ExpectedBeats(source, 7, 11));
    EXPECT_EQ(SavedRangeBytes(rec, 0, 21), source);
}

TEST(SaveAs, WritesOverTheLoadedFileAndThroughALinkToIt) {
    TempDir dir;
    const std::string source = SourceText();
    const std::string path = dir.Write("rec.OUT", source);
    Recording rec = ReadOUTData(ReadWholeFile(path), DefaultFinometerColumns(), 2);

    SaveRecordingRange(rec, 4, 9, path);
    EXPECT_EQ(ReadWholeFile(path), ExpectedBeats(source, 2, 6));

    const std::string link = dir.File("link.OUT");
    std::filesystem::create_symlink(path, link);
    SaveRecordingRange(rec, 0, 3, link);  // lo = 0, hi = 2: beats from 0 to 3 s
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(path), ExpectedBeats(source, 0, 3));

    const std::string other = dir.File("other.OUT");
    SaveRecordingRange(rec, 0, 21, other);
    EXPECT_EQ(ReadWholeFile(other), source);
    EXPECT_EQ(ReadWholeFile(path), ExpectedBeats(source, 0, 3)) << "source untouched";
}

TEST(SaveAs, OnlyFinometerRecordingsAreSaved) {
    Recording rec = ReadNICData("time\tACI\tHPD\nunits\n0\t1\t800\n1\t1\t800\n2\t1\t800\n");
    EXPECT_THROW(SavedRangeBytes(rec, 0, 5), ImportError);
}

}  // namespace
}  // namespace zelt
