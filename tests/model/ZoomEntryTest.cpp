/*
 * Checks how zoom entry fields, given as seconds or as clock times, become a window over a record
 * of known length, which error that window draws, and the message for each error. ZoomWindowOf
 * builds the window from the fields and the record's duration, and CheckZoomWindow then judges it,
 * reporting an empty or inverted window before one that lies outside the record.
 */
#include "model/ZoomEntry.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

ZoomEntryFields Seconds(double from, double to) {
    ZoomEntryFields fields;
    fields.fromSeconds = from;
    fields.toSeconds = to;
    return fields;
}

// Only these fields set hms, so the clock times are read in place of the seconds fields.
ZoomEntryFields Clock(TimeOfDay from, TimeOfDay to) {
    ZoomEntryFields fields;
    fields.hms = true;
    fields.from = from;
    fields.to = to;
    return fields;
}

TEST(ZoomEntry, ChecksTheWindowAgainstTheRecord) {
    constexpr double kDuration = 1834.5;
    struct Case {
        ZoomEntryFields fields;
        ZoomEntryError error;
    };
    // With 1834.5 s the record ends at 0:30:34.5, so 0:30:34 fits, while 0:30:35 and 1835 s pass
    // the end by half a second.
    const std::vector<Case> cases = {
        {Seconds(10, 20), ZoomEntryError::None},
        {Seconds(0, kDuration), ZoomEntryError::None},  // the exact end
        {Seconds(0, 1835), ZoomEntryError::OutsideRecord},
        {Seconds(1900, 2000), ZoomEntryError::OutsideRecord},
        {Seconds(20, 20), ZoomEntryError::MaxBelowMin},
        {Seconds(30, 20), ZoomEntryError::MaxBelowMin},
        {Seconds(3000, 2000), ZoomEntryError::MaxBelowMin},  // reported before the range
        {Clock({0, 0, 10}, {0, 30, 34}), ZoomEntryError::None},
        {Clock({0, 0, 0}, {0, 30, 35}), ZoomEntryError::OutsideRecord},
        {Clock({0, 5, 0}, {0, 4, 59}), ZoomEntryError::MaxBelowMin},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const ZoomWindow window = ZoomWindowOf(cases[i].fields, kDuration);
        EXPECT_EQ(CheckZoomWindow(window, kDuration), cases[i].error);
    }
}

TEST(ZoomEntry, AClockTimeAtTheRecordsEndIsTheEndExactly) {
    for (double duration : {1.0, 59.0, 3599.0, 3600.0, 36001.0, 86399.0}) {
        SCOPED_TRACE(duration);
        const TimeOfDay end = TimeOfDayOf(duration);
        // The window must end exactly at the duration, not merely within a second of it.
        const ZoomWindow window = ZoomWindowOf(Clock({0, 0, 0}, end), duration);
        EXPECT_EQ(window.to, duration);
        EXPECT_EQ(CheckZoomWindow(window, duration), ZoomEntryError::None);
    }
}

TEST(ZoomEntry, XAutoScaleTakesTheWholeRecordWhateverTheEditsHold) {
    // This window is inverted and would fail on its own, which shows that wholeRecord overrides
    // it.
    ZoomEntryFields fields = Seconds(500, 100);
    fields.wholeRecord = true;
    const ZoomWindow window = ZoomWindowOf(fields, 1834.5);
    EXPECT_EQ(window.from, 0.0);
    EXPECT_EQ(window.to, 1834.5);
    EXPECT_EQ(CheckZoomWindow(window, 1834.5), ZoomEntryError::None);
}

TEST(ZoomEntry, Messages) {
    EXPECT_EQ(ZoomEntryMessage(ZoomEntryError::MaxBelowMin), "Invalid ZOOM entry!   (Tmax < Tmin)");
    EXPECT_EQ(ZoomEntryMessage(ZoomEntryError::OutsideRecord),
              "Invalid ZOOM entry!   (entry<Tmin or entry>Tmax)");
    EXPECT_EQ(ZoomEntryMessage(ZoomEntryError::None), "");
}

}  // namespace
}  // namespace zelt
