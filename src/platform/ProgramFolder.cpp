/*
 * Makes the program folder ready for use: it creates the folder if needed, checks that it can be
 * written, and fills it from the install and sample source folders. Those sources come from
 * SetProgramSources or, when left empty, from folders beside the executable. Every copy goes
 * through WriteFileAtomic. A copy that fails is skipped, so PrepareProgramDir reports only
 * problems with the folder itself.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "model/InstallCopies.h"
#include "platform/QtText.h"

namespace zelt::platform {

namespace {

struct Sources {
    QString installDir, samplesDir;
};

// A function-local static: it exists on first use and holds empty texts until SetProgramSources
// fills it.
Sources& ProgramSources() {
    static Sources sources;
    return sources;
}

QString InstallDir() {
    const QString& dir = ProgramSources().installDir;
    // Each entry falls back on its own, so SetProgramSources("", x) keeps the default install
    // folder.
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + "/install" : dir;
}

QString SamplesDir() {
    const QString& dir = ProgramSources().samplesDir;
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + "/ZELTsamples" : dir;
}

// Copies `from` to `to` through a temporary file; a copy that fails leaves nothing behind.
bool CopyFile(const QString& from, const QString& to) {
    try {
        WriteFileAtomic(ToStd(to), ReadWholeFile(ToStd(from)));
    } catch (const EInOutError&) {
        return false;
    }
    return true;
}

void ProvideInstallCopies(const QDir& programDir) {
    for (const std::string& name : SettingsFileNames()) {
        QString copy = ToQ(InstallCopyName(name));
        // An existing copy is never overwritten, so one the user edited survives; a copy missing
        // from the install folder is simply skipped.
        if (!programDir.exists(copy))
            CopyFile(InstallDir() + "/" + copy, programDir.filePath(copy));
    }
}

void ProvideSamples(const QDir& programDir) {
    QDir source(SamplesDir());
    // The samples come only while the target folder is missing, so a "ZELTsamples" folder the user
    // has emptied stays empty.
    if (programDir.exists("ZELTsamples") || !source.exists()) return;
    if (!programDir.mkdir("ZELTsamples")) return;
    QDir target(programDir.filePath("ZELTsamples"));
    for (const QString& name : source.entryList(QDir::Files | QDir::NoDotAndDotDot))
        CopyFile(source.filePath(name), target.filePath(name));
}

}  // namespace

std::string InstallCopiesDir() {
    return ToStd(InstallDir());
}

std::string DefaultProgramDir() {
    return ToStd(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 "/Velmora/ZELT");
}

std::string ProgramDirFromRegistryText(const std::string& text) {
    std::string dir = text;
    // The size check keeps a lone "/" as the root; "/home/u/" becomes "/home/u".
    if (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

std::string PrepareProgramDir(const std::string& programDir) {
    QDir dir(ToQ(programDir));
    // mkpath also creates every missing parent folder.
    if (!dir.exists() && !QDir().mkpath(dir.absolutePath()))
        return "The program folder \"" + programDir + "\" cannot be created.";
    if (!QFileInfo(dir.absolutePath()).isWritable())
        return "The program folder \"" + programDir + "\" cannot be written.";
    ProvideInstallCopies(dir);
    ProvideSamples(dir);
    return {};
}

void SetProgramSources(const std::string& installDir, const std::string& samplesDir) {
    ProgramSources() = {ToQ(installDir), ToQ(samplesDir)};
}

}  // namespace zelt::platform
