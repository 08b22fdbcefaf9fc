// The files behind the registry's application keys ("ZELT", "TLM-KVX" of the organisation
// "Velmora"). A key whose file exists but cannot be read (no read permission, not a regular
// file, or not in the registry's format) is left alone for the rest of the run: nothing is read
// from it and nothing is written into it, so a file the program could not understand is never
// replaced by the defaults it ran on.
#pragma once

#include <QSettings>
#include <functional>
#include <memory>
#include <string>

namespace zelt::platform {

inline constexpr const char* RegistryOrganisation = "Velmora";
inline constexpr const char* ProgramRegistryKey = "ZELT";
inline constexpr const char* SiblingRegistryKey = "TLM-KVX";

// The file of an application key in the user's configuration folder, known without opening
// anything: a named pipe there would block the first QSettings that reads it.
QString RegistryFileName(const char* application);

// Checks the file of `application` afresh: empty when it is missing or reads cleanly, else why
// it cannot be read. A file found unreadable is left alone from then on.
std::string CheckRegistryFile(const char* application);

// The key's settings (that file alone), or nullptr when its file was found unreadable or is
// not a regular file.
std::unique_ptr<QSettings> OpenRegistryKey(const char* application);

// Lets `write` set values of the key and saves them at once, whole or not at all (see
// RegistryRewrite.h). Throws EInOutError naming the file, with `lost` as the reason, when the
// file cannot be written; it is then as it was. A file found unreadable is not touched.
void WriteRegistryKey(const char* application, const std::string& lost,
                      const std::function<void(QSettings&)>& write);

}  // namespace zelt::platform
