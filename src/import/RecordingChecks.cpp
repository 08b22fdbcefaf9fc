#include "import/RecordingChecks.h"

#include "import/ImportError.h"

namespace zelt {

void CheckCapacity(size_t beatCount) {
    if (beatCount > static_cast<size_t>(MaxBeats))
        throw ImportError(ImportError::Kind::Capacity,
                          "The file holds more than 187,201 beats, the most the program can "
                          "load.");
}

void CheckBeatTimes(const Recording& rec) {
    if (rec.BeatCount() < 3)
        throw ImportError(ImportError::Kind::TooFewBeats,
                          "The file holds fewer than 3 beats, too few to analyse.");
    if (!(rec.BeatTime[rec.LastBeatIndex] > 0.0f))
        throw ImportError(ImportError::Kind::TooFewBeats,
                          "The beat times of the file do not advance: the time of its last beat "
                          "is not above 0 s.");
}

void CheckSomeSlotPresent(const Recording& rec) {
    for (int slot = 1; slot <= ParamCount; ++slot)
        if (rec.SlotPresent(slot)) return;
    throw ImportError(ImportError::Kind::NoParameters,
                      "The file holds none of the parameters the program reads.");
}

}  // namespace zelt
