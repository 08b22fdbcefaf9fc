// Times of day as hours:minutes:seconds. A time axis shows seconds from the start of a
// recording as the time of day they reach, so hours wrap at 24. Texts have no leading zeros
// (300 s reads "0:5:0", 90000 s reads "1:0:0"); axis labels give seconds two digits.
#pragma once

#include <string>

namespace zelt {

struct TimeOfDay {
    int hours = 0;    // 0..23 for a time of day
    int minutes = 0;  // 0..59
    int seconds = 0;  // 0..59

    bool operator==(const TimeOfDay&) const = default;
};

// The time of day `seconds` after midnight. The time is first rounded to whole milliseconds
// (half to even) and then cut to whole seconds, so 299.9996 s is 0:5:0 and 1.9 s is 0:0:1.
// A negative time counts its magnitude; a value that is not finite reads as midnight.
TimeOfDay TimeOfDayOf(double seconds);

// The hours, minutes and seconds of an elapsed time, rounded as TimeOfDayOf does; the hours
// run on past 23 (94 000 s is 26:6:40).
TimeOfDay ElapsedTimeOf(double seconds);

// The time of day as a text without leading zeros: "0:5:0".
std::string TimeOfDayText(double seconds);

// The time of day as an axis label: hours and minutes without leading zeros, seconds always
// two digits ("0:5:00", and "1:0:00" at 90 000 s).
std::string TimeOfDayAxisText(double seconds);

}  // namespace zelt
