/*
 * Tests where output files go. ResultsPathFor keeps only the input's file name and joins it to the
 * results folder, with or without a trailing slash. IsOnReadOnlyStorage is false both for a
 * writable folder and for one that does not exist. The announcement, with CRLF breaks, names the
 * results folder.
 */
#include "model/OutputPath.h"

#include <gtest/gtest.h>

#include "import/ImportTestSupport.h"

namespace zelt {
namespace {

TEST(OutputPath, ResultsFolderTakesTheFileName) {
    EXPECT_EQ(ResultsPathFor("/media/cdrom/day 1/rec.KVH", "/home/u/Results"),
              "/home/u/Results/rec.KVH");
    EXPECT_EQ(ResultsPathFor("/media/cdrom/rec.KVH", "/home/u/Results/"),
              "/home/u/Results/rec.KVH");
    EXPECT_EQ(ResultsPathFor("rec.KVH", "/r"), "/r/rec.KVH");
}

TEST(OutputPath, WritableAndUnknownFoldersAreNotReadOnly) {
    testing::TempDir dir;
    EXPECT_FALSE(IsOnReadOnlyStorage(dir.File("rec.KVH")));
    EXPECT_FALSE(IsOnReadOnlyStorage(dir.File("missing/rec.KVH")));
}

TEST(OutputPath, Announcement) {
    EXPECT_EQ(ReadOnlyStorageAnnouncement("/home/u/Results"),
              "A data file from the CD-ROM drive was selected!\r\nThe KVH file will be written on "
              "/home/u/Results\r\n(The Results File Path can be modified in the "
              "Options/System/Results menu)");
}

}  // namespace
}  // namespace zelt
