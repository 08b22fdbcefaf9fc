/*
 * Steps both parsers share: storing the file text with its line offsets, sizing the beat arrays to
 * zero, and advancing beat times while refusing float overflow.
 */
#include "import/RecordingFill.h"

#include <cmath>

#include "common/TextFile.h"
#include "import/ImportError.h"

namespace zelt {

size_t KeepRawText(Recording& rec, std::string&& bytes) {
    rec.RawText = std::move(bytes);
    rec.LineStarts = LineStarts(rec.RawText);
    return rec.LineStarts.size();
}

void SizeBeatArrays(Recording& rec, size_t beatCount) {
    rec.BeatTime.assign(beatCount, 0.0f);
    for (int slot = 1; slot <= ParamCount; ++slot) rec.BeatSeries[slot].assign(beatCount, 0.0f);
    // Zero beats gives -1, so loops up to LastBeatIndex do nothing.
    rec.LastBeatIndex = static_cast<int32_t>(beatCount) - 1;
}

float NextBeatTime(float time, float interval, size_t line) {
    float next = time + interval;
    // A sum that reaches infinity or NaN, for instance from a huge interval, is refused.
    if (!std::isfinite(next))
        throw ImportError(
            ImportError::Kind::Unreadable,
            "The beat times of the file run out of range at line " + std::to_string(line) + ".",
            static_cast<long>(line));
    return next;
}

}  // namespace zelt
