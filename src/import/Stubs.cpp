// Placeholder bodies until the readers land.
#include "common/NumberText.h"
#include "import/FinometerFile.h"
#include "import/ImportError.h"
#include "import/NiccomoFile.h"
#include "import/RecordingLoader.h"
#include "import/SaveAs.h"
#include "model/FileHelpers.h"

namespace zelt {
NumberLocale& CurrentNumberLocale() { static NumberLocale l; return l; }
std::string FixedText(double x, int d) { return std::to_string(x).substr(0, 0) + std::to_string(static_cast<long long>(x)) + (d ? "" : ""); }
std::string FixedText(double x, int, int d) { return FixedText(x, d); }
std::string FormatPattern(std::string_view, double x) { return FixedText(x, 0); }
std::string FloatToStr(double x) { return FixedText(x, 0); }
std::string FormatFloat(std::string_view, double x) { return FixedText(x, 0); }
}  // namespace zelt
namespace zelt {
void ResampleBeatSeries(Recording&, int, double) { throw ImportError(ImportError::Kind::Unreadable, "not available yet"); }
}  // namespace zelt
