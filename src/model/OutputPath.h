// Where a file that belongs next to a data file is written when the data file's folder cannot
// take it: a data file on read-only storage (a CD-ROM, a write-protected medium) sends its
// outputs to the results folder.
#pragma once

#include <string>

namespace zelt {

// True when the folder of `fileName` lies on a file system mounted read-only. A folder that
// cannot be examined counts as writable. Never throws.
bool IsOnReadOnlyStorage(const std::string& fileName);

// `resultsDir` + "/" + the file name of `fileName` without its folder.
std::string ResultsPathFor(const std::string& fileName, const std::string& resultsDir);

// The announcement shown before a beat file goes to the results folder instead.
std::string ReadOnlyStorageAnnouncement(const std::string& resultsDir);

}  // namespace zelt
