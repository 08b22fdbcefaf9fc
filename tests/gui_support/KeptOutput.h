// With ZELT_REPORT_OUTPUT_DIR set, tests leave their printed reports and window pictures in that
// folder for a look; without it they keep nothing.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QWidget>

namespace zelt::testing {

inline QString KeptOutputFolder() {
    return qEnvironmentVariable("ZELT_REPORT_OUTPUT_DIR");
}

// Copies `file` there under its own name.
inline void KeepFile(const QString& file) {
    const QString folder = KeptOutputFolder();
    if (folder.isEmpty()) return;
    const QString copy = QDir(folder).filePath(QFileInfo(file).fileName());
    QFile::remove(copy);
    QFile::copy(file, copy);
}

// Saves the picture of `widget` there as `name`.
inline void KeepPicture(QWidget& widget, const QString& name) {
    const QString folder = KeptOutputFolder();
    if (!folder.isEmpty()) widget.grab().save(folder + "/" + name);
}

}  // namespace zelt::testing
