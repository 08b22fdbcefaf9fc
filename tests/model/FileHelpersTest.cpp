/*
 * Tests small file helpers: number parsing that takes either a point or a comma as the decimal
 * separator, a check that a path opens as a readable regular file, a FileStamp with line count,
 * date and time, and the patient record name derived from a data file name. The time check runs
 * under a UtcZone guard so that the formatted time does not depend on the machine's zone.
 */
#include "model/FileHelpers.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/Errors.h"
#include "import/ImportTestSupport.h"

namespace zelt {
namespace {

using testing::TempDir;

TEST(ParseFloatAnySeparator, ReadsPointOrCommaAndOtherwiseZero) {
    // Anything that is not wholly one plain decimal number gives 0: mixed or repeated separators,
    // trailing letters, hex, nan and inf. An exponent and surrounding blanks are accepted.
    const std::pair<const char*, double> cases[] = {
        {"1.5", 1.5}, {"1,5", 1.5}, {"-2,25", -2.25}, {" +3 ", 3},  {"1e3", 1000},
        {"abc", 0},   {"", 0},      {"1,000.5", 0},   {"1.5.6", 0}, {"1,2,3", 0},
        {"nan", 0},   {"inf", 0},   {"0x10", 0},      {"12abc", 0}, {"7", 7},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseFloatAnySeparator(text), expected) << "text \"" << text << "\"";
}

TEST(FileCanOpen, OnlyAReadableFile) {
    TempDir dir;
    const std::string file = dir.Write("data.OUT", "x");
    const std::string fifo = dir.File("fifo");
    // A FIFO exists but is not a regular file. Opening it for reading would normally block until a
    // writer appears, so a plain open could hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(FileCanOpen(file));
    EXPECT_FALSE(FileCanOpen(""));
    EXPECT_FALSE(FileCanOpen(dir.File("missing.OUT")));
    // A path with an empty file name must be refused as well as a missing file.
    EXPECT_FALSE(FileCanOpen(dir.File("")));
    EXPECT_FALSE(FileCanOpen(fifo)) << "and it does not wait for a writer";
}

// Runs the test in a fixed time zone and restores the one before.
class UtcZone {
  public:
    // Remembers whether TZ was set so that the destructor can either restore it or remove it.
    // tzset is called after each change so the C library rereads the zone.
    UtcZone() {
        if (const char* tz = ::getenv("TZ")) {
            saved_ = tz;
            had_ = true;
        }
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    ~UtcZone() {
        if (had_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    std::string saved_;
    // Tells an unset TZ apart from one that was set, since both leave saved_ empty or holding a
    // value.
    bool had_ = false;
};

TEST(GetFileStamp, LineCountAndModificationTimeOfAReadOnlyFile) {
    UtcZone utc;
    TempDir dir;
    // Lines end in CRLF, then LF, then an empty line, then a last line with no break, which counts
    // as 4 lines.
    const std::string path = dir.Write("rec.OUT", "a\r\nb\n\nlast");
    // 2026-12-12 13:04:05 UTC
    const timespec times[2] = {{1797080645, 0}, {1797080645, 0}};
    // A fixed modification time makes the expected date and time reproducible. The file is then
    // made read-only to show that stamping needs no write access.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    FileStamp stamp = GetFileStamp(path);
    EXPECT_EQ(stamp.lineCount, "4");
    // The locale's short date and long time; tests run in the C locale.
    EXPECT_EQ(stamp.date, "12/12/26");
    EXPECT_EQ(stamp.time, "13:04:05");
    EXPECT_THROW(GetFileStamp(dir.File("missing")), EInOutError);
}

// The two-argument form counts the lines of the given contents, not the file. An unterminated last
// line counts, a trailing LF adds none, and empty text has 0 lines.
TEST(GetFileStamp, CountsLinesAsTheyAreRead) {
    TempDir dir;
    const std::string path = dir.Write("x", "");
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"}, {"a", "1"}, {"a\n", "1"}, {"a\r\nb", "2"}, {"\n\n", "2"}, {"a\n\nb\n", "3"},
    };
    for (const auto& [contents, lines] : cases)
        EXPECT_EQ(GetFileStamp(path, contents).lineCount, lines) << "\"" << contents << "\"";
}

// Only the part after the last slash is changed. If it has more than three characters, counted as
// UTF-8 characters rather than bytes, its last three become "rec"; otherwise ".rec" is appended. A
// name already ending in "rec" still gets ".rec" added, so the record never takes the data file's
// own name.
TEST(PatientFileNameFor, ReplacesTheLastThreeCharactersOfTheNameOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"/data/rec1.OUT", "/data/rec1.rec"},
        {"/data/abcd", "/data/arec"},
        {"/data/abc", "/data/abc.rec"},
        {"/data.set/ab", "/data.set/ab.rec"},
        {"plain.TXT", "plain.rec"},
        {"/data/visit.rec", "/data/visit.rec.rec"},
        {"/data/mäß.OUT", "/data/mäß.rec"},
        {"/data/äöü", "/data/äöü.rec"},
        {"/data/folder/", "/data/folder/.rec"},
        {"", ""},
    };
    for (const auto& [data, patient] : cases)
        EXPECT_EQ(PatientFileNameFor(data), patient) << "data file \"" << data << "\"";
}

}  // namespace
}  // namespace zelt
