// Whole files as bytes, for tests that seed and compare the files the program reads and writes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zelt::testing {

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// False when the file could not be written whole.
inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

}  // namespace zelt::testing
