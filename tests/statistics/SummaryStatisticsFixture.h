// Recordings for the summary statistics tests, loaded from the fixture files and published as
// the main window does after a load, with the settings the texts depend on.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "import/ImportTestSupport.h"
#include "import/RecordingLoader.h"
#include "model/Variable.h"

namespace zelt::testing {

inline std::string FixturePath(const std::string& name) {
    return std::string(ZELT_FIXTURES) + "/" + name;
}

inline void PublishRange(double start, double end) {
    Var.RangeStart = start;
    Var.RangeEnd = end;
    Var.RangeEndClamped = std::min(end, Var.RecordDuration);
    Var.DrawnLastSample = end >= Var.RecordDuration
                              ? Var.ResampledCount - 1
                              : static_cast<int32_t>(std::lround(end / Var.SampleStep)) - 1;
}

// Loads a fixture (format 1 with four header lines, or format 2) over the whole record.
inline void LoadSummaryFixture(const std::string& name, int format, int segmentLength,
                               SlotIntVector finometerColumns = DefaultFinometerColumns()) {
    ResetVariable();
    Var.SampleStep = 0.5;
    LoadOptions options;
    options.format = format;
    options.finometerColumns = finometerColumns;
    options.finometerOffset = 4;
    options.sampleStep = Var.SampleStep;
    Var.CommitRecording(LoadRecording(FixturePath(name), options));
    Var.RecordDuration = Var.ResampledCount * Var.SampleStep;
    PublishRange(0.0, Var.RecordDuration);
    Var.SegmentLength = segmentLength;
    Var.SegmentStepDivisor = 1;
    Var.Decimals1 = 1;
    Var.Decimals2 = 3;
    Var.Channel1 = 1;
    Var.Channel2 = 2;
    Var.ShortName = "ZELT";
    Var.ProductTitle = "Zelt Beat Analysis";
    Var.VersionText = "Ver. 2.2.0.0";
}

// Puts the recording of another format-1 fixture of the same length into the model, as a load
// does, keeping every setting and the published range.
inline void SwapInFinometerFixture(const std::string& name) {
    LoadOptions options;
    options.format = 1;
    options.finometerColumns = DefaultFinometerColumns();
    options.finometerOffset = 4;
    options.sampleStep = Var.SampleStep;
    Var.CommitRecording(LoadRecording(FixturePath(name), options));
}

}  // namespace zelt::testing
