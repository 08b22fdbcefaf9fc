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

inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

}  // namespace zelt::testing
