// The shared state of the program: the loaded recording, the selected range, the settings,
// the statistics results. Windows read and write it directly through the one instance `Var`.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zelt {

constexpr int ParamCount = 14;       // parameter slots per input format, 1..14
constexpr int MaxBeats = 187201;     // capacity of every beat array and series row
constexpr int MaxSegments = 9000;    // segments per parameter in a SegmentTable
constexpr int DisplaySetSize = 300;  // integers per display set and in the common set
constexpr int BandCount = 5;         // frequency bands 1..5: ULF, VLF, LF, HF, VHF

// Beat values and resampled values are single precision. A row holds the values of one
// slot; rows are sized by the data they hold (never more than MaxBeats).
using BeatArray = std::vector<float>;
// Row n belongs to slot n (1..14); row 0 is unused.
using SeriesTable = std::array<BeatArray, ParamCount + 1>;
// Entry (format - 1) * 14 + (slot - 1); see FormatIndex.
using FormatParamTable = std::array<double, 2 * ParamCount>;
// Entry (graph - 1) * 14 + (slot - 1); graph 1 is the upper chart, graph 2 the lower.
using GraphParamTable = std::array<double, 2 * ParamCount>;
// One double per slot, indexed by slot 1..14; entry 0 is unused.
using ParamVector = std::array<double, ParamCount + 1>;
// Indexed by slot 1..14; entry 0 is unused.
using SlotIntVector = std::array<int32_t, ParamCount + 1>;
// Rows by slot 1..14 (row 0 unused), MaxSegments doubles each.
using SegmentTable = std::array<std::vector<double>, ParamCount + 1>;
using DisplaySet = std::array<int32_t, DisplaySetSize>;

// A format (1 Finometer, 2 Niccomo) and a slot (1..14) that name a parameter of the catalogue.
constexpr bool InCatalogue(int format, int slot) {
    return format >= 1 && format <= 2 && slot >= 1 && slot <= ParamCount;
}
constexpr int FormatIndex(int format, int slot) {
    return (format - 1) * ParamCount + (slot - 1);
}
constexpr int GraphIndex(int graph, int slot) {
    return (graph - 1) * ParamCount + (slot - 1);
}

// A loaded recording. A load builds a new one and commits it to the model only when the
// whole load succeeded.
struct Recording {
    BeatArray BeatTime;      // seconds from beat 0, BeatTime[0] = 0
    SeriesTable BeatSeries;  // raw beat values per slot, beats 0..LastBeatIndex
    int32_t LastBeatIndex = 0;
    SeriesTable ResampledSeries;  // present slots on the SampleStep grid
    int32_t ResampledCount = 0;
    std::string DataFileName;
    uint8_t InputFormat = 0;  // the format of this recording (1 or 2)
    uint8_t NiccomoInput = 0;
    SlotIntVector SlotColumns{};  // 0 = the slot is absent
    std::string FileSizeText, FileDateText, FileTimeText;
    // The file as read, for Save As: every byte, and where each line starts.
    // Line k spans [LineStarts[k], LineStarts[k + 1]) including its line end.
    std::string RawText;
    std::vector<size_t> LineStarts;
    int32_t HeaderLineCount = 0;  // header lines before beat 0 in RawText

    int BeatCount() const { return LastBeatIndex + 1; }
    bool SlotPresent(int slot) const {
        return slot >= 1 && slot <= ParamCount && SlotColumns[slot] != 0;
    }
};

// The slot itself when the recording has it, else the nearest present slot below, else above;
// a slot outside 1..14 counts as 1.
int NearestPresentSlot(const Recording& rec, int slot);

struct SelectedRangeState {
    double ViewStart = 0, ViewEnd = 0;
    double RangeStart = 0, RangeEnd = 0, RangeEndClamped = 0;
    int32_t RangeFirstSample = 0, RangeLastSample = 0;
    int32_t DrawnFirstSample = 0, DrawnLastSample = 0;
    int32_t RangeSampleCount = 0, HistSampleCount = 0;
    int32_t RangeFirstBeat = 0, RangeLastBeat = 0, RangeBeatCount = 0;
    uint8_t ZoomActive = 0;
    double ZoomFrom = 0, ZoomTo = 0;
    int32_t SegmentLength = 0;
    int32_t SegmentStepDivisor = 0;
    uint8_t SegmentationValid = 0;
    uint8_t HmsAxis = 0;
};

struct ViewState {
    int32_t Channel1 = 0, Channel2 = 0;
    double Marker1Seconds = 0, Marker2Seconds = 0;
    int32_t Marker1Index = 0, Marker2Index = 0;
    int32_t Marker1X = 0, Marker2X = 0;
    int32_t CursorX = 0, CursorY = 0;
    int32_t CursorPenColor = 0;
    int32_t CursorPenStyle = 0;
    int32_t ToolbarHeight = 0;
    int32_t LauncherButtonWidth = 0;
    uint8_t AutoScaleBoxReady = 0;
    uint8_t SpectrumGridShown = 0;
};

