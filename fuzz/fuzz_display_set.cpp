// The reader of the 300-integer display-set and common-set files.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/DisplaySetFiles.h"
#include "model/SettingsRanges.h"

using namespace zelt;

namespace {
// Aborts on a false condition, so the run stops as a crash and libFuzzer keeps the input.
void Check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IntegerFileContent content = ParseIntegerFile(bytes);
    Check(content.values.size() <= DisplaySetSize);
    // A parse that is not sound must yield no values at all.
    if (!content.sound) {
        Check(content.values.empty());
        return 0;
    }
    // Slots past the parsed values stay zero, so a short file is handled as a full set: written
    // out and read again, every slot must come back equal.
    DisplaySet set{};
    for (size_t slot = 0; slot < content.values.size(); ++slot) set[slot] = content.values[slot];
    IntegerFileContent again = ParseIntegerFile(IntegerFileText(set));
    Check(again.sound && again.values.size() == DisplaySetSize);
    for (size_t slot = 0; slot < DisplaySetSize; ++slot) Check(again.values[slot] == set[slot]);

    // Keeping a set in range must be idempotent: a second pass over an already kept set changes
    // nothing.
    DisplaySet display = set, common = set;
    KeepDisplaySetInRange(display);
    KeepCommonSetInRange(common);
    DisplaySet displayAgain = display, commonAgain = common;
    KeepDisplaySetInRange(displayAgain);
    KeepCommonSetInRange(commonAgain);
    Check(displayAgain == display && commonAgain == common);
    return 0;
}
