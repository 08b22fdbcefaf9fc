// A fuzzed recording with fuzzed settings through loading, resampling, the time-diagram report
// and every analysis window's computation, text export and report texts.
//
// Input: settings text, a NUL byte, then the recording file (either format). The settings text
// is INI: keys of "ZELTSystem.cfg" replace the installation copy's values; "[common set]" with
// keys 0..299 replaces slots of the installation's common set; "[view]" from= and to= (seconds)
// zoom as the zoom dialog does; "[t-test]" first= and second= pick two segments. Every value
// goes through the checks the program applies when it reads or edits it, so only states the
// program can reach are analysed.
//
// One input asks for a bounded amount of work, so that the fuzzer tries many inputs a second:
// recordings with more beats or seconds, and settings with a finer spectral resolution, than
// the bounds below are skipped, and the class lists of a histogram with many classes are not
// written. Day-long recordings are left to the tests and the benchmarks.
//
// Invariants: no crash, no sanitizer report, no hang, no "nan" or "inf" in a text.
//
// An input that reaches no analysis (no settings/recording split, a refused or out-of-bounds
// recording, a resolution beyond the bound) returns -1: libFuzzer keeps it out of the corpus,
// and the seed replay fails on it, so every seed keeps testing the analyses.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "RecordingInvariants.h"
#include "TextInvariants.h"
#include "analysis/LaunchGuards.h"
#include "common/Errors.h"
#include "common/NumberParse.h"
#include "common/TextFile.h"
#include "import/FinometerFile.h"
#include "import/FormatCheck.h"
#include "import/ImportError.h"
#include "import/NiccomoFile.h"
#include "import/RecordingLoader.h"
#include "model/BandLimitSettings.h"
#include "model/DisplaySetFiles.h"
#include "model/IniFile.h"
#include "model/SelectedRange.h"
#include "model/SettingsRanges.h"
#include "model/SystemSettings.h"
#include "model/TimedReportTexts.h"
#include "model/Variable.h"
#include "model/ZoomEntry.h"
#include "spectral/ArExport.h"
#include "spectral/ArReport.h"
#include "spectral/ArSpectrum.h"
#include "spectral/ArTexts.h"
#include "spectral/ArWindowState.h"
#include "spectral/BandLimitEntry.h"
#include "spectral/FftExport.h"
#include "spectral/FftReport.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftTexts.h"
#include "spectral/FftWindowState.h"
#include "statistics/BeatStatistics.h"
#include "statistics/HistogramExport.h"
#include "statistics/HistogramReport.h"
#include "statistics/HistogramState.h"
#include "statistics/HistogramTexts.h"
#include "statistics/PoincareAnalysis.h"
#include "statistics/PoincareExport.h"
#include "statistics/PoincareReport.h"
#include "statistics/SegmentTTest.h"
#include "statistics/SegmentedStatistics.h"
#include "statistics/SegmentedStatisticsExport.h"
#include "statistics/SegmentedStatisticsReport.h"
#include "statistics/SegmentedStatisticsTexts.h"
#include "statistics/SummaryStatistics.h"
#include "statistics/SummaryStatisticsExport.h"
#include "statistics/SummaryStatisticsGrid.h"
#include "statistics/SummaryStatisticsReport.h"
#include "statistics/TrendChartData.h"
#include "statistics/TrendExport.h"
#include "statistics/TrendFits.h"
#include "statistics/TrendReport.h"

using namespace zelt;
using fuzz::RequireFiniteReport;
using fuzz::RequireFiniteText;

