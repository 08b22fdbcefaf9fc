// Placeholder bodies until the readers land.
#include <charconv>

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "import/FinometerFile.h"
#include "import/ImportError.h"
#include "import/NiccomoFile.h"
#include "import/RecordingLoader.h"
#include "import/SaveAs.h"
#include "model/FileHelpers.h"

namespace zelt {
namespace {
// Being [[noreturn]], it can end the value-returning bodies below without a return statement; each
// of them throws ImportError of kind Unreadable.
[[noreturn]] void Missing() { throw ImportError(ImportError::Kind::Unreadable, "not available yet"); }
}  // namespace
FinometerPreview PreviewFinometer(std::string_view) { Missing(); }
bool FinometerLine31Valid(std::string_view) { Missing(); }
Recording ReadOUTData(std::string, const SlotIntVector&, int) { Missing(); }
bool NiccomoHeaderValid(std::string_view) { Missing(); }
Recording ReadNICData(std::string) { Missing(); }
Recording LoadRecording(const std::string&, const LoadOptions&) { Missing(); }
std::string SavedRangeBytes(const Recording&, int, int) { Missing(); }
void SaveRecordingRange(const Recording&, int, int, const std::string&) { Missing(); }
// No file counts as openable, and a patient file name is the given name with ".rec" appended.
bool FileCanOpen(const std::string&) { return false; }
std::string PatientFileNameFor(const std::string& name) { return name + ".rec"; }
// One locale object for the whole run, default-constructed on the first call.
NumberLocale& CurrentNumberLocale() { static NumberLocale l; return l; }
std::string FixedText(double x, int d) { return std::to_string(x).substr(0, 0) + std::to_string(static_cast<long long>(x)) + (d ? "" : ""); }
std::string FixedText(double x, int, int d) { return FixedText(x, d); }
std::string FormatPattern(std::string_view, double x) { return FixedText(x, 0); }
std::string FloatToStr(double x) {
    // Stand-in for the number-text module: %.15g with the locale's decimal separator.
    char buffer[64];
    // General form with 15 significant digits: 0.5 gives "0.5" and 1e20 gives "1e+20"; 64 bytes
    // hold any such result.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // Only the dot is replaced, so with ',' as separator 0.5 becomes "0,5".
    for (char& c : text)
        if (c == '.') c = CurrentNumberLocale().decimalSeparator;
    return text;
}
double ParseFloatAnySeparator(const std::string& text) {
    // Stand-in for the data model's helper.
    if (auto value = ParseDouble(text)) return *value;
    std::string swapped;
    bool exchanged = false;
    if (text.find('.') != std::string::npos) {
        swapped = text;
        for (char& c : swapped)
            if (c == '.') c = ',';
        exchanged = true;
    }
    // When the text holds both '.' and ',', this rewrite starts again from the original text, so
    // only commas become dots; "2,25" is retried as "2.25".
    if (text.find(',') != std::string::npos) {
        swapped = text;
        for (char& c : swapped)
            if (c == ',') c = '.';
        exchanged = true;
    }
    // Text with neither separator, or still unparsable after the swap, gives 0.0.
    return exchanged ? ParseDouble(swapped).value_or(0.0) : 0.0;
}
std::string FormatFloat(std::string_view, double x) { return FixedText(x, 0); }
}  // namespace zelt
namespace zelt {
void ResampleBeatSeries(Recording&, int, double) { throw ImportError(ImportError::Kind::Unreadable, "not available yet"); }
}  // namespace zelt
