// Feeds arbitrary bytes to the Niccomo header check and parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RecordingInvariants.h"
#include "import/ImportError.h"
#include "import/NiccomoFile.h"

// Any bytes may reach the header check and the parser, and the header check's result is discarded.
// ImportError is the only accepted refusal; any other exception escapes and terminates the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zelt;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    NiccomoHeaderValid(bytes);
    try {
        Recording rec = ReadNICData(bytes);
        fuzz::CheckRecording(rec, bytes, NiccomoMaxColumns);
    } catch (const ImportError&) {
    }
    return 0;
}
