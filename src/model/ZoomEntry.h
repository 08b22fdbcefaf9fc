// The time window typed into the zoom dialog: the fields as entered, the window they give and
// its check against the record.
#pragma once

#include <optional>
#include <string>

#include "common/TimeText.h"

namespace zelt {

// What the dialog holds after OK.
struct ZoomEntryFields {
    bool hms = false;          // the h:m:s edits apply, else the seconds edits
    double fromSeconds = 0;    // " From (s) :"
    double toSeconds = 0;      // " To (s) :"
    TimeOfDay from;            // " From (h:m:s) :"
    TimeOfDay to;              // " To (h:m:s) :"
    bool wholeRecord = false;  // "X AutoScale"
    // The view's own times while the clock shown for them is unchanged: a clock counts whole
    // seconds, and a dialog left as it was keeps the view.
    std::optional<double> fromKept, toKept;
};

struct ZoomWindow {
    double from = 0;
    double to = 0;
};

// The window in seconds. Clock times count whole seconds, so a "To" equal to the record's end
// is the end exactly. "X AutoScale" gives the whole record whatever the edits hold.
ZoomWindow ZoomWindowOf(const ZoomEntryFields& fields, double recordDuration);

enum class ZoomEntryError { None, MaxBelowMin, OutsideRecord };

ZoomEntryError CheckZoomWindow(const ZoomWindow& window, double recordDuration);

// "Invalid ZOOM entry!   (Tmax < Tmin)" and "Invalid ZOOM entry!   (entry<Tmin or entry>Tmax)".
std::string ZoomEntryMessage(ZoomEntryError error);

}  // namespace zelt
