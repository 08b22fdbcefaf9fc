#include <QSettings>

#include "platform/QtText.h"
#include "platform/Registry.h"

namespace zelt::platform {

namespace {

QStringList& List() {
    static QStringList list;
    return list;
}

const char* const Organisation = "Velmora";
const char* const ProgramKey = "ZELT";

}  // namespace

void LoadRecentFiles() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, ProgramKey);
    QStringList stored = settings.value("MOXList").toStringList();
    stored.removeAll(QString());
    stored.removeDuplicates();
    List() = stored.mid(0, MaxRecentFiles);
}

void AddRecentFile(const std::string& path) {
    QString entry = ToQ(path);
    if (entry.isEmpty()) return;
    List().removeAll(entry);
    List().prepend(entry);
    while (List().size() > MaxRecentFiles) List().removeLast();
}

const QStringList& RecentFiles() {
    return List();
}

void SaveRecentFiles() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, ProgramKey);
    settings.setValue("MOXList", List());
}

}  // namespace zelt::platform
