#include "import/NiccomoFile.h"

#include <algorithm>

#include "common/NumberParse.h"
#include "common/TextFile.h"
#include "import/FieldNumber.h"
#include "import/RecordingChecks.h"
#include "import/RecordingFill.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

constexpr int HeaderLines = 2;  // column names, then a line that is skipped
constexpr int HeartPeriodSlot = 1;
// What a field that is not a number reads.
constexpr float NotANumberValue = 0.001f;

std::string_view FirstLine(std::string_view bytes) {
    std::string_view line = bytes.substr(0, bytes.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Line 1 as the header check reads it: with a TAB in it, its blanks do not count; otherwise
// blanks at the ends are dropped and blank runs count as one.
std::string CleanedHeader(std::string_view line) {
    std::string cleaned;
    cleaned.reserve(line.size());
    const bool dropBlanks = line.find('\t') != std::string_view::npos;
    for (char c : TrimBlanks(line)) {
        if (c == ' ' && (dropBlanks || (!cleaned.empty() && cleaned.back() == ' '))) continue;
        cleaned.push_back(c);
    }
    return cleaned;
}

// Cuts a line at TABs into the fields of `columns` columns, the last column taking the rest
// of the line, and calls `visit(column, field)` for columns 1..min(columns, 32).
template <typename Visit>
void ForEachColumn(std::string_view line, int columns, Visit visit) {
    const int used = std::min(columns, NiccomoMaxColumns);
    for (int column = 1; column <= used; ++column) {
        size_t end = column == columns ? std::string_view::npos : line.find('\t');
        visit(column, line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
}

// The column of each slot by its name in line 1; a later column of the same name wins.
SlotIntVector ColumnsByName(std::string_view header, int columns) {
    SlotIntVector found{};
    ForEachColumn(header, columns, [&](int column, std::string_view name) {
        for (int slot = 1; slot <= ParamCount; ++slot)
            if (name == NiccomoColumnNames[slot]) found[slot] = column;
    });
    return found;
}

}  // namespace

bool NiccomoHeaderValid(std::string_view bytes) {
    const std::string cleaned = CleanedHeader(FirstLine(bytes));
    const std::string_view header = cleaned;
    size_t firstTab = header.find('\t');
    if (firstTab == std::string_view::npos) return false;
    std::string_view second = header.substr(firstTab + 1);
    return header.substr(0, firstTab) == "time" && second.substr(0, second.find('\t')) == "ACI";
}

Recording ReadNICData(std::string bytes) {
    Recording rec;
    rec.InputFormat = 2;
    rec.NiccomoInput = 1;
    const size_t lineCount = KeepRawText(rec, std::move(bytes));
    const size_t header = std::min(lineCount, static_cast<size_t>(HeaderLines));
    const size_t beats = lineCount - header;
    CheckCapacity(beats);
    rec.HeaderLineCount = static_cast<int32_t>(header);

    std::string_view names = lineCount > 0 ? LineAt(rec.RawText, rec.LineStarts, 0) : "";
    const int columns = static_cast<int>(std::count(names.begin(), names.end(), '\t')) + 1;
    rec.SlotColumns = ColumnsByName(names, columns);
    SizeBeatArrays(rec, beats);

    // Each column feeds at most one slot, since the slots' column names differ.
    std::array<int, NiccomoMaxColumns + 1> slotOfColumn{};
    for (int slot = 1; slot <= ParamCount; ++slot)
        if (rec.SlotColumns[slot] != 0) slotOfColumn[rec.SlotColumns[slot]] = slot;

    std::string scratch;
    float time = 0.0f;
    for (size_t i = 0; i < beats; ++i) {
        size_t lineIndex = header + i;
        float heartPeriod = 0.0f;
        try {
            ForEachColumn(LineAt(rec.RawText, rec.LineStarts, lineIndex), columns,
                          [&](int column, std::string_view field) {
                              int slot = slotOfColumn[column];
                              if (slot == 0) return;
                              float value = ReadFieldNumber(field, NotANumberValue, scratch);
                              rec.BeatSeries[slot][i] = value;
                              if (slot == HeartPeriodSlot) heartPeriod = value;
                          });
        } catch (const FieldOutOfRange& field) {
            RefuseValueOutOfRange(lineIndex + 1, field.text);
        }
        // Column "HPD" is the heart period in milliseconds; without it every beat is at 0.
        if (i > 0) time = NextBeatTime(time, heartPeriod / 1000.0f, lineIndex + 1);
        rec.BeatTime[i] = time;
    }
    return rec;
}

}  // namespace zelt
