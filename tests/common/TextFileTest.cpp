#include "common/TextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "common/Errors.h"
#include "support/TempDir.h"

namespace zelt {
namespace {

using testing::TempDir;

// Reading a path that is not a regular file must not block (a pipe without a writer) or run
// forever (a device): it is refused with a message that says why.
TEST(TextFileReads, APathThatIsNotARegularFileIsRefused) {
    TempDir dir;
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::function<std::string(const std::string&)> reads[] = {
        ReadWholeFile, [](const std::string& path) { return ReadFileHead(path, 64); }};
    for (const std::string& path : {pipe, dir.str(), std::string("/dev/zero")})
        for (const auto& read : reads) {
            try {
                read(path);
                ADD_FAILURE() << path << " was read";
            } catch (const EInOutError& error) {
                EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos)
                    << error.what();
            }
        }
}

TEST(TextFileReads, TheHeadIsTheStartOfTheFileOrAllOfAShorterOne) {
    TempDir dir;
    const std::string path = dir.Write("rec.OUT", "line 1\nline 2\n");
    EXPECT_EQ(ReadFileHead(path, 8), "line 1\nl");
    EXPECT_EQ(ReadFileHead(path, 1000), "line 1\nline 2\n");
    EXPECT_EQ(ReadFileHead(path, 0), "");
    EXPECT_THROW(ReadFileHead(dir.File("missing"), 8), EInOutError);
}

TEST(WriteFileAtomic, ARewriteKeepsTheModeOfTheFile) {
    TempDir dir;
    const std::string path = dir.Write("settings.cfg", "old\n");
    for (mode_t mode : {0600, 0640, 0444, 0755}) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        WriteFileAtomic(path, "new\n");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadWholeFile(path), "new\n");
    }
}

}  // namespace
}  // namespace zelt
