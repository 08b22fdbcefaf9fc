// Placeholder bodies until the readers land.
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
}  // namespace zelt
