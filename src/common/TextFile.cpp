/*
 * Reads and writes whole files with POSIX calls. Reads open the path through OpenRegularFile,
 * which refuses anything but a regular file, and fill a string with ReadUpTo; LineStarts, LineAt
 * and SplitLines then index the text without copying it. A write resolves symbolic links with
 * RewriteTarget, writes a temporary file beside the target, syncs and closes it, and renames it
 * over the target. Fd closes each descriptor when a throw leaves its scope.
 */
#include "common/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/Errors.h"

namespace zelt {

namespace {
// The default code reads errno at the call, so ErrorText must be called before anything else can
// change errno.
std::string ErrorText(const std::string& what, const std::string& path, int code = errno) {
    return what + " \"" + path + "\": " + std::strerror(code);
}

// Symbolic links followed before a write gives up, as the system's own limit on a path.
constexpr int kMostLinksFollowed = 40;

std::string NotRegularText(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": it is not a regular file (a folder, a device or a pipe).";
}

// Owns a POSIX file descriptor.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

// Opens a regular file for reading. Any other kind of path (a named pipe, a device, a folder)
// is refused before a read could block on it or never end.
Fd OpenRegularFile(const std::string& path, struct stat& st) {
    // O_NONBLOCK keeps opening a named pipe from waiting for a writer. Once fstat shows a regular
    // file, the flag is cleared for the reads.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) throw EInOutError(ErrorText("Cannot open file", path));
    if (::fstat(fd.get(), &st) != 0) throw EInOutError(ErrorText("Cannot read file", path));
    if (!S_ISREG(st.st_mode)) throw EInOutError(NotRegularText("Cannot read file", path));
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Reads into `bytes` from `filled` on until it is full or the file ends; returns the new fill.
size_t ReadUpTo(const Fd& fd, std::string& bytes, size_t filled, const std::string& path) {
    while (filled < bytes.size()) {
        ssize_t n = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw EInOutError(ErrorText("Cannot read file", path));
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    return filled;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    struct stat st {};
    Fd fd = OpenRegularFile(path, st);
    // Read straight into the result; a file that grows meanwhile is read to its end.
    std::string bytes(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0, '\0');
    size_t filled = 0;
    // Take a 100-byte file: the first read fills all 100 bytes, so 64 KiB more are added and one
    // more read returns 0, leaving 100. A file whose stat size is 0 starts at once with 64 KiB.
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() + (1 << 16));
        filled = ReadUpTo(fd, bytes, filled, path);
        if (filled < bytes.size()) break;
    }
    bytes.resize(filled);
    return bytes;
}

std::string ReadFileHead(const std::string& path, size_t maxBytes) {
    struct stat st {};
    Fd fd = OpenRegularFile(path, st);
    std::string bytes(maxBytes, '\0');
    bytes.resize(ReadUpTo(fd, bytes, 0, path));
    return bytes;
}

std::vector<size_t> LineStarts(std::string_view text) {
    std::vector<size_t> starts;
    size_t pos = 0;
    // "a\nb" gives {0, 2}, "a\n" gives {0}, and empty text gives no lines.
    while (pos < text.size()) {
        starts.push_back(pos);
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return starts;
}

std::string_view LineAt(std::string_view text, const std::vector<size_t>& starts, size_t k) {
    size_t begin = starts[k];
    size_t end = k + 1 < starts.size() ? starts[k + 1] : text.size();
    std::string_view line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    // A trailing CR is dropped whether or not an LF followed it, so a final line ending in CR
    // loses it too.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<size_t> starts = LineStarts(text);
    std::vector<std::string_view> lines;
    lines.reserve(starts.size());
    for (size_t k = 0; k < starts.size(); ++k) lines.push_back(LineAt(text, starts, k));
    return lines;
}

std::string RewriteTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target(path);
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            // A missing name ends the walk. A link to a file not yet there resolves to that file's
            // path, so the write creates it and the link stays.
            if (errno == ENOENT) return target.string();
            throw EInOutError(ErrorText("Cannot write file", path));
        }
        if (S_ISREG(st.st_mode)) return target.string();
        if (!S_ISLNK(st.st_mode)) throw EInOutError(NotRegularText("Cannot write file", path));
        // links counts links already followed, so finding one more after 40 reports ELOOP.
        if (links == kMostLinksFollowed)
            throw EInOutError(ErrorText("Cannot write file", path, ELOOP));
        std::error_code error;
        const fs::path named = fs::read_symlink(target, error);
        if (error) throw EInOutError(ErrorText("Cannot write file", path, error.value()));
        // A relative link target is taken from the link's own folder, not from the working folder.
        target = named.is_absolute() ? named : target.parent_path() / named;
    }
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const std::string resolved = RewriteTarget(path);
    fs::path target(resolved);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // The temporary file lives in the same folder so the final rename stays within one file
    // system. mkstemp replaces the XXXXXX in place, so it needs a writable, NUL-terminated buffer.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Fd fd(::mkstemp(name.data()));
    if (fd.get() < 0) throw EInOutError(ErrorText("Cannot create file", path));
    std::string temp(name.data());
    // The message is built before unlink so that errno still holds the failure being reported.
    auto fail = [&](const char* what) {
        std::string message = ErrorText(what, path);
        ::unlink(temp.c_str());
        throw EInOutError(message);
    };
    // Keep the permissions of a file we replace; a new file gets the usual 0666 & ~umask.
    struct stat st {};
    // mkstemp creates the file with mode 0600, so the mode is set explicitly. umask can only be
    // read by setting it, hence the second call that restores it.
    if (::stat(resolved.c_str(), &st) == 0) {
        ::fchmod(fd.get(), st.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd.get(), 0666 & ~mask);
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Cannot write file");
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd.get()) != 0) fail("Cannot write file");
    // release hands the descriptor to close so that its error is checked and the destructor does
    // not close it again.
    if (::close(fd.release()) != 0) fail("Cannot write file");
    if (::rename(temp.c_str(), resolved.c_str()) != 0) fail("Cannot replace file");
}

// Every line, the last one included, ends with LF; no lines give an empty string.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace zelt
