// Small file routines of the data model.
#pragma once

#include <string>

namespace zelt {

// True when the name is not empty and the file opens for reading. Never throws.
bool FileCanOpen(const std::string& fileName);

// Converts with '.' as the decimal separator; on failure retries with the separators
// exchanged (see the definition). Never throws.
double ParseFloatAnySeparator(const std::string& text);

struct FileStamp {
    std::string lineCount;  // decimal text
    std::string date;       // short date of the modification time
    std::string time;       // long time of the modification time
};

// Line count and modification date and time of a file. Reads the file's status only, so a
// read-only file gets its own date; throws EInOutError when the file cannot be read.
FileStamp GetFileStamp(const std::string& fileName);

// The patient-record file name of a data file: in the same folder, the file name with its
// last three characters replaced by "rec" (".rec" appended to a name shorter than four).
std::string PatientFileNameFor(const std::string& dataFileName);

}  // namespace zelt
