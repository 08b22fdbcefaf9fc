/*
 * Picks the format whose check accepts a file's head, trying Finometer before Niccomo, and words
 * the refusal for a file of the wrong kind.
 */
#include "import/FormatCheck.h"

#include "import/FinometerFile.h"
#include "import/NiccomoFile.h"

namespace zelt {

std::optional<int> AcceptingFormat(std::string_view head) {
    if (FinometerLine31Valid(head)) return 1;
    if (NiccomoHeaderValid(head)) return 2;
    return std::nullopt;
}

std::string FormatRefusalMessage(int format, const std::string& finometerExt) {
    // Any format other than 2 gets the Finometer message.
    if (format == 2) return "Selected file is not a Niccomo® TXT compatible file!";
    return "Selected file is not a Finometer® " + finometerExt + " compatible file!";
}

}  // namespace zelt
