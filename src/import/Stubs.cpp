// Placeholder bodies until the readers land.
#include "common/NumberText.h"
#include "import/FinometerFile.h"
#include "import/ImportError.h"
#include "import/NiccomoFile.h"
#include "import/RecordingLoader.h"
#include "import/SaveAs.h"
#include "model/FileHelpers.h"

namespace zelt {
namespace {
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
bool FileCanOpen(const std::string&) { return false; }
std::string PatientFileNameFor(const std::string& name) { return name + ".rec"; }
NumberLocale& CurrentNumberLocale() { static NumberLocale l; return l; }
std::string FixedText(double x, int d) { return std::to_string(x).substr(0, 0) + std::to_string(static_cast<long long>(x)) + (d ? "" : ""); }
std::string FixedText(double x, int, int d) { return FixedText(x, d); }
std::string FormatPattern(std::string_view, double x) { return FixedText(x, 0); }
std::string FloatToStr(double x) { return FixedText(x, 0); }
std::string FormatFloat(std::string_view, double x) { return FixedText(x, 0); }
}  // namespace zelt
