// The numeric edits of the spectral dialogs, made and checked by the field rules of their core
// entry modules.
#pragma once

#include <QString>
#include <utility>
#include <vector>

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

// An edit and the rules its entry keeps.
using EditRule = std::pair<platform::NumericEdit*, const NumericLimits*>;

// Whether every enabled edit shown in `dialog` keeps its rules; the first that does not gets a
// beep and the focus.
bool EntriesAccepted(const QWidget& dialog, const std::vector<EditRule>& edits);

}  // namespace zelt
