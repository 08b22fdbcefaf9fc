/*
 * Splits "ZELTSystem.cfg" into line texts and line ends kept in Var, and rebuilds the file from
 * them with only the "savesett." entry of the settings section changed; every other line and its
 * ending stay byte for byte. ReadSystemCfgLines must run first, so that RestoreSystemCfg has the
 * lines as they were read at start.
 */
#include "model/SystemCfgFile.h"

#include "common/NumberParse.h"
#include "common/TextFile.h"
#include "model/IniFile.h"
#include "model/InstallCopies.h"
#include "model/Variable.h"

namespace zelt {

const char* const SystemCfgFile = "ZELTSystem.cfg";

namespace {

const char* const SettingsSection = "settings";
const char* const SaveSettingsKey = "savesett.";

struct CfgLine {
    std::string text, end;
};

// Inserted lines reuse the file's first ending that contains an LF; a file with none gets a plain
// LF.
std::string FirstLineEnd(const std::vector<CfgLine>& lines) {
    for (const CfgLine& line : lines)
        if (line.end.find('\n') != std::string::npos) return line.end;
    return "\n";
}

bool IsSectionHeader(const std::string& text) {
    return ParseIniLine(text).kind == IniLine::Kind::Section;
}

}  // namespace

void SplitCfgLines(std::string_view bytes, std::vector<std::string>& lines,
                   std::vector<std::string>& lineEnds) {
    lines.clear();
    lineEnds.clear();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t newline = bytes.find('\n', start);
        // Example: "a\r\nb" gives the lines "a" and "b" with the ends "\r\n" and ""; empty input
        // gives no lines.
        size_t stop = newline == std::string_view::npos ? bytes.size() : newline + 1;
        size_t textEnd = newline == std::string_view::npos ? bytes.size() : newline;
        // One CR before the LF, or at the very end, belongs to the line end (as the INI reader
        // sees it).
        if (textEnd > start && bytes[textEnd - 1] == '\r') --textEnd;
        lines.emplace_back(bytes.substr(start, textEnd - start));
        lineEnds.emplace_back(bytes.substr(textEnd, stop - textEnd));
        start = stop;
    }
}

std::string ReadSystemCfgLines(SettingsRepairs& repairs) {
    std::string bytes = ReadSettingsFile(Var.ProgramDir, SystemCfgFile, LooksLikeText, repairs);
    SplitCfgLines(bytes, Var.SystemCfgLines, Var.SystemCfgLineEnds);
    Var.SystemCfgLineCount = static_cast<int32_t>(Var.SystemCfgLines.size());
    return bytes;
}

std::string RestoredSystemCfgText(const std::vector<std::string>& lineTexts,
                                  const std::vector<std::string>& lineEnds, int32_t saveSettings) {
    std::vector<CfgLine> lines;
    for (size_t i = 0; i < lineTexts.size(); ++i)
        lines.push_back({lineTexts[i], i < lineEnds.size() ? lineEnds[i] : std::string("\n")});
    const std::string entry = std::string(SaveSettingsKey) + "=" + std::to_string(saveSettings);
    const std::string lineEnd = FirstLineEnd(lines);

    // Finds the first header whose name SameName matches to "settings".
    size_t header = 0;
    while (header < lines.size()) {
        IniLine parsed = ParseIniLine(lines[header].text);
        if (parsed.kind == IniLine::Kind::Section && SameName(parsed.name, SettingsSection)) break;
        ++header;
    }
    // With no settings section, a new one holding only the entry is put at the top of the file.
    if (header == lines.size()) {
        lines.insert(lines.begin(),
                     {{"[" + std::string(SettingsSection) + "]", lineEnd}, {entry, lineEnd}});
    } else {
        size_t i = header + 1;
        // Looks for the entry only up to the next section header.
        for (; i < lines.size() && !IsSectionHeader(lines[i].text); ++i) {
            IniLine parsed = ParseIniLine(lines[i].text);
            if (parsed.kind == IniLine::Kind::Entry && SameName(parsed.name, SaveSettingsKey))
                break;
        }
        if (i < lines.size() && !IsSectionHeader(lines[i].text)) {
            auto current = ParseInteger(ParseIniLine(lines[i].text).value);
            // An entry that already holds the same integer keeps its text, spacing included;
            // otherwise the whole line is replaced.
            if (!current || *current != saveSettings) lines[i].text = entry;
        } else {
            // A header on the last line with no ending gets one, so the inserted entry starts on
            // its own line.
            if (lines[header].end.empty()) lines[header].end = lineEnd;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(header) + 1, {entry, lineEnd});
        }
    }
    std::string text;
    for (const CfgLine& line : lines) text += line.text + line.end;
    return text;
}

void RestoreSystemCfg() {
    WriteFileAtomic(
        ProgramFilePath(Var.ProgramDir, SystemCfgFile),
        RestoredSystemCfgText(Var.SystemCfgLines, Var.SystemCfgLineEnds, Var.SaveSettings));
}

}  // namespace zelt
