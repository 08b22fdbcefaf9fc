/*
 * Moves the System page's values between the model and the page, and checks entries before they
 * are accepted. SystemPageFrom fills the page from Variable; after OK, ApplySystemPage stores the
 * page back into Variable and writes the same four values into the INI object. Each refusal
 * function returns a message for a bad entry and nothing for a good one. ResultsFolderPath turns a
 * typed entry into the absolute path that ResultsFolderRefusal then checks.
 */
#include "model/SystemPage.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/NumberParse.h"
#include "common/TextRoutines.h"
#include "model/AnalysisReportTexts.h"
#include "model/IniFile.h"
#include "model/SettingsRanges.h"
#include "model/Variable.h"

namespace zelt {

SystemPageValues SystemPageFrom(const Variable& v) {
    return {v.ResultsDir, v.FinometerExt, v.SaveSettings, v.ReportFormat};
}

void ApplySystemPage(const SystemPageValues& page, Variable& v, IniFile& ini) {
    v.ResultsDir = page.resultsDir;
    // Only the first kFileExtensionChars characters are kept, and the INI object gets this
    // shortened text rather than the page's.
    v.FinometerExt = FirstChars(page.finometerExt, kFileExtensionChars);
    v.SaveSettings = page.saveSettings;
    v.ReportFormat = page.reportFormat;
    ini.WriteString("Finometer Format", "file extension", v.FinometerExt);
    ini.WriteInteger("settings", "savesett.", v.SaveSettings);
    ini.WriteString("System", "Results directory", v.ResultsDir);
    ini.WriteInteger("System", "Report format", v.ReportFormat);
}

int NearestChoice(int32_t value, int count) {
    // Clamps into 0..count-1, and a count below 1 gives 0. With 3 choices, 7 gives 2 and -1 gives
    // 0.
    return std::clamp<int32_t>(value, 0, std::max(count, 1) - 1);
}

int ReportFormatChoice(int32_t reportFormat) {
    return ReportPaperOf(reportFormat) == ReportPaper::A4 ? 0 : 1;
}

std::optional<std::string> FinometerExtensionRefusal(const std::string& extension) {
    if (TrimBlanks(extension).empty()) return "The Finometer file extension cannot be empty!";
    return std::nullopt;
}

namespace {

// Whether a new file can be made in `folder` and removed again. The folder's permissions do not
// tell: they let an administrator write into folders such as /proc, where every write fails.
bool TakesNewFiles(const std::string& folder) {
    // mkstemp replaces the six X with a unique name and creates the file, so the probe never
    // overwrites an existing entry.
    std::string probe = (std::filesystem::path(folder) / ".zelt-write-check-XXXXXX").string();
    const int file = ::mkstemp(probe.data());
    if (file < 0) return false;
    ::close(file);
    // The folder passes only when the probe is both made and removed again.
    return ::unlink(probe.c_str()) == 0;
}

}  // namespace

std::string ResultsFolderPath(const std::string& entry) {
    if (entry.empty()) return entry;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(entry, error);
    if (error) return entry;
    // lexically_normal drops "." and ".." parts but keeps a trailing slash, which the loop strips
    // while keeping a bare "/". With working folder /home/a, "./out/" gives "/home/a/out".
    std::string path = absolute.lexically_normal().string();
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

std::optional<std::string> ResultsFolderRefusal(const std::string& folder) {
    std::error_code error;
    // The error_code form never throws, and a path that cannot be checked counts as missing.
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return "The results folder \"" + folder + "\" does not exist!";
    // Results are written as new files into the folder: it must take new entries.
    if (!TakesNewFiles(folder)) return "The results folder \"" + folder + "\" cannot be written!";
    return std::nullopt;
}

void ForgetMissingResultsFolder(Variable& v) {
    std::error_code error;
    if (!v.ResultsDir.empty() && !std::filesystem::is_directory(v.ResultsDir, error))
        v.ResultsDir.clear();
}

}  // namespace zelt
