// What the main window draws with: the colours of the display set in force (ActiveSet) and the
// parameter vocabulary of the loaded recording's format.
#pragma once

#include <QColor>
#include <span>

#include "model/DisplayChoices.h"
#include "model/Variable.h"

namespace zelt {

// The colour a slot of the active display set holds.
QColor ActiveSlotColor(int slot);

// The input format whose catalogue rows name the parameters: 1 or 2.
int LoadedFormat();

// The resampled values of a slot; empty for a slot the recording lacks.
std::span<const float> ResampledRow(int slot);

// A parameter slot number, 1..14.
bool ValidSlot(int slot);

}  // namespace zelt
