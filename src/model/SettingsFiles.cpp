#include "model/SettingsFiles.h"

#include <filesystem>
#include <system_error>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "model/InstallCopies.h"
#include "model/Variable.h"

namespace zelt {

namespace fs = std::filesystem;

namespace {

// KeepAside tries the base name and then numbered names up to this count, and throws once all of
// them are taken.
constexpr int MaxKeptCopies = 1000;

// Renames the damaged file to a name that does not exist yet, so an earlier damaged file is
// never overwritten. Returns the new file name (without folder).
std::string KeepAside(const std::string& programDir, const std::string& fileName) {
    std::string base = fileName + ".damaged";
    for (int n = 1; n <= MaxKeptCopies; ++n) {
        // Example: for "ZELTcust.cfg" the tries are "ZELTcust.cfg.damaged", then
        // "ZELTcust.cfg.damaged.2", and so on.
        std::string name = n == 1 ? base : base + "." + std::to_string(n);
        std::error_code ec;
        fs::path target = ProgramFilePath(programDir, name);
        // A name whose existence cannot be checked is skipped as if it were taken.
        if (fs::exists(target, ec) || ec) continue;
        fs::rename(ProgramFilePath(programDir, fileName), target, ec);
        if (ec)
            throw EInOutError("Cannot keep the damaged settings file \"" +
                              ProgramFilePath(programDir, fileName) + "\": " + ec.message());
        return name;
    }
    throw EInOutError("Cannot keep the damaged settings file \"" +
                      ProgramFilePath(programDir, fileName) + "\": too many damaged copies");
}

// An error while checking counts as not existing.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// Known from the file's type alone, so that nothing opens a named pipe, which would wait for a
// writer.
bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

// Each byte is tested as unsigned, so bytes 0x80 and above pass; empty input passes too.
bool LooksLikeText(std::string_view bytes) {
    for (char c : bytes) {
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F) return false;
    }
    return true;
}

std::string ReadInstallCopy(const std::string& programDir, const std::string& fileName,
                            const SoundCheck& isSound) {
    std::string path = ProgramFilePath(programDir, InstallCopyName(fileName));
    // The search moves to the installation folder only when the program folder's copy is not a
    // regular file and an installation folder is set; with no installation folder, the
    // program-folder path is read as it is.
    if (!IsRegularFile(path) && !Var.InstallDir.empty()) {
        const std::string shipped = ProgramFilePath(Var.InstallDir, InstallCopyName(fileName));
        if (!Exists(shipped))
            throw EInOutError("its installation copy " + InstallCopyName(fileName) +
                              " is neither in \"" + programDir + "\" nor in \"" + Var.InstallDir +
                              "\"");
        path = shipped;
    }
    std::string bytes = ReadWholeFile(path);
    // An unsound copy is refused, so it never seeds or replaces a settings file.
    if (!isSound(bytes)) throw EInOutError("The installation copy \"" + path + "\" is damaged");
    return bytes;
}

std::string ReadSettingsFile(const std::string& programDir, const std::string& fileName,
                             const SoundCheck& isSound, SettingsRepairs& repairs) {
    std::string path = ProgramFilePath(programDir, fileName);
    auto standIn = [&](const char* condition) {
        try {
            return ReadInstallCopy(programDir, fileName, isSound);
        } catch (const EInOutError& error) {
            throw EInOutError("The settings file \"" + path + "\" is " + condition +
                              " and cannot be replaced: " + error.what());
        }
    };
    if (!Exists(path)) {
        std::string copy = standIn("missing");
        try {
            // A missing file is seeded from the copy without an entry in `repairs`; a failed write
            // is ignored.
            WriteFileAtomic(path, copy);
        } catch (const EInOutError&) {
            // A folder that cannot be written still lets the program run on the copy.
        }
        return copy;
    }
    if (!IsRegularFile(path)) {
        std::string copy = standIn("not a regular file");
        repairs.push_back({SettingsRepair::Kind::StoodIn, fileName, {}});
        return copy;
    }
    std::string bytes = ReadWholeFile(path);
    if (isSound(bytes)) return bytes;
    std::string copy = standIn("damaged");
    // The damaged file is moved aside before the copy is written, so if the move fails, the
    // exception comes before anything is overwritten.
    std::string keptAs = KeepAside(programDir, fileName);
    WriteFileAtomic(path, copy);
    repairs.push_back({SettingsRepair::Kind::Replaced, fileName, keptAs});
    return copy;
}

// Groups the repairs in the order Replaced, Completed, StoodIn, with each file on its own indented
// line and a blank line between groups; an empty list gives an empty message.
std::string SettingsRepairMessage(const SettingsRepairs& repairs) {
    std::string replaced, completed, stoodIn;
    for (const SettingsRepair& repair : repairs) {
        if (repair.kind == SettingsRepair::Kind::Replaced)
            replaced += "\n    " + repair.fileName + " (kept as " + repair.keptAs + ")";
        else if (repair.kind == SettingsRepair::Kind::Completed)
            completed += "\n    " + repair.fileName;
        else
            stoodIn += "\n    " + repair.fileName;
    }
    std::string message;
    if (!replaced.empty())
        message +=
            "These settings files were damaged and have been replaced by their "
            "installation copies:" +
            replaced;
    if (!completed.empty()) {
        if (!message.empty()) message += "\n\n";
        message +=
            "These settings files were incomplete; their missing values have been taken "
            "from the installation copies:" +
            completed;
    }
    if (!stoodIn.empty()) {
        if (!message.empty()) message += "\n\n";
        message +=
            "These settings files are not regular files (a folder, a device or a pipe). ZELT "
            "runs on their installation copies, leaves them as they are and saves no settings "
            "at exit:" +
            stoodIn;
    }
    return message;
}

}  // namespace zelt
