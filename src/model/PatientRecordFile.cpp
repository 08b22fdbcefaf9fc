#include "model/PatientRecordFile.h"

#include "common/Errors.h"
#include "common/TextFile.h"
#include "model/FileHelpers.h"

namespace zelt {

PatientFields ReadPatientRecordFile(const std::string& path) {
    PatientFields fields{};
    if (!FileCanOpen(path)) return fields;
    std::string bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const EInOutError&) {
        return fields;
    }
    auto lines = SplitLines(bytes);
    for (size_t n = 1; n <= 12 && n <= lines.size(); ++n) fields[n] = std::string(lines[n - 1]);
    return fields;
}

}  // namespace zelt
