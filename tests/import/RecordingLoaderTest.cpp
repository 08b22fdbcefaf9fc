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

LoadOptions FinometerOptions(int offset = 1) {
    LoadOptions options;
    options.format = 1;
    options.finometerColumns = DefaultFinometerColumns();
    options.finometerOffset = offset;
    return options;
}

std::string Beats(int count, const std::string& interval) {
    std::string text = "Title\n";
    for (int i = 0; i < count; ++i)
        text += "0 120 80 93 75 " + interval + " 70 5 0,3 1 0,06 1,9 0 0\n";
    return text;
}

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
    EXPECT_EQ(RefusalOf(dir.Write("still.OUT", Beats(10, "0")), FinometerOptions()),
              ImportError::Kind::TooFewBeats);
    EXPECT_EQ(RefusalOf(dir.Write("back.OUT", Beats(10, "-1")), FinometerOptions()),
              ImportError::Kind::TooFewBeats);
    EXPECT_EQ(RefusalOf(dir.Write("empty.OUT", ""), FinometerOptions()),
              ImportError::Kind::TooFewBeats);

    LoadOptions niccomo;
    niccomo.format = 2;
    EXPECT_EQ(
        RefusalOf(dir.Write("nohpd.TXT", "time\tACI\nunits\n0\t1\n1\t1\n2\t1\n3\t1\n"), niccomo),
        ImportError::Kind::TooFewBeats);
}

TEST(LoadRecording, RefusesAFileWithoutAnyParameter) {
    TempDir dir;
    LoadOptions options = FinometerOptions();
    options.finometerColumns = SlotIntVector{};
    EXPECT_EQ(RefusalOf(dir.Write("none.OUT", Beats(10, "0,8")), options),
              ImportError::Kind::NoParameters);
}

TEST(LoadRecording, RefusesMoreThanMaxBeatsNamingTheLimit) {
    TempDir dir;
    std::string text;
    text.reserve(static_cast<size_t>(MaxBeats + 1) * 8);
    for (int i = 0; i <= MaxBeats; ++i) text += "0 0 0 0 0 0,5\n";
    std::string path = dir.Write("big.OUT", text);
    try {
        LoadRecording(path, FinometerOptions(0));
        FAIL() << "accepted";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.kind(), ImportError::Kind::Capacity);
        EXPECT_NE(std::string(error.what()).find("187,201"), std::string::npos) << error.what();
    }
}

TEST(LoadRecording, AFileThatCannotBeReadRaisesAnInOutError) {
    TempDir dir;
    EXPECT_THROW(LoadRecording(dir.File("missing.OUT"), FinometerOptions()), EInOutError);
}

}  // namespace
}  // namespace zelt
