// An INI text held in memory: sections and keys keep their order, names match without regard
// to ASCII case, and every line the reader does not understand (comments, blank lines, stray
// text) is kept where it stood. Writing a key changes only its own line; a new key goes to the
// end of its section, a new section to the end of the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelt {

// One line of an INI text, as the reader sees it.
struct IniLine {
    enum class Kind { Other, Section, Entry };
    Kind kind = Kind::Other;
    std::string name;   // section name or key, trimmed
    std::string value;  // entry value, trimmed
};
IniLine ParseIniLine(std::string_view text);

class IniFile {
  public:
    IniFile() = default;
    // Parses `text`; LF and CR LF line ends are both accepted.
    explicit IniFile(std::string_view text);

    // The value of `key` in `section` (first section and first key of that name), trimmed of
    // blanks; nothing when the section or the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    std::string ReadString(std::string_view section, std::string_view key,
                           const std::string& fallback) const;
    // A whole decimal integer within 32 bits; anything else gives `fallback`.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;
    // An integer value other than 0 is true; a value that ReadInteger refuses gives `fallback`.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int64_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    bool SectionExists(std::string_view section) const;

    // The whole text, every line followed by LF.
    std::string Text() const;

  private:
    struct Line : IniLine {
        std::string text;  // the line as it will be written
    };
    // A section header and the lines up to the next header.
    struct Section {
        Line header;
        std::vector<Line> body;
        std::unordered_map<std::string, size_t> keys;  // lower-case key -> first line in body
    };

    static Line ParseLine(std::string_view text);
    void AddLine(Line line);
    const Section* FindSection(std::string_view section) const;
    Section* FindSection(std::string_view section);
    // The lines of the last section, or those before any section.
    std::vector<Line>& LastBlock();

    std::vector<Line> preamble_;  // lines before the first section
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_;  // lower-case name -> first section
};

// ASCII case-insensitive equality, as the INI names are compared.
bool SameName(std::string_view a, std::string_view b);

}  // namespace zelt
