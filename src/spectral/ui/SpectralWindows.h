// The spectral analysis windows this folder offers to the frame's window list.
#pragma once

namespace zelt {

// Registers the FFT window with RegisterAnalysisWindow and the shared dialogs of the spectrum
// windows with RegisterSharedDialog.
void RegisterSpectralWindows();

}  // namespace zelt
