#include "platform/RegistryFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <set>

#include "common/Errors.h"
#include "platform/QtText.h"
#include "platform/RegistryRewrite.h"

namespace zelt::platform {

namespace {

// The files found unreadable. QSettings reports a read error only when it reads a file, not
// when it serves a later instance from its cache, so the finding is kept here.
std::set<QString>& UnreadableFiles() {
    static std::set<QString> files;
    return files;
}

// True when the file is missing or a regular file: only then may QSettings open it, as
// opening a named pipe waits for a writer.
bool MayOpen(const QFileInfo& file) {
    return !file.exists() || file.isFile();
}

// Why the file cannot be read, learnt from its type and permissions before anything opens it.
std::string ReadProblem(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.exists()) return {};
    if (!MayOpen(file)) return "it is not a regular file (a folder, a device or a pipe)";
    if (!file.isReadable()) return "permission denied";
    const QSettings settings(fileName, QSettings::NativeFormat);
    switch (settings.status()) {
        case QSettings::NoError:
            return {};
        case QSettings::FormatError:
            return "it is not in the registry's format";
        default:
            return "it cannot be opened";
    }
}

}  // namespace

QString RegistryFileName(const char* application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
           RegistryOrganisation + "/" + application + ".conf";
}

std::string CheckRegistryFile(const char* application) {
    const QString file = RegistryFileName(application);
    UnreadableFiles().erase(file);
    std::string problem = ReadProblem(file);
    if (!problem.empty()) UnreadableFiles().insert(file);
    return problem;
}

std::unique_ptr<QSettings> OpenRegistryKey(const char* application) {
    const QString file = RegistryFileName(application);
    if (UnreadableFiles().contains(file) || !MayOpen(QFileInfo(file))) return nullptr;
    return std::make_unique<QSettings>(file, QSettings::NativeFormat);
}

void WriteRegistryKey(const char* application, const std::string& lost,
                      const std::function<void(QSettings&)>& write) {
    const QString file = RegistryFileName(application);
    if (UnreadableFiles().contains(file)) return;
    try {
        QDir().mkpath(QFileInfo(file).path());
        RewriteRegistryFile(file, write);
    } catch (const EInOutError&) {
        throw EInOutError("Cannot write file \"" + ToStd(file) + "\": " + lost);
    }
}

}  // namespace zelt::platform
