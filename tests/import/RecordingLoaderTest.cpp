/*
 * Checks LoadRecording, which reads a file from disk in the chosen format. It refuses the file
 * with an ImportError kind for too few usable beats, no parameter columns, too many beats or a
 * value out of range. Each case writes its file into a TempDir. Beats builds Finometer text of a
 * title line followed by beat lines of fourteen blank-separated fields.
 */
#include "import/RecordingLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Errors.h"
#include "import/ImportError.h"
#include "import/ImportTestSupport.h"

namespace zelt {
namespace {

using testing::DefaultFinometerColumns;
using testing::TempDir;

// Format 1 is Finometer, read with the columns a fresh installation configures.
LoadOptions FinometerOptions(int offset = 1) {
    LoadOptions options;
    options.format = 1;
    options.finometerColumns = DefaultFinometerColumns();
    options.finometerOffset = offset;
    return options;
}

// Field 6 is the interval; 0 or a negative value keeps the beat times from rising.
std::string Beats(int count, const std::string& interval) {
    std::string text = "Title\n";
    for (int i = 0; i < count; ++i)
        text += "0 120 80 93 75 " + interval + " 70 5 0,3 1 0,06 1,9 0 0\n";
    return text;
}

// Unreadable is returned only so the function has a value; the missing refusal is already recorded
// as a failure.
ImportError::Kind RefusalOf(const std::string& path, const LoadOptions& options) {
    try {
        LoadRecording(path, options);
    } catch (const ImportError& error) {
        return error.kind();
    }
    ADD_FAILURE() << path << " was not refused";
    return ImportError::Kind::Unreadable;
}

TEST(LoadRecording, RefusesRecordsTheResamplerCannotTake) {
    TempDir dir;
    EXPECT_EQ(RefusalOf(dir.Write("two.OUT", Beats(3, "0,8")), FinometerOptions(2)),
              ImportError::Kind::TooFewBeats);
    // With interval 0 every beat sits at time 0, and with -1 the times fall, so the last beat is
    // not above 0. Both count as too few beats, as does an empty file.
    EXPECT_EQ(RefusalOf(dir.Write("still.OUT", Beats(10, "0")), FinometerOptions()),
              ImportError::Kind::TooFewBeats);
    EXPECT_EQ(RefusalOf(dir.Write("back.OUT", Beats(10, "-1")), FinometerOptions()),
              ImportError::Kind::TooFewBeats);
    EXPECT_EQ(RefusalOf(dir.Write("empty.OUT", ""), FinometerOptions()),
              ImportError::Kind::TooFewBeats);

    LoadOptions niccomo;
    // Format 2 is Niccomo; without an HPD column every beat time is 0, which again leaves too few
    // beats.
    niccomo.format = 2;
    EXPECT_EQ(
        RefusalOf(dir.Write("nohpd.TXT", "time\tACI\nunits\n0\t1\n1\t1\n2\t1\n3\t1\n"), niccomo),
        ImportError::Kind::TooFewBeats);
}

TEST(LoadRecording, RefusesAFileWithoutAnyParameter) {
    TempDir dir;
    LoadOptions options = FinometerOptions();
    // An empty column list leaves no slot to read.
    options.finometerColumns = SlotIntVector{};
    EXPECT_EQ(RefusalOf(dir.Write("none.OUT", Beats(10, "0,8")), options),
              ImportError::Kind::NoParameters);
}

TEST(LoadRecording, RefusesMoreThanMaxBeatsNamingTheLimit) {
    TempDir dir;
    std::string text;
    text.reserve(static_cast<size_t>(MaxBeats + 1) * 8);
    // No title line, hence offset 0 below; MaxBeats + 1 beat lines.
    for (int i = 0; i <= MaxBeats; ++i) text += "0 0 0 0 0 0,5\n";
    std::string path = dir.Write("big.OUT", text);
    try {
        LoadRecording(path, FinometerOptions(0));
        FAIL() << "accepted";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.kind(), ImportError::Kind::Capacity);
        // The message writes the limit with a thousands separator.
        EXPECT_NE(std::string(error.what()).find("187,201"), std::string::npos) << error.what();
    }
}

TEST(LoadRecording, AFileThatCannotBeReadRaisesAnInOutError) {
    TempDir dir;
    // A file that cannot be opened raises the input/output error, not an ImportError.
    EXPECT_THROW(LoadRecording(dir.File("missing.OUT"), FinometerOptions()), EInOutError);
}

// A value beyond the single-precision range is refused with a message that names its line
// (the bare "Invalid floating point operation" before); a value that is only too small is not.
TEST(LoadRecording, AValueOutOfRangeIsRefusedNamingItsLine) {
    TempDir dir;
    // Line 1 is the title; beat line k is line k + 1. Field 2 is SP, field 6 the interval.
    auto finometer = [](const std::string& sp) {
        std::string text = Beats(60, "0,8");
        const std::string beat = "0 120 80 93 75 0,8 70 5 0,3 1 0,06 1,9 0 0\n";
        const size_t line12 = text.find(beat, 0) + 10 * beat.size();
        return text.replace(line12, beat.size(),
                            "0 " + sp + " 80 93 75 0,8 70 5 0,3 1 0,06 1,9 0 0\n");
    };
    struct Case {
        const char* name;
        std::string file;
        int format;
        std::string message;  // empty: loads
    };
    // 1e39 overflows a float and -2,5E+400 even a double, and both messages quote the text. 3e38
    // fits a float but is refused for resampling with the parameter's name. 1e-60 only underflows
    // and must load.
    const Case cases[] = {
        {"beyond float", finometer("1e39"), 1,
         "Line 12 of the file holds the value \"1e39\", which is out of range"},
        {"beyond double", finometer("-2,5E+400"), 1,
         "Line 12 of the file holds the value \"-2,5E+400\", which is out of range"},
        {"too large to resample", finometer("3e38"), 1,
         "Line 12 of the file holds a value of Systolic Blood Pressure that is out of range"},
        {"Niccomo", "time\tACI\tHPD\nunits\n0\t1\t800\n1\t1\t800\n2\t4e40\t800\n3\t1\t800\n", 2,
         "Line 5 of the file holds the value \"4e40\", which is out of range"},
        {"underflow", finometer("1e-60"), 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadOptions options = FinometerOptions();
        options.format = c.format;
        // Every case overwrites the same file.
        const std::string path = dir.Write("values.rec", c.file);
        try {
            const Recording rec = LoadRecording(path, options);
            EXPECT_EQ(c.message, "") << "loaded";
            // The underflowing SP on beat index 10 is read as 0 in slot 3.
            EXPECT_EQ(rec.BeatSeries[3][10], 0.0f);
        } catch (const ImportError& error) {
            // Only the start of the message is compared.
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message)
                << error.what();
            // Fails when a file meant to load was refused.
            EXPECT_NE(c.message, "");
        }
    }
}

}  // namespace
}  // namespace zelt