namespace {

constexpr const char* kDataFileName = "/fuzz/recording.dat";
constexpr double kSampleStep = 0.5;

// The work of the analyses and their exports grows with the beats, the seconds (samples and
// trend segments) and the points per hertz (rows of the autoregressive density).
constexpr int kMostBeats = 100;
constexpr double kMostSeconds = 120;       // beat times, seconds from the first beat
constexpr int32_t kMostPointsPerHz = 200;  // a resolution of 0.005 Hz
// The class table, the export and the report of a histogram list every class, up to the
// program's 5000 a graph; only histograms of fewer classes are listed.
constexpr int kMostClasses = 200;

// The installation copies, read and parsed once.
struct InstallCopies {
    IniFile system;
    DisplaySet common{};
};

const InstallCopies& Installation() {
    static const InstallCopies copies = [] {
        InstallCopies c;
        c.system = IniFile(ReadWholeFile(ZELT_INSTALL_DIR "/ZELTSystem.vmz"));
        c.common =
            DisplaySetOf(ParseIntegerFile(ReadWholeFile(ZELT_INSTALL_DIR "/ZELTcomm.vmz")).values);
        return c;
    }();
    return copies;
}

// The band limits and the n.u. limit of the installation copies, as the start-up check takes
// them when the stored set fails.
BandLimitEntry InstallationBandLimits() {
    return BandLimitsOf(Installation().system, Installation().common);
}

// The model as ResetVariable leaves it, held apart from its row tables: the segment tables
// (MaxSegments entries a row) and the median work copy (MaxBeats entries) are nearly all of
// its bytes, and copying them for every input would cost more than most analyses.
struct ResetState {
    Variable model;  // without the row tables
    SegStatistics segmentTables;
    std::vector<float> medianScratch;
};

const ResetState& ResetStateOnce() {
    static const ResetState state = [] {
        ResetVariable();
        ResetState s;
        s.segmentTables = std::move(static_cast<SegStatistics&>(Var));
        s.medianScratch = std::move(Var.MedianScratch);
        s.model = Var;
        return s;
    }();
    return state;
}

// A segment lasts at least a second and the range at most the recording, so a bounded
// recording writes no segment row entry past this; a beat work copy no entry past the beats.
constexpr std::size_t kMostSegmentEntries = static_cast<std::size_t>(kMostSeconds) + 8;
constexpr std::size_t kMostBeatEntries = kMostBeats + 8;

// Restores the first `entries` of `row`, or the whole row when it was resized.
template <typename T>
void RestoreRow(std::vector<T>& row, const std::vector<T>& reset, std::size_t entries) {
    if (row.size() != reset.size()) {
        row = reset;
        return;
    }
    std::copy_n(reset.begin(), std::min(entries, reset.size()), row.begin());
}

void RestoreSegmentTables(SegStatistics& tables, const SegStatistics& reset) {
    for (auto table : {&SegStatistics::SegMean, &SegStatistics::SegSD, &SegStatistics::SegSE,
                       &SegStatistics::SegCI95, &SegStatistics::SegCI99, &SegStatistics::SegCount})
        for (std::size_t slot = 0; slot < (tables.*table).size(); ++slot)
            RestoreRow((tables.*table)[slot], (reset.*table)[slot], kMostSegmentEntries);
}

// The model as ResetVariable leaves it. Copying it is much cheaper than building it again,
// whose fills run through the coverage instrumentation element by element; the row tables
// keep their buffers and get back only the entries an input can have written. Every other
// buffer of the model is released.
void ResetModel() {
    const ResetState& reset = ResetStateOnce();
    SegStatistics tables = std::move(static_cast<SegStatistics&>(Var));
    std::vector<float> scratch = std::move(Var.MedianScratch);
    Var = Variable(reset.model);
    RestoreSegmentTables(tables, reset.segmentTables);
    RestoreRow(scratch, reset.medianScratch, kMostBeatEntries);
    static_cast<SegStatistics&>(Var) = std::move(tables);
    Var.MedianScratch = std::move(scratch);
}

// The model and the analyses' states as the program starts, for one input, and again when it
// is done: an input then frees what it allocated, so libFuzzer's leak check, which runs an
// input a second time when it leaves more allocations than it frees, does not.
class FreshState {
  public:
    FreshState() { Reset(); }
    ~FreshState() { Reset(); }
    FreshState(const FreshState&) = delete;
    FreshState& operator=(const FreshState&) = delete;

  private:
    static void Reset() {
        ResetModel();
        ResetHistogramState();
        ResetSegmentTTest();
        TrendTables = {};
        FftState() = {};
        FftResultsState() = {};
        ArState() = {};
        ArResultsState() = {};
    }
};

// "section" LF "key" in ASCII lower case: how IniFile finds a key, whatever its case.
std::string EntryName(std::string_view section, std::string_view key) {
    std::string name = std::string(section) + '\n' + std::string(key);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

// The entries the overlay text holds, read line by line as IniFile reads them. A key of no
// entry here cannot be found in the overlay, so only these need looking up.
std::unordered_set<std::string> EntryNames(std::string_view overlayText) {
    std::unordered_set<std::string> names;
    std::string section;
    for (std::string_view text : SplitLines(overlayText)) {
        IniLine line = ParseIniLine(text);
        if (line.kind == IniLine::Kind::Section)
            section = std::move(line.name);
        else if (line.kind == IniLine::Kind::Entry)
            names.insert(EntryName(section, line.name));
    }
    return names;
}

// The keys of "ZELTSystem.cfg" with their entry names, made once.
const std::vector<std::pair<SettingKey, std::string>>& NamedSystemKeys() {
    static const std::vector<std::pair<SettingKey, std::string>> keys = [] {
        std::vector<std::pair<SettingKey, std::string>> named;
        for (SettingKey& key : SystemSettingKeys()) {
            std::string name = EntryName(key.section, key.key);
            named.emplace_back(std::move(key), std::move(name));
        }
        return named;
    }();
    return keys;
}

// The entry names of the common set's slots, made once.
const std::vector<std::string>& CommonSetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> slots;
        for (int slot = 0; slot < DisplaySetSize; ++slot)
            slots.push_back(EntryName("common set", std::to_string(slot)));
        return slots;
    }();
    return names;
}

