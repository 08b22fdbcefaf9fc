#include "model/FileHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "common/Errors.h"
#include "common/NumberParse.h"
#include "common/TextFile.h"

namespace zelt {

bool FileCanOpen(const std::string& fileName) {
    if (fileName.empty()) return false;
    // Non-blocking, so that a FIFO without a writer cannot hang the caller.
    int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool isFile = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return isFile;
}

double ParseFloatAnySeparator(const std::string& text) {
    return ParseDoubleAnySeparator(text).value_or(0.0);
}

namespace {
std::string TimeText(const char* pattern, const std::tm& time) {
    char text[128];
    const size_t length = std::strftime(text, sizeof text, pattern, &time);
    return std::string(text, length);
}

size_t CountLines(std::string_view contents) {
    size_t lines = static_cast<size_t>(std::count(contents.begin(), contents.end(), '\n'));
    if (!contents.empty() && contents.back() != '\n') ++lines;
    return lines;
}
}  // namespace

FileStamp GetFileStamp(const std::string& fileName, std::string_view contents) {
    return GetFileStamp(fileName, CountLines(contents));
}

FileStamp GetFileStamp(const std::string& fileName, size_t lineCount) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0)
        throw EInOutError("Cannot read file \"" + fileName + "\": " + std::strerror(errno));
    std::tm local{};
    time_t modified = st.st_mtim.tv_sec;
    ::localtime_r(&modified, &local);
    FileStamp stamp;
    stamp.lineCount = std::to_string(lineCount);
    // The locale's date and time representations: the user's short-date and long-time forms.
    stamp.date = TimeText("%x", local);
    stamp.time = TimeText("%X", local);
    return stamp;
}

FileStamp GetFileStamp(const std::string& fileName) {
    return GetFileStamp(fileName, ReadWholeFile(fileName));
}

namespace {
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters of UTF-8 text: continuation bytes belong to the character before them.
size_t CharacterCount(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Bytes of `text` without its last `count` characters.
std::string_view WithoutLastCharacters(std::string_view text, size_t count) {
    size_t pos = text.size();
    while (pos > 0 && count > 0) {
        --pos;
        if (!IsContinuationByte(text[pos])) --count;
    }
    return text.substr(0, pos);
}
}  // namespace

std::string PatientFileNameFor(const std::string& dataFileName) {
    if (dataFileName.empty()) return {};
    size_t nameStart = dataFileName.rfind('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    std::string_view name = std::string_view(dataFileName).substr(nameStart);
    std::string patient = dataFileName.substr(0, nameStart);
    if (CharacterCount(name) < 4)
        patient.append(name).append(".rec");
    else
        patient.append(WithoutLastCharacters(name, 3)).append("rec");
    // A data file whose name already ends in "rec" must not be taken for its own record.
    if (patient == dataFileName) patient += ".rec";
    return patient;
}

}  // namespace zelt
