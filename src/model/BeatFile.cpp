/*
 * Names and writes the KVH beat file for a recording. BeatFileBytes reads fixed slots of
 * BeatSeries through ValueAt, so a row shorter than LastBeatIndex + 1 yields 0 for the missing
 * beats. WriteBeatFile refuses a path that is the data file.
 */
#include "model/BeatFile.h"

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "model/SamePath.h"

namespace zelt {

namespace {

constexpr int kRRSlot = 1, kSystolicSlot = 3, kMeanSlot = 4, kDiastolicSlot = 5;

double ValueAt(const BeatArray& row, int32_t beat) {
    // A negative or past-end beat gives 0 instead of indexing out of range.
    return beat >= 0 && static_cast<size_t>(beat) < row.size() ? row[beat] : 0.0;
}

}  // namespace

std::string BeatFileNameFor(const std::string& dataFileName) {
    size_t nameStart = dataFileName.rfind('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    size_t dot = dataFileName.rfind('.');
    // dot >= nameStart stops a dot in a folder name from cutting the path: "/a.b/rec" gives
    // "/a.b/rec.KVH", while "/a/rec.dat" gives "/a/rec.KVH".
    size_t nameEnd = dot != std::string::npos && dot >= nameStart ? dot : dataFileName.size();
    return dataFileName.substr(0, nameEnd) + ".KVH";
}

std::string BeatFileBytes(const Recording& recording) {
    std::string bytes;
    for (int32_t i = 0; i <= recording.LastBeatIndex; ++i) {
        bytes += FixedText(ValueAt(recording.BeatTime, i) * 1000.0, 0);
        bytes += ' ' + FixedText(ValueAt(recording.BeatSeries[kRRSlot], i), 0);
        bytes += ' ' + FixedText(ValueAt(recording.BeatSeries[kSystolicSlot], i), 4);
        bytes += ' ' + FixedText(ValueAt(recording.BeatSeries[kMeanSlot], i), 4);
        bytes += ' ' + FixedText(ValueAt(recording.BeatSeries[kDiastolicSlot], i), 4);
        bytes += "\r\n";
    }
    return bytes;
}

void WriteBeatFile(const std::string& path, const Recording& recording) {
    // The check runs before anything is written, so a name that collides with the data file leaves
    // both files untouched.
    if (SamePath(path, recording.DataFileName))
        throw EInOutError("The KVH file would replace the data file \"" + path + "\"");
    WriteFileAtomic(path, BeatFileBytes(recording));
}

}  // namespace zelt
