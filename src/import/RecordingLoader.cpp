/*
 * Runs a load in order: the parser chosen by options.format, then the beat-time and parameter
 * checks, then resampling of each present slot. LoadRecording adds the file stamp on top of
 * LoadRecordingBytes.
 */
#include "import/RecordingLoader.h"

#include <utility>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "import/FinometerFile.h"
#include "import/NiccomoFile.h"
#include "import/RecordingChecks.h"
#include "import/Resampler.h"
#include "model/FileHelpers.h"

namespace zelt {

Recording LoadRecordingBytes(std::string bytes, const std::string& path,
                             const LoadOptions& options) {
    const bool niccomo = options.format == 2;
    Recording rec =
        niccomo ? ReadNICData(std::move(bytes))
                : ReadOUTData(std::move(bytes), options.finometerColumns, options.finometerOffset);
    // Refuses a short or empty record before any resampling work.
    CheckBeatTimes(rec);
    CheckSomeSlotPresent(rec);
    rec.DataFileName = path;
    // The format fields are set from the options after parsing, whatever the parser wrote.
    rec.InputFormat = niccomo ? 2 : 1;
    rec.NiccomoInput = niccomo ? 1 : 0;
    for (int slot = 1; slot <= ParamCount; ++slot) {
        if (!rec.SlotPresent(slot)) continue;
        try {
            // The first slot too large to resample stops the whole load.
            ResampleBeatSeries(rec, slot, options.sampleStep);
        } catch (const EInvalidOp&) {
            // Values near the end of the single-precision range overflow the spline.
            RefuseValuesTooLargeToResample(rec, slot);
        }
    }
    return rec;
}

Recording LoadRecording(const std::string& path, const LoadOptions& options) {
    Recording rec = LoadRecordingBytes(ReadWholeFile(path), path, options);
    // The parser has already found every line start.
    FileStamp stamp = GetFileStamp(path, rec.LineStarts.size());
    rec.FileSizeText = stamp.lineCount;
    rec.FileDateText = stamp.date;
    rec.FileTimeText = stamp.time;
    return rec;
}

}  // namespace zelt
