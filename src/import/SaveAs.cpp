#include "import/SaveAs.h"

#include "common/TextFile.h"
#include "import/ImportError.h"

namespace zelt {

namespace {
// Bytes of line k of the raw text, its line end included.
std::string_view RawLine(const Recording& rec, size_t k) {
    size_t begin = rec.LineStarts[k];
    size_t end = k + 1 < rec.LineStarts.size() ? rec.LineStarts[k + 1] : rec.RawText.size();
    return std::string_view(rec.RawText).substr(begin, end - begin);
}
}  // namespace

std::string SavedRangeBytes(const Recording& rec, int drawnFirstSample, int drawnLastSample) {
    if (rec.InputFormat != 1)
        throw ImportError(ImportError::Kind::NotThisFormat,
                          "Only Finometer recordings can be saved.");
    // The grid has two samples per second.
    const float lo = static_cast<float>(drawnFirstSample / 2);
    const float hi = static_cast<float>((drawnLastSample + 2) / 2);
    const size_t header = static_cast<size_t>(rec.HeaderLineCount);
    if (rec.LineStarts.size() < header + static_cast<size_t>(rec.BeatCount()))
        throw ImportError(ImportError::Kind::Unreadable,
                          "The lines of the loaded file are not at hand; nothing was saved.");
    std::string bytes;
    bytes.reserve(rec.RawText.size());
    for (size_t k = 0; k < header; ++k) bytes.append(RawLine(rec, k));
    for (int i = 0; i < rec.BeatCount(); ++i) {
        float t = rec.BeatTime[i];
        if (lo <= t && t <= hi + 1.0f) bytes.append(RawLine(rec, header + i));
    }
    return bytes;
}

void SaveRecordingRange(const Recording& rec, int drawnFirstSample, int drawnLastSample,
                        const std::string& target) {
    // A link to the loaded file keeps being a link: the rewrite replaces the file it names.
    WriteFileAtomic(target, SavedRangeBytes(rec, drawnFirstSample, drawnLastSample));
}

}  // namespace zelt
