// Rewrites a registry file whole or not at all. QSettings writes INI files without checking
// that every byte reached the disk, and serves a file it has read from an in-process cache, so
// its writes go through here: QSettings edits a copy, the result is read back and compared
// before the bytes replace the file through WriteFileAtomic.
#pragma once

#include <QSettings>
#include <QString>
#include <functional>

namespace zelt::platform {

// Lets `edit` set values on a QSettings over a copy of `file` (an INI file; missing is empty),
// checks the new contents by reading them back, and puts them in place of `file` (through
// symbolic links, as WriteFileAtomic does). Throws EInOutError when the copy cannot be made,
// read back unchanged, or put in place; `file` is then as it was.
void RewriteRegistryFile(const QString& file, const std::function<void(QSettings&)>& edit);

}  // namespace zelt::platform
