#include "spectral/ui/SpectralWindows.h"

#include "analysis/ui/AnalysisWindows.h"
#include "spectral/ui/FFTAnForm.h"
#include "spectral/ui/SpectralDialogs.h"

namespace zelt {

void RegisterSpectralWindows() {
    RegisterSpectralDialogs();
    RegisterAnalysisWindow(Launcher::FFT, [] { return std::make_unique<TFFTAnForm>(); });
}

}  // namespace zelt
