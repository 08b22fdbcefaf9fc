// The spectral analysis windows this folder offers to the frame's window list.
#pragma once

namespace zelt {

// Registers the FFT and autoregressive windows with RegisterAnalysisWindow and the shared
// dialogs of the spectrum windows with RegisterSharedDialog.
void RegisterSpectralWindows();

}  // namespace zelt
