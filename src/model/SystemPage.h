// The values of the settings window's System page: the results folder, the Finometer file
// extension, what the exit saves and the report paper. The System command takes them from the
// model into the page and, after OK, back into the model and the INI object of
// "ZELTSystem.cfg", where the exit's save rule decides whether they reach the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelt {

class IniFile;
struct Variable;

inline constexpr int kFinometerExtensionChars = 3;  // what the page's edit takes
inline constexpr int kSaveSettingsChoices = 3;      // "Yes", "No", "Ask me!"
inline constexpr int kReportFormatChoices = 2;      // "A4", "Letter"

struct SystemPageValues {
    std::string resultsDir;
    std::string finometerExt;
    int32_t saveSettings = 0;
    int32_t reportFormat = 0;
};

SystemPageValues SystemPageFrom(const Variable& v);

// Stores `page` in ResultsDir, FinometerExt (its first 4 characters), SaveSettings and
// ReportFormat, and writes them into `ini`: [Finometer Format] "file extension", [settings]
// "savesett.", [System] "Results directory" and [System] "Report format".
void ApplySystemPage(const SystemPageValues& page, Variable& v, IniFile& ini);

// The choice of a radio group of `count` items that shows `value`: the value itself when it is
// one, else the nearest item, so that a value outside the group is never stored back as "none".
int NearestChoice(int32_t value, int count);

// The "Report Format" choice that shows `reportFormat`: the paper the reports use, so that
// any value but 0 (A4) shows "Letter".
int ReportFormatChoice(int32_t reportFormat);

// Why `extension` cannot be the Finometer file extension (it is empty or blank, so the open
// dialog's filter would match no recording); nothing when it can.
std::optional<std::string> FinometerExtensionRefusal(const std::string& extension);

// The results folder a typed entry names, as an absolute path: a relative entry (".") names a
// folder in the working folder. An empty entry stays empty.
std::string ResultsFolderPath(const std::string& entry);

// Why `folder` cannot be the results folder (it is not an existing folder, or a new file cannot
// be made and removed in it); nothing when it can.
std::optional<std::string> ResultsFolderRefusal(const std::string& folder);

// A results folder that no longer exists reads as empty, so that the default folder applies.
void ForgetMissingResultsFolder(Variable& v);

}  // namespace zelt