// The named settings: the installation copy with the overlay's keys, read as at start.
void ReadSettings(const IniFile& overlay, std::string_view overlayText) {
    const std::unordered_set<std::string> present = EntryNames(overlayText);
    IniFile system = Installation().system;
    for (const auto& [key, name] : NamedSystemKeys())
        if (present.contains(name))
            if (auto value = overlay.Value(key.section, key.key))
                system.WriteString(key.section, key.key, *value);
    ReadSystemSettings(system, Var);
    Var.SampleStep = kSampleStep;
    Var.SegmentStepDivisor = 1;

    Var.CommonSet = Installation().common;
    for (int slot = 0; slot < DisplaySetSize; ++slot) {
        if (!present.contains(CommonSetNames()[static_cast<std::size_t>(slot)])) continue;
        const std::string key = std::to_string(slot);
        if (overlay.Value("common set", key))
            Var.CommonSet[static_cast<std::size_t>(slot)] =
                overlay.ReadInteger("common set", key, 0);
    }
    KeepCommonSetInRange(Var.CommonSet);
    KeepBandLimitsValid(system, Var, InstallationBandLimits);
}

// Whether the recording stays within the bounds. Parsing is cheap; resampling and the
// analyses are not, so they only run on a recording found within. Throws ImportError as the
// load does.
bool WithinBounds(const std::string& bytes, int format) {
    const Recording beats = format == 2
                                ? ReadNICData(bytes)
                                : ReadOUTData(bytes, Var.FinometerColumns, Var.FinometerOffset);
    return beats.BeatCount() <= kMostBeats && std::ranges::all_of(beats.BeatTime, [](float time) {
               return std::abs(time) <= kMostSeconds;
           });
}

// Loads the recording as a file named on the command line is loaded: the format whose check
// accepts it, the stored Finometer offset. False when it is refused or out of bounds.
bool LoadRecording(std::string bytes) {
    const std::optional<int> format = AcceptingFormat(
        std::string_view(bytes).substr(0, std::min(bytes.size(), FormatCheckBytes)));
    if (!format) return false;
    LoadOptions options;
    options.format = *format;
    options.finometerColumns = Var.FinometerColumns;
    options.finometerOffset = Var.FinometerOffset;
    options.sampleStep = Var.SampleStep;
    try {
        if (!WithinBounds(bytes, *format)) return false;
        Var.CommitRecording(LoadRecordingBytes(std::move(bytes), kDataFileName, options));
    } catch (const ImportError&) {
        return false;
    }
    // The resampled series hold finite values only, within the capacity.
    fuzz::Require(Var.ResampledCount >= 0 && Var.ResampledCount <= MaxBeats);
    for (int slot = 1; slot <= ParamCount; ++slot)
        for (float value : Var.ResampledSeries[static_cast<std::size_t>(slot)])
            fuzz::Require(std::isfinite(value));
    Var.Channel1 = NearestPresentSlot(Var, Var.Channel1);
    Var.Channel2 = NearestPresentSlot(Var, Var.Channel2);
    Var.RecordDuration = Var.ResampledCount * Var.SampleStep;
    Var.SegmentLength = Var.CommonSet[4];
    ShowWholeRecord(Var, GridOf(Var));
    return true;
}

