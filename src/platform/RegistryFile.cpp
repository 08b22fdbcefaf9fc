#include "platform/RegistryFile.h"

#include <QFileInfo>
#include <set>

#include "common/Errors.h"
#include "platform/QtText.h"

namespace zelt::platform {

namespace {

// The files found unreadable. QSettings reports a read error only when it reads a file, not
// when it serves a later instance from its cache, so the finding is kept here.
std::set<QString>& UnreadableFiles() {
    static std::set<QString> files;
    return files;
}

std::unique_ptr<QSettings> Key(const char* application) {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       RegistryOrganisation, application);
}

std::string ReadProblem(const QSettings& settings) {
    const QFileInfo file(settings.fileName());
    if (!file.exists()) return {};
    if (!file.isFile()) return "it is not a regular file (a folder, a device or a pipe)";
    if (!file.isReadable()) return "permission denied";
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
    return Key(application)->fileName();
}

std::string CheckRegistryFile(const char* application) {
    const auto settings = Key(application);
    UnreadableFiles().erase(settings->fileName());
    std::string problem = ReadProblem(*settings);
    if (!problem.empty()) UnreadableFiles().insert(settings->fileName());
    return problem;
}

std::unique_ptr<QSettings> OpenRegistryKey(const char* application) {
    auto settings = Key(application);
    if (UnreadableFiles().contains(settings->fileName())) return nullptr;
    return settings;
}

void WriteRegistryKey(const char* application, const std::string& lost,
                      const std::function<void(QSettings&)>& write) {
    const auto settings = OpenRegistryKey(application);
    if (!settings) return;
    write(*settings);
    settings->sync();
    if (settings->status() == QSettings::AccessError)
        throw EInOutError("Cannot write file \"" + ToStd(settings->fileName()) + "\": " + lost);
}

}  // namespace zelt::platform
