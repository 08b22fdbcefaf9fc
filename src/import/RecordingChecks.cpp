/*
 * Checks every loaded recording must pass. Each failure throws an ImportError whose kind and text
 * the user sees. The value refusals also carry the 1-based file line where the value sits.
 */
#include "import/RecordingChecks.h"

#include <cmath>
#include <string>

#include "import/ImportError.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

void CheckCapacity(size_t beatCount) {
    // Exactly MaxBeats beats pass; one more is refused.
    if (beatCount > static_cast<size_t>(MaxBeats))
        throw ImportError(ImportError::Kind::Capacity,
                          "The file holds more than 187,201 beats, the most the program can "
                          "load.");
}

void CheckBeatTimes(const Recording& rec) {
    if (rec.BeatCount() < 3)
        throw ImportError(ImportError::Kind::TooFewBeats,
                          "The file holds fewer than 3 beats, too few to analyse.");
    // The negated comparison also refuses a NaN last time.
    if (!(rec.BeatTime[rec.LastBeatIndex] > 0.0f))
        throw ImportError(ImportError::Kind::TooFewBeats,
                          "The beat times of the file do not advance: the time of its last beat "
                          "is not above 0 s.");
}

void RefuseValueOutOfRange(size_t line, const std::string& text) {
    throw ImportError(ImportError::Kind::Unreadable,
                      "Line " + std::to_string(line) + " of the file holds the value \"" + text +
                          "\", which is out of range: the program reads values up to 3.4E38.",
                      static_cast<long>(line));
}

void RefuseValuesTooLargeToResample(const Recording& rec, int slot) {
    const BeatArray& values = rec.BeatSeries[static_cast<size_t>(slot)];
    const auto beats = static_cast<size_t>(rec.BeatCount());
    size_t largest = 0;
    // Starts with beat 0 as the largest and keeps the first of equal magnitudes; for values 5, -9,
    // 9 it names beat 1.
    for (size_t i = 1; i < beats; ++i)
        if (std::fabs(values[i]) > std::fabs(values[largest])) largest = i;
    const size_t line = static_cast<size_t>(rec.HeaderLineCount) + largest + 1;
    // Row 2 of ParamNames names Niccomo parameters, row 1 all others.
    const std::string name = ParamNames[rec.InputFormat == 2 ? 2 : 1][static_cast<size_t>(slot)];
    throw ImportError(ImportError::Kind::Unreadable,
                      "Line " + std::to_string(line) + " of the file holds a value of " + name +
                          " that is out of range: it is too large to be resampled.",
                      static_cast<long>(line));
}

void CheckSomeSlotPresent(const Recording& rec) {
    // Returns at the first present slot, so only a recording with none is refused.
    for (int slot = 1; slot <= ParamCount; ++slot)
        if (rec.SlotPresent(slot)) return;
    throw ImportError(ImportError::Kind::NoParameters,
                      "The file holds none of the parameters the program reads.");
}

}  // namespace zelt
