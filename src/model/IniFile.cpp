/*
 * Parses INI text into a preamble of lines before the first header and a list of sections. Each
 * line keeps its original text, so Text() writes back every line it did not change. Lookups go
 * through maps from a lower-cased name to the index of the first section, or to the index of the
 * first entry within a section's body; because these use emplace, later duplicates are kept in the
 * text but never read or written. Reads pass through Value to FindSection and then the section's
 * keys map. Writes either rewrite an existing entry line in place, insert a new entry into its
 * section, or append a whole new section through AddLine, which keeps both maps in step.
 */
#include "model/IniFile.h"

#include <limits>
#include <utility>

#include "common/NumberParse.h"
#include "common/TextFile.h"

namespace zelt {

namespace {

// Only spaces and tabs count as blanks here; a CR, form feed or any other character stays part of
// the text.
std::string_view TrimSpace(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Folds only 'A' to 'Z', whatever the locale, so name matching ignores case for ASCII letters
// alone and passes other bytes, including UTF-8 bytes, unchanged.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Builds the key form used by sectionIndex_ and every section's keys map.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerAscii(c);
    return lower;
}

}  // namespace

// Unequal lengths return false at once; otherwise the bytes are compared pairwise after ASCII
// folding.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Blank lines and lines starting with ';' or '#' stay Other. A '[' line is a Section only if a ']'
// follows, and any text after the ']' is ignored, so "  [ Main ] x" gives the name "Main". Any
// other line splits at its first '=', so "a = b=c" gives the name "a" and the value "b=c".
IniLine ParseIniLine(std::string_view text) {
    IniLine line;
    std::string_view body = TrimSpace(text);
    if (body.empty() || body.front() == ';' || body.front() == '#') return line;
    if (body.front() == '[') {
        // The first ']' ends the name, so "[a]b]" is named "a".
        size_t close = body.find(']');
        if (close != std::string_view::npos) {
            line.kind = IniLine::Kind::Section;
            // For "[]" close is 1 and the substring is empty, which gives a section named "".
            line.name = std::string(TrimSpace(body.substr(1, close - 1)));
        }
        return line;
    }
    size_t equals = body.find('=');
    // A line without '=' is kept as Other text.
    if (equals == std::string_view::npos) return line;
    std::string_view key = TrimSpace(body.substr(0, equals));
    // A line such as "=5" has no key, so it stays Other and is never indexed.
    if (key.empty()) return line;
    line.kind = IniLine::Kind::Entry;
    line.name = std::string(key);
    line.value = std::string(TrimSpace(body.substr(equals + 1)));
    return line;
}

// Fills the IniLine part through a base-class slice and keeps the untrimmed input as the text to
// write back.
IniFile::Line IniFile::ParseLine(std::string_view text) {
    Line line;
    static_cast<IniLine&>(line) = ParseIniLine(text);
    line.text = std::string(text);
    return line;
}

IniFile::IniFile(std::string_view text) {
    // Lines are added in order, so each index in the maps equals the line's position at the time
    // it is added.
    for (std::string_view line : SplitLines(text)) AddLine(ParseLine(line));
}

// A header starts a new section. Any other line joins the preamble until the first header exists,
// and after that it joins the last section's body; entries are indexed by their position in that
// body.
void IniFile::AddLine(Line line) {
    if (line.kind == IniLine::Kind::Section) {
        // Only the first section of a name is read and written.
        sectionIndex_.emplace(Lower(line.name), sections_.size());
        sections_.push_back(Section{std::move(line), {}, {}});
        return;
    }
    if (sections_.empty()) {
        preamble_.push_back(std::move(line));
        return;
    }
    Section& section = sections_.back();
    // emplace leaves an existing key alone, so only the first entry of a key is indexed.
    if (line.kind == IniLine::Kind::Entry)
        section.keys.emplace(Lower(line.name), section.body.size());
    section.body.push_back(std::move(line));
}

// The returned pointer points into sections_; a push_back in AddLine can reallocate that vector,
// and the pointer is then no longer valid.
const IniFile::Section* IniFile::FindSection(std::string_view section) const {
    auto found = sectionIndex_.find(Lower(section));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

IniFile::Section* IniFile::FindSection(std::string_view section) {
    // Calls the const lookup and removes const again, which is allowed because this overload is
    // only reached through a non-const object.
    return const_cast<Section*>(std::as_const(*this).FindSection(section));
}

std::vector<IniFile::Line>& IniFile::LastBlock() {
    // This is the block that a new section header follows, so WriteString checks whether it
    // already ends in a blank line.
    return sections_.empty() ? preamble_ : sections_.back().body;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (!found) return std::nullopt;
    auto line = found->keys.find(Lower(key));
    if (line == found->keys.end()) return std::nullopt;
    // A key that is present with nothing after its '=' gives an empty string, not nullopt.
    return found->body[line->second].value;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                const std::string& fallback) const {
    return Value(section, key).value_or(fallback);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
    auto text = Value(section, key);
    if (!text) return fallback;
    // A number that parses but lies outside the int32_t range also gives the fallback; with a
    // fallback of 7, both a missing key and such a value return 7.
    auto number = ParseInteger(*text);
    if (!number || *number < std::numeric_limits<int32_t>::min() ||
        *number > std::numeric_limits<int32_t>::max())
        return fallback;
    return static_cast<int32_t>(*number);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // The fallback goes in as 1 or 0, so a refused value comes back as the given bool. A value of
    // "2" gives true and "0" gives false.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view sectionName, std::string_view key,
                          std::string_view rawValue) {
    // A line break inside a value would split its line; it is written as a blank.
    std::string value(rawValue);
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    // The entry is parsed from the text it will have in the file, so its name and value match what
    // a later read would see.
    Line entry = ParseLine(std::string(key) + "=" + value);
    Section* section = FindSection(sectionName);
    if (!section) {
        std::vector<Line>& last = LastBlock();
        // A blank line is added before the new header unless the last block is empty or already
        // ends in a blank line.
        if (!last.empty() && !TrimSpace(last.back().text).empty()) last.push_back(Line{});
        // AddLine makes this header the last section, so the AddLine that follows places the entry
        // inside it.
        AddLine(ParseLine("[" + std::string(sectionName) + "]"));
        AddLine(std::move(entry));
        return;
    }
    std::string lowerKey = Lower(key);
    auto found = section->keys.find(lowerKey);
    if (found != section->keys.end()) {
        Line& line = section->body[found->second];
        // The stored value is trimmed, so it is compared with the trimmed new value. An unchanged
        // value keeps the original line with its spacing. A changed one keeps the file's spelling
        // of the key: with "Size = 10" in the file, writing "size" as 12 gives "Size=12".
        if (line.value != TrimSpace(value)) line = ParseLine(line.name + "=" + value);
        return;
    }
    // A new key follows the last non-blank line of its section, so blank separator lines stay
    // in front of the next section. No key lies behind that place, so none moves.
    size_t insertAt = section->body.size();
    while (insertAt > 0 && TrimSpace(section->body[insertAt - 1].text).empty()) --insertAt;
    // An entry parsed from an empty key stays Other; it is inserted but not indexed.
    if (entry.kind == IniLine::Kind::Entry) section->keys.emplace(lowerKey, insertAt);
    section->body.insert(section->body.begin() + static_cast<std::ptrdiff_t>(insertAt),
                         std::move(entry));
}

// Any 64-bit value is written, but ReadInteger reads back only values within 32 bits.
void IniFile::WriteInteger(std::string_view section, std::string_view key, int64_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    // "1" and "0" are the forms that ReadBool reads back as true and false.
    WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

std::string IniFile::Text() const {
    // The preamble comes first, then each header followed by its body; lines are joined with LF
    // whatever their ends were on input.
    std::string out;
    auto write = [&out](const Line& line) {
        out += line.text;
        out += '\n';
    };
    for (const Line& line : preamble_) write(line);
    for (const Section& section : sections_) {
        write(section.header);
        for (const Line& line : section.body) write(line);
    }
    return out;
}

}  // namespace zelt
