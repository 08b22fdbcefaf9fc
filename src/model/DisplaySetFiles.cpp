/*
 * Reads and writes the integer files behind the three display sets and the common set.
 * ParseIntegerFile turns bytes into at most DisplaySetSize values or marks them unsound.
 * ReadIntegerFile tops up a short file from its installation copy and records a Completed repair.
 * The Read functions then pass the values through KeepDisplaySetInRange or KeepCommonSetInRange
 * before storing them in Var, and SaveAllSets writes the sets back one decimal per line.
 */
#include "model/DisplaySetFiles.h"

#include <limits>

#include "common/NumberParse.h"
#include "common/TextFile.h"
#include "model/InstallCopies.h"
#include "model/SettingsRanges.h"

namespace zelt {

namespace {

const char* const CommonSetFile = "ZELTcomm.cfg";

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// This is the soundness test handed to the file readers: bytes count as usable only when every
// kept line parses.
bool IsSound(std::string_view bytes) {
    return ParseIntegerFile(bytes).sound;
}

std::vector<int32_t> InstallCopyValues(const std::string& fileName) {
    return ParseIntegerFile(ReadInstallCopy(Var.ProgramDir, fileName, IsSound)).values;
}

// Reads one 300-integer file, completing a short one from its installation copy.
DisplaySet ReadIntegerFile(const std::string& fileName, SettingsRepairs& repairs) {
    std::string bytes = ReadSettingsFile(Var.ProgramDir, fileName, IsSound, repairs);
    std::vector<int32_t> values = ParseIntegerFile(bytes).values;
    // Only the missing tail comes from the copy. For example, a 250-line file keeps its values and
    // takes slots 250..299 from the copy. A copy no longer than the file adds nothing, yet the
    // repair is still recorded.
    if (values.size() < DisplaySetSize) {
        std::vector<int32_t> copy = InstallCopyValues(fileName);
        for (size_t slot = values.size(); slot < copy.size(); ++slot) values.push_back(copy[slot]);
        repairs.push_back({SettingsRepair::Kind::Completed, fileName, {}});
    }
    // Slots that neither the file nor the copy supplied stay 0.
    return DisplaySetOf(values);
}

}  // namespace

IntegerFileContent ParseIntegerFile(std::string_view bytes) {
    IntegerFileContent content;
    // Control bytes reject the whole file, not single lines.
    if (!LooksLikeText(bytes)) {
        content.sound = false;
        return content;
    }
    std::vector<std::string_view> lines = SplitLines(bytes);
    while (!lines.empty() && TrimSpace(lines.back()).empty()) lines.pop_back();
    // The lines are cut before parsing, so lines past slot 299 are never checked and cannot make
    // the file unsound.
    if (lines.size() > DisplaySetSize) lines.resize(DisplaySetSize);
    for (std::string_view line : lines) {
        auto value = ParseInteger(TrimSpace(line));
        // One bad line, including a value outside the int32 range such as 3000000000, clears every
        // value, so a partly read file is never used.
        if (!value || *value < std::numeric_limits<int32_t>::min() ||
            *value > std::numeric_limits<int32_t>::max()) {
            content.values.clear();
            content.sound = false;
            return content;
        }
        content.values.push_back(static_cast<int32_t>(*value));
    }
    return content;
}

DisplaySet DisplaySetOf(const std::vector<int32_t>& values) {
    DisplaySet set{};
    for (size_t slot = 0; slot < values.size() && slot < set.size(); ++slot)
        set[slot] = values[slot];
    return set;
}

std::string IntegerFileText(const DisplaySet& set) {
    std::string text;
    for (int32_t value : set) {
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

void ReadDisplaySet(const std::string& fileName, int set, SettingsRepairs& repairs) {
    DisplaySet values = ReadIntegerFile(fileName, repairs);
    KeepDisplaySetInRange(values);
    // The values are ranged before they replace the set in Var.
    Var.DisplaySets[set] = values;
}

void ReadCommonSet(SettingsRepairs& repairs) {
    DisplaySet values = ReadIntegerFile(CommonSetFile, repairs);
    KeepCommonSetInRange(values);
    Var.CommonSet = values;
}

DisplaySet CommonSetInstallCopy() {
    return DisplaySetOf(InstallCopyValues(CommonSetFile));
}

// Each file is written whole before the next one starts. If a later write throws, the earlier
// files already hold the new sets.
void SaveAllSets() {
    WriteFileAtomic(ProgramFilePath(Var.ProgramDir, "ZELTcust.cfg"),
                    IntegerFileText(Var.DisplaySets[3]));
    WriteFileAtomic(ProgramFilePath(Var.ProgramDir, "ZELTstan.cfg"),
                    IntegerFileText(Var.DisplaySets[1]));
    WriteFileAtomic(ProgramFilePath(Var.ProgramDir, "ZELTpres.cfg"),
                    IntegerFileText(Var.DisplaySets[2]));
    WriteFileAtomic(ProgramFilePath(Var.ProgramDir, CommonSetFile), IntegerFileText(Var.CommonSet));
}

}  // namespace zelt
