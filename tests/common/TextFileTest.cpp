#include "common/TextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// The files of a folder, so a test can see that a rewrite left no temporary file behind.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A rewrite through a symbolic link replaces the file the link names, in that file's folder,
// and keeps the link (also a relative one, a chain of links and a link whose file does not
// exist yet).
TEST(WriteFileAtomic, ARewriteThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        const char* linkTo;     // what the link "out.txt" holds
        const char* chainedTo;  // when set, "middle" is a second link holding this
        const char* written;    // the file that receives the bytes, in the folder
    };
    const Case cases[] = {
        {"absolute", nullptr, nullptr, "data/real.txt"},
        {"relative", "data/real.txt", nullptr, "data/real.txt"},
        {"chain", "middle", "data/real.txt", "data/real.txt"},
        {"file not there yet", "data/new.txt", nullptr, "data/new.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directory(dir / "data");
        dir.Write("data/real.txt", "old\n");
        const std::string link = dir.File("out.txt");
        fs::create_symlink(c.linkTo ? fs::path(c.linkTo) : dir / "data/real.txt", link);
        if (c.chainedTo) fs::create_symlink(c.chainedTo, dir / "middle");
        WriteFileAtomic(link, "new\n");
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadWholeFile(dir.File(c.written)), "new\n");
        EXPECT_EQ(ReadWholeFile(link), "new\n");
        const std::vector<std::string> expected =
            c.chainedTo ? std::vector<std::string>{"data", "middle", "out.txt"}
                        : std::vector<std::string>{"data", "out.txt"};
        EXPECT_EQ(FolderEntries(dir.path()), expected);
        std::vector<std::string> data = {"real.txt", fs::path(c.written).filename().string()};
        std::sort(data.begin(), data.end());
        data.erase(std::unique(data.begin(), data.end()), data.end());
        EXPECT_EQ(FolderEntries(dir / "data"), data);
    }
}

// A target that exists and is not a regular file, directly or at the end of a link, is
// refused with a message naming it, and stays as it was; so does a loop of links.
TEST(WriteFileAtomic, ATargetThatIsNotARegularFileIsRefusedAndLeftAsItWas) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(pipe, dir / "link to pipe");
    fs::create_symlink("loop b", dir / "loop a");
    fs::create_symlink("loop a", dir / "loop b");
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {pipe, "not a regular file"},
        {dir.File("folder"), "not a regular file"},
        {dir.File("link to pipe"), "not a regular file"},
        {dir.File("loop a"), std::strerror(ELOOP)},
    };
    const std::vector<std::string> before = FolderEntries(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            WriteFileAtomic(c.path, "export\n");
            ADD_FAILURE() << "written";
        } catch (const EInOutError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("\"" + c.path + "\""), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
    }
    EXPECT_EQ(FolderEntries(dir.path()), before);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(dir / "link to pipe"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

}  // namespace
}  // namespace zelt
