/*
 * Converts the zoom dialog's fields into a window in seconds and checks it against the record's
 * length, with a message for each failure. ZoomWindowOf takes the window from one of three
 * sources. CheckZoomWindow reports the first rule the window breaks. ZoomEntryMessage gives empty
 * text for None.
 */
#include "model/ZoomEntry.h"

namespace zelt {
namespace {

double SecondsOf(const TimeOfDay& time) {
    // Example: 1:02:03 gives 3723 seconds.
    return time.hours * 3600.0 + time.minutes * 60.0 + time.seconds;
}

}  // namespace

ZoomWindow ZoomWindowOf(const ZoomEntryFields& fields, double recordDuration) {
    if (fields.wholeRecord) return {0, recordDuration};
    if (fields.hms)
        return {fields.fromKept.value_or(SecondsOf(fields.from)),
                fields.toKept.value_or(SecondsOf(fields.to))};
    return {fields.fromSeconds, fields.toSeconds};
}

ZoomEntryError CheckZoomWindow(const ZoomWindow& window, double recordDuration) {
    // The negated test also catches equal ends and NaN. This order check runs before the range
    // check.
    if (!(window.from < window.to)) return ZoomEntryError::MaxBelowMin;
    // Ends exactly at 0 or at recordDuration are inside.
    const auto outside = [&](double t) { return t < 0 || t > recordDuration; };
    if (outside(window.from) || outside(window.to)) return ZoomEntryError::OutsideRecord;
    return ZoomEntryError::None;
}

std::string ZoomEntryMessage(ZoomEntryError error) {
    switch (error) {
        case ZoomEntryError::MaxBelowMin:
            return "Invalid ZOOM entry!   (Tmax < Tmin)";
        case ZoomEntryError::OutsideRecord:
            return "Invalid ZOOM entry!   (entry<Tmin or entry>Tmax)";
        case ZoomEntryError::None:
            break;
    }
    return {};
}

}  // namespace zelt
