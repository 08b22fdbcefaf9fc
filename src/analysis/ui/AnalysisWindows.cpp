/*
 * Holds one function-local registry of window factories, keyed by launcher. An empty factory
 * counts as no window, both in AnalysisWindowExists and in NewAnalysisWindow.
 */
#include "analysis/ui/AnalysisWindows.h"

#include <map>

#include "analysis/ui/AnalysisFrame.h"

namespace zelt {

namespace {

std::map<Launcher, AnalysisWindowFactory>& Windows() {
    static std::map<Launcher, AnalysisWindowFactory> windows;
    return windows;
}

}  // namespace

bool AnalysisWindowExists(Launcher kind) {
    const auto found = Windows().find(kind);
    return found != Windows().end() && found->second;
}

std::unique_ptr<TAnalysisFrame> NewAnalysisWindow(Launcher kind) {
    const auto found = Windows().find(kind);
    if (found == Windows().end() || !found->second) return nullptr;
    return found->second();
}

AnalysisWindowFactory RegisterAnalysisWindow(Launcher kind, AnalysisWindowFactory factory) {
    // For a kind not registered before, operator[] adds an empty entry, so the value returned is
    // an empty factory.
    AnalysisWindowFactory previous = std::move(Windows()[kind]);
    Windows()[kind] = std::move(factory);
    return previous;
}

}  // namespace zelt
