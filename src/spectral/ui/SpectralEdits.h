// The numeric edits of the spectral dialogs, made and checked by the field rules of their core
// entry modules.
#pragma once

#include <QString>

#include "common/NumericEntry.h"

class QWidget;

namespace zelt {
namespace platform {
class NumericEdit;
}

// An edit with the places, range and length of `limits`.
platform::NumericEdit* SpectralEdit(QWidget* parent, const QString& name,
                                    const NumericLimits& limits, int width);

// Whether the edit's text keeps the rules; an entry that breaks them raises the edit's
// invalid-entry event.
bool AcceptsEntry(platform::NumericEdit* edit, const NumericLimits& limits);

}  // namespace zelt
