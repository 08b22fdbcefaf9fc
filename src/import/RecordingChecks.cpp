#include "import/RecordingChecks.h"

#include <cmath>

#include "common/TextFile.h"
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

float NextBeatTime(float time, float interval, size_t line) {
    float next = time + interval;
    if (!std::isfinite(next))
        throw ImportError(
            ImportError::Kind::Unreadable,
            "The beat times of the file run out of range at line " + std::to_string(line) + ".",
            static_cast<long>(line));
    return next;
}

size_t KeepRawText(Recording& rec, std::string&& bytes) {
    rec.RawText = std::move(bytes);
    rec.LineStarts = LineStarts(rec.RawText);
    return rec.LineStarts.size();
}

void SizeBeatArrays(Recording& rec, size_t beatCount) {
    rec.BeatTime.assign(beatCount, 0.0f);
    for (int slot = 1; slot <= ParamCount; ++slot) rec.BeatSeries[slot].assign(beatCount, 0.0f);
    rec.LastBeatIndex = static_cast<int32_t>(beatCount) - 1;
}

}  // namespace zelt
