// Which of the two recording formats a file is, for the files that open without the open
// dialog (command line, Recent Files, the reload of the time-axis switch). The checks read
// only the head of the file, as the import preview does.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelt {

// The bytes the preview and the format checks read from the start of a file: far more than
// 31 lines of either format need, and little enough to read at once whatever the file holds.
constexpr std::size_t FormatCheckBytes = std::size_t{1} << 20;

// 1 when the Finometer check accepts `head` (also when the Niccomo check does), else 2 when
// the Niccomo check does; nothing when neither does.
std::optional<int> AcceptingFormat(std::string_view head);

// The message that refuses a file of the wrong kind for `format`; `finometerExt` is the
// configured Finometer file extension.
std::string FormatRefusalMessage(int format, const std::string& finometerExt);

}  // namespace zelt
