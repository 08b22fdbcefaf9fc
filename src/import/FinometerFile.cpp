#include "import/FinometerFile.h"

#include <algorithm>
#include <cmath>

#include "common/NumberParse.h"
#include "common/TextFile.h"
#include "import/FieldNumber.h"
#include "import/FinometerTokenizer.h"
#include "import/ImportError.h"
#include "import/RecordingChecks.h"
#include "import/RecordingFill.h"

namespace zelt {

namespace {

constexpr int MaxHeaderCount = 29;
constexpr int SeparatorsOfADataLine = FinometerFieldCount - 1;
// The configured column of PP: the slot is computed from SP and DP.
constexpr int ComputedColumn = 111;
// Fields in seconds that the recording keeps in milliseconds.
constexpr int IntervalField = 6;
constexpr int EjectionTimeField = 9;

enum Slot { RR = 1, HR, SP, MP, DP, PP, SV, CO, ET, PR, AI, AC, NE, PI };

// Lines 1..31 of the file, missing lines empty.
std::vector<std::string_view> PreviewLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    lines.reserve(FinometerPreviewLines);
    while (lines.size() < static_cast<size_t>(FinometerPreviewLines)) {
        if (bytes.empty()) {
            lines.emplace_back();
            continue;
        }
        size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

// The start of a line as the preview shows it, cut before a UTF-8 character that does not
// fit whole.
std::string_view PreviewText(std::string_view line) {
    if (line.size() <= FinometerPreviewLineBytes) return line;
    size_t end = FinometerPreviewLineBytes;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return line.substr(0, end);
}

// Line 31 as the preview reads it: with a TAB in it, its blanks do not count.
std::string Line31Cleaned(std::string_view line31) {
    std::string cleaned(line31);
    if (cleaned.find('\t') != std::string::npos) std::erase(cleaned, ' ');
    return cleaned;
}

// Header lines before beat 0: the first j (1..29) for which line j + 1 has an integer second
// field, read with the separator of line 31.
int CountHeaderLines(const std::vector<std::string_view>& lines, char separator) {
    int j = 1;
    while (j < MaxHeaderCount && !ParseInteger(CollapsedField(lines[j], separator, 2))) ++j;
    return j;
}

// Configured columns outside 1..14 count as absent; PP needs both SP and DP; NE and PI stay
// absent.
SlotIntVector PresentColumns(const SlotIntVector& configured) {
    SlotIntVector columns{};
    for (int slot = RR; slot <= AC; ++slot) {
        int column = configured[slot];
        if (slot != PP && column >= 1 && column <= FinometerFieldCount) columns[slot] = column;
    }
    if (columns[SP] != 0 && columns[DP] != 0) columns[PP] = ComputedColumn;
    return columns;
}

float FiniteOrZero(float x) {
    return std::isfinite(x) ? x : 0.0f;
}

// Seconds to milliseconds; a negative result reads 1.0.
float Milliseconds(float seconds) {
    float ms = FiniteOrZero(seconds * 1000.0f);
    return ms < 0.0f ? 1.0f : ms;
}

// Reads one data line into the slots of beat i and returns its raw interval (field 6).
class BeatLineReader {
  public:
    explicit BeatLineReader(const SlotIntVector& columns) : columns_(columns) {
        for (int slot = RR; slot <= AC; ++slot)
            if (slot != PP && columns[slot] != 0) needed_[columns[slot]] = true;
        needed_[IntervalField] = true;
    }

    float Read(std::string_view line, char separator, Recording& rec, size_t i) {
        FinometerFields fields = SplitFinometerLine(line, separator);
        for (int column = 1; column <= FinometerFieldCount; ++column)
            value_[column] =
                needed_[column] ? ReadFieldNumber(fields[column - 1], 0.0f, scratch_) : 0.0f;
        float interval = value_[IntervalField];
        value_[IntervalField] = Milliseconds(value_[IntervalField]);
        value_[EjectionTimeField] = Milliseconds(value_[EjectionTimeField]);
        for (int slot = RR; slot <= AC; ++slot)
            if (slot != PP) rec.BeatSeries[slot][i] = Field(slot);
        rec.BeatSeries[PP][i] = FiniteOrZero(Field(SP) - Field(DP));
        rec.BeatSeries[NE][i] = FiniteOrZero(Field(RR) - Field(ET));
        rec.BeatSeries[PI][i] = Field(AC) == 0.0f ? 0.0f : FiniteOrZero(Field(SV) / Field(AC));
        return interval;
    }

  private:
    // The field a slot's column names; an absent slot reads 0.
    float Field(int slot) const {
        return value_[columns_[slot] == ComputedColumn ? 0 : columns_[slot]];
    }

    const SlotIntVector& columns_;
    std::array<bool, FinometerFieldCount + 1> needed_{};
    std::array<float, FinometerFieldCount + 1> value_{};  // by column 1..14; 0 reads 0
    std::string scratch_;
};

}  // namespace

FinometerPreview PreviewFinometer(std::string_view bytes) {
    FinometerPreview preview;
    std::vector<std::string_view> lines = PreviewLines(bytes);
    char separator = FinometerSeparator(Line31Cleaned(lines.back()));
    preview.headerCount = CountHeaderLines(lines, separator);
    for (std::string_view line : lines) preview.lines.emplace_back(PreviewText(line));
    return preview;
}

bool FinometerLine31Valid(std::string_view bytes) {
    std::string line31 = Line31Cleaned(PreviewLines(bytes).back());
    return CollapsedSeparatorCount(line31, FinometerSeparator(line31)) == SeparatorsOfADataLine;
}

Recording ReadOUTData(std::string bytes, const SlotIntVector& columns, int offset) {
    Recording rec;
    rec.InputFormat = 1;
    const size_t lineCount = KeepRawText(rec, std::move(bytes));
    const size_t header = std::min(lineCount, static_cast<size_t>(std::max(offset, 0)));
    const size_t beats = lineCount - header;
    CheckCapacity(beats);
    rec.HeaderLineCount = static_cast<int32_t>(header);
    rec.SlotColumns = PresentColumns(columns);
    SizeBeatArrays(rec, beats);
    if (beats == 0) return rec;

    constexpr size_t SeparatorLine = 3;  // line 4 of the file
    char separator = lineCount > SeparatorLine
                         ? FinometerSeparator(LineAt(rec.RawText, rec.LineStarts, SeparatorLine))
                         : '\0';
    if (separator == '\0')
        throw ImportError(ImportError::Kind::NotThisFormat,
                          "Line 4 of the file holds no field separator (TAB, blank or comma).", 4);

    BeatLineReader reader(rec.SlotColumns);
    float time = 0.0f;
    for (size_t i = 0; i < beats; ++i) {
        size_t lineIndex = header + i;
        float interval = 0.0f;
        try {
            interval =
                reader.Read(LineAt(rec.RawText, rec.LineStarts, lineIndex), separator, rec, i);
        } catch (const FieldOutOfRange& field) {
            RefuseValueOutOfRange(lineIndex + 1, field.text);
        }
        if (i > 0) time = NextBeatTime(time, interval, lineIndex + 1);
        rec.BeatTime[i] = time;
    }
    return rec;
}

}  // namespace zelt
