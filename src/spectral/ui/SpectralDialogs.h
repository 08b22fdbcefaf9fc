// The dialogs the spectrum windows share: the band-limit dialog, the index / model-order dialog
// and the FFT and autoregressive axis-scale dialogs. They are the shared dialogs AreaDlgForm,
// SmDlgForm, YscSpectForm and YScARForm, made at start-up by the makers this folder registers.
#pragma once

#include "spectral/BandLimitEntry.h"

class QWidget;

namespace zelt {

class TAreaDlgForm;
class TSmDlgForm;
class TYscSpectForm;
class TYScARForm;

// Registers the makers of the four dialogs with the shared dialogs.
void RegisterSpectralDialogs();

// The shared dialog; when there is none (the main window made none), one owned by `owner`.
TAreaDlgForm& AreaLimitsDialog(QWidget* owner);
TSmDlgForm& SmoothIndexDialog(QWidget* owner);
TYscSpectForm& AxisScaleDialog(QWidget* owner);
TYScARForm& ArAxisScaleDialog(QWidget* owner);

// Runs the band-limit dialog for a spectrum window until an entry passes its checks or the
// user cancels: Retry opens the dialog again on the refused entry, Cancel leaves the limits in
// force (and `nuLowLimit`, the window's n.u. limit) as they were.
void EditBandLimits(QWidget* owner, SpectrumWindowKind kind, double& nuLowLimit);

}  // namespace zelt
