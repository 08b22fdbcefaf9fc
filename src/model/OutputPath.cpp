/*
 * Finds out whether a data file's folder is on a read-only mounted file system, and builds the
 * results-folder path and the message used when outputs must go there instead.
 */
#include "model/OutputPath.h"

#include <sys/statvfs.h>

#include <filesystem>

namespace zelt {

bool IsOnReadOnlyStorage(const std::string& fileName) {
    std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    // A bare file name is checked against the current directory.
    if (folder.empty()) folder = ".";
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return false;
    return (info.f_flag & ST_RDONLY) != 0;
}

std::string ResultsPathFor(const std::string& fileName, const std::string& resultsDir) {
    size_t slash = fileName.rfind('/');
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // A resultsDir that already ends in '/' gets no second one: "/cd/a.dat" with "/res/" gives
    // "/res/a.dat". Only '/' is treated as a folder separator in fileName.
    if (!resultsDir.empty() && resultsDir.back() == '/') return resultsDir + name;
    return resultsDir + "/" + name;
}

std::string ReadOnlyStorageAnnouncement(const std::string& resultsDir) {
    return "A data file from the CD-ROM drive was selected!\r\nThe KVH file will be written on " +
           resultsDir +
           "\r\n(The Results File Path can be modified in the Options/System/Results menu)";
}

}  // namespace zelt
