// The dialogs the spectrum windows share: the band-limit dialog, the index / model-order dialog
// and the FFT and autoregressive axis-scale dialogs. They are the shared dialogs AreaDlgForm,
// SmDlgForm, YscSpectForm and YScARForm, made at start-up by the makers this folder registers.
#pragma once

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

}  // namespace zelt
