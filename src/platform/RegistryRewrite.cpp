#include "platform/RegistryRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <map>
#include <string>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "platform/QtText.h"

namespace zelt::platform {

namespace {

using Values = std::map<QString, QVariant>;

// A list of one text is written as that text and read back as a text, so texts and lists
// compare as lists.
QVariant Comparable(const QVariant& value) {
    const int type = value.typeId();
    if (!value.isValid() || type == QMetaType::QString || type == QMetaType::QStringList)
        return value.toStringList();
    return value;
}

Values AllValues(const QSettings& settings) {
    Values values;
    for (const QString& key : settings.allKeys()) values[key] = Comparable(settings.value(key));
    return values;
}

// The values the copy holds once `edit` has set its own; the copy is written by QSettings.
Values EditCopy(const QString& copy, const std::function<void(QSettings&)>& edit) {
    QSettings settings(copy, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) throw EInOutError("the file cannot be read");
    edit(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError) throw EInOutError("the copy cannot be written");
    return AllValues(settings);
}

// The bytes of the edited copy, once a fresh reading of them gives `expected`. QSettings would
// answer a second reading of the copy itself from its cache, so the bytes are read back under
// a name it has not seen.
std::string CheckedBytes(const QString& copy, const QString& check, const Values& expected) {
    std::string bytes = ReadWholeFile(ToStd(copy));
    WriteFileAtomic(ToStd(check), bytes);
    QSettings reading(check, QSettings::IniFormat);
    if (reading.status() != QSettings::NoError || AllValues(reading) != expected)
        throw EInOutError("the copy was not written whole");
    return bytes;
}

long long Milliseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

// QSettings takes a file it has read for unchanged while its size and its modification time
// in milliseconds stay the same. A rewrite of the same size within the same millisecond (the
// file system's clock is coarser still) moves the time on by one, so later reads see it.
void MarkChanged(const QString& file, const struct stat& old) {
    const std::string path = ToStd(file);
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0 || now.st_size != old.st_size ||
        Milliseconds(now.st_mtim) != Milliseconds(old.st_mtim))
        return;
    const long long later = Milliseconds(old.st_mtim) + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {later / 1000, (later % 1000) * 1000000}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

void RewriteRegistryFile(const QString& file, const std::function<void(QSettings&)>& edit) {
    QTemporaryDir work;
    if (!work.isValid()) throw EInOutError("no temporary folder");
    const QString copy = work.filePath("edited.conf");
    struct stat old {};
    const bool existed = ::stat(ToStd(file).c_str(), &old) == 0;
    if (existed) WriteFileAtomic(ToStd(copy), ReadWholeFile(ToStd(file)));
    const Values expected = EditCopy(copy, edit);
    WriteFileAtomic(ToStd(file), CheckedBytes(copy, work.filePath("check.conf"), expected));
    if (existed) MarkChanged(file, old);
}

}  // namespace zelt::platform