// The zoom dialog's seconds edits, when the overlay gives both and the dialog accepts them.
void ApplyZoom(const IniFile& overlay) {
    const auto from = overlay.Value("view", "from");
    const auto to = overlay.Value("view", "to");
    if (from && to) {
        const auto fromSeconds = ParseDouble(*from);
        const auto toSeconds = ParseDouble(*to);
        if (fromSeconds && toSeconds) {
            ZoomEntryFields fields;
            fields.fromSeconds = *fromSeconds;
            fields.toSeconds = *toSeconds;
            const ZoomWindow window = ZoomWindowOf(fields, Var.RecordDuration);
            if (CheckZoomWindow(window, Var.RecordDuration) == ZoomEntryError::None)
                ZoomToWindow(Var, window.from, window.to, Var.SampleStep);
        }
    }
    PublishSelectedRange(Var, GridOf(Var));
}

void SummaryStatistics() {
    RecomputeSummaryStatistics();
    const SummaryStatisticsData data = CollectSummaryStatistics(Var);
    RequireFiniteText("summary export", SummaryStatisticsExportText(data));
    RequireFiniteReport(SummaryStatisticsReport(BuildSummaryGrid(data), Var));
}

void SegmentedStatistics(const IniFile& overlay) {
    if (SegmentCountGuard(SegmentCount(Var.SegmentLength))) return;
    const SlotOutcomes outcomes = RecomputeSegmentedStatistics();
    ShowOnlyMatchingTest(SegTTest, CurrentTTestContext(Var));
    const SegmentedStatisticsData data = CollectSegmentedStatistics(Var, outcomes);
    EnterTTestMode(SegTTest);
    try {
        PickSegment(SegTTest, PickButton::Left, overlay.ReadInteger("t-test", "first", 0), data,
                    CurrentTTestContext(Var));
        PickSegment(SegTTest, PickButton::Right, overlay.ReadInteger("t-test", "second", 1), data,
                    CurrentTTestContext(Var));
    } catch (const EMathError&) {
        // An undefined t is shown in the error box; the picks stay.
    }
    RequireFiniteText("segmented export", SegmentedStatisticsExportText(data, SegTTest));
    RequireFiniteReport(SegmentedGraphsReport(data, SegTTest, Var));
    RequireFiniteReport(SegmentTableReport(data, Var));
    for (int32_t segment = 0; segment < data.SegmentCount(); ++segment) {
        const SegmentReadout readout = ReadoutOf(data, segment, Var.HmsAxis == 1);
        RequireFiniteText("segment readout", readout.time);
        for (const auto& chart : readout.values)
            for (const std::string& value : chart) RequireFiniteText("segment readout", value);
    }
}

void Trend() {
    RecomputeTrendFits();
    const TrendData data = CollectTrendData(Var, TrendTables);
    RequireFiniteText("trend export", TrendExportText(data));
    RequireFiniteReport(TrendGraphsReport(data, Var));
    RequireFiniteReport(TrendTableReport(data, Var));
    for (const auto& [name, text] : TrendPanelTexts(data)) RequireFiniteText(name, text);
    for (int graph = 1; graph <= 2; ++graph) {
        const TrendGraphFits& fits = TrendTables.Graph(graph);
        SegmentLinePoints(fits, TrendTables.segments);
        SegmentCentreMarks(fits, TrendTables.segments);
    }
    TimeSegmentMarkTimes(Var.RecordDuration, Var.SegmentLength);
}

void Histogram() {
    AnalysisBeatRange();
    for (int graph = 1; graph <= 2; ++graph) {
        ScanAutoScale(graph, HistogramChannel(graph));
        UpdateHistogramXRange(graph, HistogramChannel(graph));
    }
    ComputeHistogramStatistics();
    bool fewClasses = true;
    for (int graph = 1; graph <= 2; ++graph) {
        const int slot = HistogramChannel(graph);
        ParameterMedian(slot);
        const HistogramGraphResult& result = ComputeHistogramOf(graph, slot);
        const HistogramLabels labels = HistogramLabelTexts(
            Hist.slotResults[static_cast<std::size_t>(slot)], Var.Decimals1, Var.Decimals2);
        for (const std::string& text :
             {labels.mean, labels.sigma, labels.dispersion, labels.skewness, labels.kurtosis,
              labels.variabilityIndex, labels.mode, labels.median, labels.classInterval})
            RequireFiniteText("histogram label", text);
        const HistogramCursorTexts cursor = CursorTexts(result, result.grid.low, Var.Decimals1);
        RequireFiniteText("histogram cursor", cursor.midValue);
        if (result.grid.ClassCount() > kMostClasses) {
            fewClasses = false;
            continue;
        }
        for (const ClassTableRow& row : ClassTableRows(result, "x"))
            for (const std::string& cell : row) RequireFiniteText("class table", cell);
    }
    RequireFiniteText("histogram refusal", TooManyClassesText(Var, Hist));
    if (!fewClasses) return;
    const HistogramExportData data = CollectHistogramExport(Var, Hist);
    RequireFiniteText("histogram export", HistogramExportText(data));
    RequireFiniteReport(HistogramReport(data, Var));
}

