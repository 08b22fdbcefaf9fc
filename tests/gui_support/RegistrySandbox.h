// A private registry and per-user data folder for one test: QSettings and the program folder
// point into temporary folders, and the installation copies come from the source tree.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "model/Variable.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"

namespace zelt::testing {

class RegistrySandbox {
  public:
    RegistrySandbox()
        : previousConfigHome_(qgetenv("XDG_CONFIG_HOME")),
          previousDataHome_(qgetenv("XDG_DATA_HOME")) {
        // The program finds its registry files in the configuration folder; QSettings of the
        // organisation and an application, as the tests use it, looks in the same place.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        QFile sample(samples_.filePath("Sample.OUT"));
        sample.open(QIODevice::WriteOnly);
        sample.write("sample\n");
        platform::SetProgramSources(InstallDir().toStdString(), samples_.path().toStdString());
        ResetVariable();
        platform::LoadRecentFiles();
    }
    ~RegistrySandbox() {
        qputenv("XDG_CONFIG_HOME", previousConfigHome_);
        qputenv("XDG_DATA_HOME", previousDataHome_);
        platform::SetProgramSources("", "");
    }
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

    static QString InstallDir() { return QStringLiteral(ZELT_SOURCE_DIR "/install"); }
    // The folder a start without a "ProgramDir" value uses.
    QString DefaultProgramDir() const { return data_.path() + "/Velmora/ZELT"; }
    QString ConfigFile(const char* application) const {
        return config_.path() + "/Velmora/" + application + ".conf";
    }
    // Sets values of the application key, creating the organisation.
    void Set(const char* application, const char* name, const QString& value) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Velmora", application);
        settings.setValue(name, value);
    }
    QString Get(const char* application, const char* name) const {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Velmora", application);
        return settings.value(name).toString();
    }
    QString Scratch() const { return scratch_.path(); }

  private:
    QByteArray previousConfigHome_, previousDataHome_;
    QTemporaryDir config_, data_, samples_, scratch_;
};

}  // namespace zelt::testing
