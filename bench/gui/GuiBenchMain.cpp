// Window benchmarks run inside one offscreen application (QT_QPA_PLATFORM set to another
// platform, such as xcb on an X server, measures there instead). The user's configuration and
// data folders are temporary, so a benchmark that starts the main window leaves no settings
// behind.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

#include "WindowBench.h"
#include "app/WindowRegistration.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome, dataHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);
    zelt::RegisterAllWindows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zelt::bench::ReleaseKeptObjects();
    return 0;
}
