// Feeds arbitrary bytes to the Finometer preview, validator and parser, and to Save As.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RecordingInvariants.h"
#include "import/FinometerFile.h"
#include "import/ImportError.h"
#include "import/SaveAs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zelt;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FinometerPreview preview = PreviewFinometer(bytes);
    fuzz::Require(preview.lines.size() == FinometerPreviewLines);
    fuzz::Require(preview.headerCount >= 1 && preview.headerCount <= 29);
    FinometerLine31Valid(bytes);

    // The installation's columns, or columns taken from the first bytes (also outside 1..14).
    SlotIntVector columns{0, 6, 5, 2, 4, 3, 111, 7, 8, 9, 10, 11, 12, 0, 0};
    if (size > ParamCount && data[0] % 2 == 1)
        for (int slot = 1; slot <= ParamCount; ++slot)
            columns[slot] = static_cast<int8_t>(data[slot]) % 20;
    try {
        Recording rec = ReadOUTData(bytes, columns, preview.headerCount);
        fuzz::CheckRecording(rec, bytes, 14);
        const int last = size > 1 ? data[size - 1] * 4 : 0;
        std::string saved = SavedRangeBytes(rec, last / 3, last);
        fuzz::Require(saved.size() <= rec.RawText.size());
        fuzz::Require(SavedRangeBytes(rec, -10, 1 << 30).size() <= rec.RawText.size());
    } catch (const ImportError&) {
    }
    return 0;
}
