/*
 * Registers the shared spectrum dialogs, then one factory per window kind: FFT makes a new
 * TFFTAnForm on each call, AR a new TARAnForm.
 */
#include "spectral/ui/SpectralWindows.h"

#include "analysis/ui/AnalysisWindows.h"
#include "spectral/ui/ARAnForm.h"
#include "spectral/ui/FFTAnForm.h"
#include "spectral/ui/SpectralDialogs.h"

namespace zelt {

void RegisterSpectralWindows() {
    RegisterSpectralDialogs();
    RegisterAnalysisWindow(Launcher::FFT, [] { return std::make_unique<TFFTAnForm>(); });
    RegisterAnalysisWindow(Launcher::AR, [] { return std::make_unique<TARAnForm>(); });
}

}  // namespace zelt
