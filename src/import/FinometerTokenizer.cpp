#include "import/FinometerTokenizer.h"

#include "common/NumberParse.h"

namespace zelt {

char FinometerSeparator(std::string_view line) {
    for (char candidate : {'\t', ' ', ','})
        if (line.find(candidate) != std::string_view::npos) return candidate;
    return '\0';
}

FinometerFields SplitFinometerLine(std::string_view line, char separator) {
    FinometerFields fields{};
    if (separator == '\0') {
        fields[0] = TrimBlanks(line);
        return fields;
    }
    // One pass over the line: this runs for every beat of a recording.
    const char* p = line.data();
    const char* const end = p + line.size();
    auto skipBlanks = [&] {
        while (p < end && *p == ' ') ++p;
    };
    auto trimmed = [](const char* from, const char* to) {
        while (to > from && to[-1] == ' ') --to;
        return std::string_view(from, static_cast<size_t>(to - from));
    };
    skipBlanks();
    for (int k = 0; k < FinometerFieldCount - 1; ++k) {
        const char* start = p;
        while (p < end && *p != separator) ++p;
        fields[k] = trimmed(start, p);
        if (p == end) return fields;
        ++p;
        // After a blank this drops the rest of the blank run, after a TAB or comma the
        // leading blanks of the next field.
        skipBlanks();
    }
    fields[FinometerFieldCount - 1] = trimmed(p, end);
    return fields;
}

namespace {
// Calls `visit` with each non-empty stretch of `line` between separators, until it returns false.
template <typename Visit>
void ForEachCollapsedField(std::string_view line, char separator, Visit visit) {
    if (separator == '\0') {
        if (!line.empty()) visit(line);
        return;
    }
    while (!line.empty()) {
        size_t end = line.find(separator);
        std::string_view segment = line.substr(0, end);
        if (!segment.empty() && !visit(segment)) return;
        if (end == std::string_view::npos) return;
        line.remove_prefix(end + 1);
    }
}
}  // namespace

int CollapsedSeparatorCount(std::string_view line, char separator) {
    int fields = 0;
    ForEachCollapsedField(line, separator, [&](std::string_view) {
        ++fields;
        return true;
    });
    return fields > 0 ? fields - 1 : 0;
}

std::string_view CollapsedField(std::string_view line, char separator, int index) {
    std::string_view found;
    int seen = 0;
    ForEachCollapsedField(line, separator, [&](std::string_view segment) {
        if (++seen < index) return true;
        found = segment;
        return false;
    });
    return found;
}

}  // namespace zelt
