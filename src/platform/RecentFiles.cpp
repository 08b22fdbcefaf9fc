/*
 * Keeps the recent-files list in one process-wide QStringList. LoadRecentFiles replaces it from
 * "MOXList", AddRecentFile moves a path to the front, and RecentFiles hands the list to the exit
 * save.
 */
#include "platform/QtText.h"
#include "platform/Registry.h"
#include "platform/RegistryFile.h"

namespace zelt::platform {

namespace {

QStringList& List() {
    static QStringList list;
    return list;
}

}  // namespace

void LoadRecentFiles() {
    const auto settings = OpenRegistryKey(ProgramRegistryKey);
    QStringList stored = settings ? settings->value("MOXList").toStringList() : QStringList();
    stored.removeAll(QString());
    stored.removeDuplicates();
    // Empty entries and duplicates are removed before trimming, so they never take a place among
    // the ten.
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

}  // namespace zelt::platform
