/*
 * Hands out the four spectrum dialogs: the shared instance registered under the dialog's name when
 * the main window made one, otherwise one made on first use for the calling window. That fallback
 * is kept in a file-level QPointer and reused, and it is made again once it has been destroyed.
 * EditBandLimits runs the band-limit dialog in a retry loop that keeps the refused entry.
 */
#include "spectral/ui/SpectralDialogs.h"

#include <QPointer>
#include <optional>

#include "common/ui/SharedDialogs.h"
#include "spectral/ui/AreaDlgForm.h"
#include "spectral/ui/SpectralWindowParts.h"
#include "spectral/ui/YScARForm.h"
#include "spectral/ui/YscSpectForm.h"

namespace zelt {

namespace {

// qobject_cast yields null when the shared pointer is empty or holds another type. The fallback
// belongs to the first caller's owner, and later callers get that same dialog. When that owner
// deletes it, the QPointer resets, and the next call makes a new one.
template <class Dialog>
Dialog& SharedOrOwn(const QPointer<QDialog>& shared, QPointer<Dialog>& own, QWidget* owner) {
    if (auto* dialog = qobject_cast<Dialog*>(shared.data())) return *dialog;
    if (!own) own = new Dialog(owner);
    return *own;
}

QPointer<TAreaDlgForm> ownAreaDialog;
QPointer<TSmDlgForm> ownIndexDialog;
QPointer<TYscSpectForm> ownAxisDialog;
QPointer<TYScARForm> ownArAxisDialog;

}  // namespace

void RegisterSpectralDialogs() {
    RegisterSharedDialog("AreaDlgForm", [](QWidget* owner) { return new TAreaDlgForm(owner); });
    RegisterSharedDialog("SmDlgForm", [](QWidget* owner) { return new TSmDlgForm(owner); });
    RegisterSharedDialog("YscSpectForm", [](QWidget* owner) { return new TYscSpectForm(owner); });
    RegisterSharedDialog("YScARForm", [](QWidget* owner) { return new TYScARForm(owner); });
}

TAreaDlgForm& AreaLimitsDialog(QWidget* owner) {
    return SharedOrOwn(AreaDlgForm, ownAreaDialog, owner);
}

TSmDlgForm& SmoothIndexDialog(QWidget* owner) {
    return SharedOrOwn(SmDlgForm, ownIndexDialog, owner);
}

TYscSpectForm& AxisScaleDialog(QWidget* owner) {
    return SharedOrOwn(YscSpectForm, ownAxisDialog, owner);
}

TYScARForm& ArAxisScaleDialog(QWidget* owner) {
    return SharedOrOwn(YScARForm, ownArAxisDialog, owner);
}

void EditBandLimits(QWidget* owner, SpectrumWindowKind kind, double& nuLowLimit) {
    TAreaDlgForm& dialog = AreaLimitsDialog(owner);
    // A retry shows the refused entry again for correction; the limits in force stay.
    std::optional<BandLimitEntry> refused;
    RunUntilAccepted(
        owner, dialog,
        [&] { dialog.load(refused ? *refused : BandLimitEntryFrom(Var, nuLowLimit)); },
        [&] {
            // The entry is kept before it is checked, so a retry reloads what the user typed. The
            // store step alone decides whether the limits and nuLowLimit change.
            refused = dialog.entry();
            return StoreBandLimitEntry(*refused, kind, Var, nuLowLimit, Var.CommonSet);
        });
}

}  // namespace zelt
