// The Finometer / BeatScope beat export ("*.OUT"): preview and validation for the import
// dialog, and the parser.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/Variable.h"

namespace zelt {

constexpr int FinometerPreviewLines = 31;
// A preview line shows at most this many bytes (whole UTF-8 characters) of its file line.
constexpr std::size_t FinometerPreviewLineBytes = 300;

struct FinometerPreview {
    // Lines 1..31 of the file, missing lines empty, each cut to FinometerPreviewLineBytes.
    std::vector<std::string> lines;
    int headerCount = 1;  // 1..29: header lines before beat 0
};

// Reads the first 31 lines and counts the header lines. `bytes` may be the head of the file
// only (see ReadFileHead).
FinometerPreview PreviewFinometer(std::string_view bytes);

// True when line 31 of the file holds exactly 14 fields (13 separators).
bool FinometerLine31Valid(std::string_view bytes);

// Parses a whole file into a new recording (BeatTime, BeatSeries, LastBeatIndex, SlotColumns,
// RawText, LineStarts, HeaderLineCount, InputFormat 1). `columns` are the configured columns
// by slot; `offset` the header lines to skip. The field separator is the one line 4 shows; a
// field that is not a number reads 0. Throws ImportError for more than MaxBeats beats, a line
// 4 without separator and beat times that run out of range.
Recording ReadOUTData(std::string bytes, const SlotIntVector& columns, int offset);

}  // namespace zelt