void Poincare() {
    const PoincareAnalysis analysis = RecomputePoincare(Var);
    const PoincareExportData data = PoincareExportDataOf(Var, analysis);
    for (auto layout : {PoincareExportLayout::Indices, PoincareExportLayout::Pairs,
                        PoincareExportLayout::PairsNoHeader})
        RequireFiniteText("poincare export", PoincareExportText(data, layout));
    RequireFiniteReport(PoincareReport(
        {PoincareGraphTextsOf(Var, analysis, 1), PoincareGraphTextsOf(Var, analysis, 2)}, Var));
}

// Where the read-outs of the spectra are taken: across the axis the windows show (0..1 Hz).
std::vector<double> CursorFrequencies() {
    std::vector<double> frequencies;
    for (int k = 0; k <= 16; ++k) frequencies.push_back(k / 16.0);
    return frequencies;
}

constexpr FftExportLayout kSpectralLayouts[] = {
    FftExportLayout::Spectrum, FftExportLayout::BandTable, FftExportLayout::BandTableNoHeader};

void FftSpectrum() {
    if (SpectrumRangeGuard(Launcher::FFT, Var.RangeFirstSample, Var.RangeLastSample)) return;
    ApplyFftCommonSet(Var);
    PrepareFftAnalysis(Var);
    for (int graph = 1; graph <= 2; ++graph) {
        AnalysisBeatRange();
        ComputeFftGraph(graph, Var);
    }
    const FftResults& results = FftResultsState();
    for (FftExportLayout layout : kSpectralLayouts)
        RequireFiniteText("fft export", FftExportText(layout, FftState(), results, Var));
    RequireFiniteReport(FftReport(FftState(), results, Var));
    RequireFiniteText("fft foot",
                      FftChartFoot(results.points, FftState().windowIndex, results.binWidth));
    for (double x : CursorFrequencies()) {
        const FftReadout readout = FftCursorReadout(results, x, FftState().smoothed);
        for (const std::string& text :
             {readout.frequency, readout.value1, readout.value2, readout.smooth1, readout.smooth2})
            RequireFiniteText("fft readout", text);
    }
}

void ArSpectrum() {
    if (SpectrumRangeGuard(Launcher::AR, Var.RangeFirstSample, Var.RangeLastSample)) return;
    ApplyArCommonSet(Var);
    for (int graph = 1; graph <= 2; ++graph) {
        AnalysisBeatRange();
        ComputeArGraph(graph, Var);
    }
    const ArResults& results = ArResultsState();
    for (FftExportLayout layout : kSpectralLayouts)
        RequireFiniteText("ar export", ArExportText(layout, ArState(), results, Var));
    RequireFiniteReport(ArReport(results, Var));
    RequireFiniteText("ar foot", ArChartFoot(results));
    for (double x : CursorFrequencies()) {
        const ArReadout readout = ArCursorReadout(results, x);
        for (const std::string& text : {readout.frequency, readout.value1, readout.value2})
            RequireFiniteText("ar readout", text);
    }
}

// One analysis window: an error the program raises on purpose is shown in a box.
template <typename Run>
void Window(Run run) {
    try {
        run();
    } catch (const Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr int kReachedNoAnalysis = -1;
    const std::size_t split = input.find('\0');
    if (split == std::string_view::npos) return kReachedNoAnalysis;
    const std::string_view overlayText = input.substr(0, split);
    const IniFile overlay(overlayText);

    const FreshState fresh;
    ReadSettings(overlay, overlayText);
    if (Var.PointsPerHz > kMostPointsPerHz) return kReachedNoAnalysis;
    if (!LoadRecording(std::string(input.substr(split + 1)))) return kReachedNoAnalysis;
    ApplyZoom(overlay);
    RequireFiniteReport(TimedReportTexts(Var));

    Window(SummaryStatistics);
    Window([&] { SegmentedStatistics(overlay); });
    Window(Trend);
    Window(Histogram);
    Window(Poincare);
    Window(FftSpectrum);
    Window(ArSpectrum);
    return 0;
}
