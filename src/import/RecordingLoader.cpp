#include "import/RecordingLoader.h"

#include "common/Errors.h"
#include "common/TextFile.h"
#include "import/FinometerFile.h"
#include "import/NiccomoFile.h"
#include "import/RecordingChecks.h"
#include "import/Resampler.h"
#include "model/FileHelpers.h"

namespace zelt {

Recording LoadRecording(const std::string& path, const LoadOptions& options) {
    const bool niccomo = options.format == 2;
    Recording rec = niccomo ? ReadNICData(ReadWholeFile(path))
                            : ReadOUTData(ReadWholeFile(path), options.finometerColumns,
                                          options.finometerOffset);
    CheckBeatTimes(rec);
    CheckSomeSlotPresent(rec);
    rec.DataFileName = path;
    rec.InputFormat = niccomo ? 2 : 1;
    rec.NiccomoInput = niccomo ? 1 : 0;
    for (int slot = 1; slot <= ParamCount; ++slot) {
        if (!rec.SlotPresent(slot)) continue;
        try {
            ResampleBeatSeries(rec, slot, options.sampleStep);
        } catch (const EInvalidOp&) {
            // Values near the end of the single-precision range overflow the spline.
            RefuseValuesTooLargeToResample(rec, slot);
        }
    }
    // The parser has already found every line start.
    FileStamp stamp = GetFileStamp(path, rec.LineStarts.size());
    rec.FileSizeText = stamp.lineCount;
    rec.FileDateText = stamp.date;
    rec.FileTimeText = stamp.time;
    return rec;
}

}  // namespace zelt
