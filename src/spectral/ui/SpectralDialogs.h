// The dialogs the spectrum windows share: the band-limit dialog, the index / model-order dialog
// and the FFT axis-scale dialog. They are the shared dialogs AreaDlgForm, SmDlgForm and
// YscSpectForm, made at start-up by the makers this folder registers.
#pragma once

class QWidget;

namespace zelt {

class TAreaDlgForm;
class TSmDlgForm;
class TYscSpectForm;

// Registers the makers of the three dialogs with the shared dialogs.
void RegisterSpectralDialogs();

// The shared dialog; when there is none (the main window made none), one owned by `owner`.
TAreaDlgForm& AreaLimitsDialog(QWidget* owner);
TSmDlgForm& SmoothIndexDialog(QWidget* owner);
TYscSpectForm& AxisScaleDialog(QWidget* owner);

}  // namespace zelt
