// Reading and writing whole text files. Reads accept LF and CR LF line ends; every rewrite
// goes through a temporary file in the target's folder and a rename, so a failure never
// leaves a half-written file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelt {

// The whole file as bytes; throws EInOutError naming the file when it cannot be read or is
// not a regular file.
std::string ReadWholeFile(const std::string& path);

// The first `maxBytes` bytes of the file (all of a shorter one), with the errors of
// ReadWholeFile: what a preview or a format check needs, in bounded memory and time.
std::string ReadFileHead(const std::string& path, size_t maxBytes);

// Offsets where each line starts; a final line without a line end counts, an empty rest does
// not. Line k spans [starts[k], starts[k+1]) (the last one to the end of the text).
std::vector<size_t> LineStarts(std::string_view text);

// Lines without their line ends (LF, or CR LF with the CR stripped).
std::vector<std::string_view> SplitLines(std::string_view text);

// The line at index k of `text` (see LineStarts), without its line end.
std::string_view LineAt(std::string_view text, const std::vector<size_t>& starts, size_t k);

// The file a rewrite of `path` replaces: through symbolic links (also one whose file does not
// exist yet) to the file they name, so that the links stay. Throws EInOutError naming `path`
// when the target exists and is not a regular file (a folder, a device, a named pipe), so it
// is left as it is, and for a loop of links.
std::string RewriteTarget(const std::string& path);

// Writes `bytes` to a temporary file beside the file RewriteTarget(path) names, then renames
// it over that file. Throws EInOutError naming `path` on failure; the target is then unchanged.
void WriteFileAtomic(const std::string& path, std::string_view bytes);

// Joins lines with LF, each line followed by one.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace zelt