struct SettingsState {
    std::array<DisplaySet, 4> DisplaySets{};  // 1 Standard, 2 Presentation, 3 Custom
    uint8_t ActiveDisplaySet = 0;
    DisplaySet CommonSet{};
    int32_t SaveSettings = 0;
    int32_t ReportFormat = 0;
    int32_t YAutoScale = 0;
    int32_t Decimals1 = 0, Decimals2 = 0;
    int32_t PointsPerHz = 0;
    // The format chosen for opening files (open dialog, default-format menu, "default format"
    // key). It becomes the recording's InputFormat when a file of that format loads.
    uint8_t ChosenInputFormat = 0;
    std::string FinometerExt, NiccomoExt;
    int32_t FinometerOffset = 0;
    int32_t NiccomoOffset = 0;
    SlotIntVector FinometerColumns{};
    std::array<double, BandCount + 1> BandMin{}, BandMax{};  // Hz, 1..5: ULF, VLF, LF, HF, VHF
    std::array<bool, BandCount + 1> BandEnabled{};
    double NuLowLimit = 0;
    std::array<int32_t, 4> FFTAutoScale{};  // amplitude, RMS, power, frequency axis
    FormatParamTable ARCorrection{};
    ParamVector FFTCorrection{};
    FormatParamTable ScaleMin{}, ScaleMax{};
    FormatParamTable HistClassWidth{};
    FormatParamTable ARScaleMin{}, ARScaleMax{}, NuARScaleMin{}, NuARScaleMax{};
    // Index 1..3: amplitude, RMS, power.
    std::array<FormatParamTable, 4> FFTScaleMin{}, FFTScaleMax{}, NuFFTScaleMin{}, NuFFTScaleMax{};
    GraphParamTable AutoScaleMin{}, AutoScaleMax{};
    std::array<double, 3> GraphYMin{}, GraphYMax{};        // 1..2
    std::array<double, 3> GraphDataMin{}, GraphDataMax{};  // 1..2
    // "ZELTSystem.cfg" as read at start: each line's bytes without its line end, and the
    // line end itself, so the file can be written back exactly.
    std::vector<std::string> SystemCfgLines;
    std::vector<std::string> SystemCfgLineEnds;
    int32_t SystemCfgLineCount = 0;
    int32_t SettingsPage = 0;
};

struct DirectoryTexts {
    std::string ProgramDir, DataDir, ResultsDir, SiblingProgramDir;
    // Where the installation copies ship with the program: a second place to find a copy
    // that the program folder lacks (one that cannot be written is never given them).
    std::string InstallDir;
    std::string ProductTitle, ShortName, VersionText, RegistryVersion;
    std::array<std::string, 13> PatientRecord{};  // fields 1..12
    std::string PatientFileName;
};

struct ParamStatistics {
    ParamVector StatCount{}, StatMax{}, StatMin{}, StatMean{}, StatMaxMin{}, StatRange{},
        StatVariance{}, StatSD{}, StatSE{}, StatCI95{}, StatCI99{}, StatCoV{}, StatRMSSD{},
        StatNN50{}, StatPNN50{}, StatSDSD{}, StatSegments{}, StatSDANN{}, StatSDNNIndex{},
        StatSDASD{}, StatMedian{}, StatLnVariance{};

    // A result table, as ParameterStatistics names the result it writes.
    using ResultTable = ParamVector ParamStatistics::*;
    // The results that could not be computed for a slot (the logarithm of a zero variance, a
    // ratio with a zero divisor), by slot; their tables hold 0 there and windows show nothing.
    std::array<std::vector<ResultTable>, ParamCount + 1> StatNotComputed;

    bool StatComputed(ResultTable table, int slot) const;
    void MarkStatComputed(ResultTable table, int slot, bool computed);
};

struct SegStatistics {
    SegmentTable SegMean, SegSD, SegSE, SegCI95, SegCI99, SegCount;
};

// Every shared global, in one instance. The recording part is replaced as a whole by a load.
struct Variable : Recording,
                  SelectedRangeState,
                  ViewState,
                  SettingsState,
                  DirectoryTexts,
                  ParamStatistics,
                  SegStatistics {
    double SampleStep = 0;
    double RecordDuration = 0;
    std::vector<float> MedianScratch;  // 1-based work copy for the median

    Recording& Rec() { return *this; }
    const Recording& Rec() const { return *this; }
    // Replaces the loaded recording by `loaded`, which must be complete.
    void CommitRecording(Recording&& loaded);
};

extern Variable Var;

// Restores the start-up state: every number 0, every text empty, segment tables sized.
void ResetVariable();

// The Finometer and Niccomo format defaults of a fresh installation.
void ApplyFormatDefaults(SettingsState& settings);

}  // namespace zelt
