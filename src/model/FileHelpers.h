// Small file routines of the data model.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

// True when the name is not empty and names a regular file that opens for reading.
// Never throws.
bool FileCanOpen(const std::string& fileName);

// Converts with '.' as the decimal separator. When that fails, a text holding a ',' is
// converted again with every ',' read as '.'; any other text that does not convert (letters,
// an empty text, "1,000.5" which becomes "1.000.5") yields 0. Locale-free; never throws.
double ParseFloatAnySeparator(const std::string& text);

struct FileStamp {
    std::string lineCount;  // decimal text
    std::string date;       // modification date in local time, the locale's date form
    std::string time;       // modification time in local time, the locale's time form
};

// Line count and modification date and time of a file. Date and time come from the file's
// status (it is never opened for writing), so a read-only file gets its own; throws
// EInOutError when the file cannot be read.
FileStamp GetFileStamp(const std::string& fileName);
// The same for a file already read: the lines are counted in `contents`.
FileStamp GetFileStamp(const std::string& fileName, std::string_view contents);
// The same when the lines are already counted.
FileStamp GetFileStamp(const std::string& fileName, size_t lineCount);

// The patient-record file name of a data file: in the same folder, the file name with its
// last three characters replaced by "rec" (".rec" appended to a name shorter than four
// characters, and to a name that would otherwise be the data file's own).
std::string PatientFileNameFor(const std::string& dataFileName);

}  // namespace zelt
