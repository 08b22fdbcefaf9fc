#include "model/PatientRecordFile.h"

#include <algorithm>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "model/FileHelpers.h"
#include "model/SamePath.h"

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
    for (size_t n = 1; n <= PatientFieldCount && n <= lines.size(); ++n)
        fields[n] = std::string(lines[n - 1]);
    return fields;
}

TextEncoding PatientRecordEncoding(const PatientFields& fields) {
    bool utf8 = std::all_of(fields.begin() + 1, fields.end(),
                            [](const std::string& field) { return IsValidUtf8(field); });
    return utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

PatientFields DecodePatientFields(const PatientFields& fields, TextEncoding encoding) {
    PatientFields texts{};
    for (int n = 1; n <= PatientFieldCount; ++n) texts[n] = DecodeText(fields[n], encoding);
    return texts;
}

PatientFields EncodePatientFields(const PatientFields& utf8Fields, TextEncoding encoding) {
    PatientFields bytes{};
    for (int n = 1; n <= PatientFieldCount; ++n) bytes[n] = EncodeText(utf8Fields[n], encoding);
    return bytes;
}

std::string PatientRecordBytes(const PatientFields& fields) {
    std::string bytes;
    for (int n = 1; n <= PatientFieldCount; ++n) bytes += fields[n] + "\n";
    return bytes;
}

void WritePatientRecordFile(const std::string& path, const PatientFields& fields,
                            const std::string& dataFileName) {
    if (path.empty()) throw EInOutError("No patient record file is named");
    if (SamePath(path, dataFileName))
        throw EInOutError("The patient record would replace the data file \"" + path + "\"");
    WriteFileAtomic(path, PatientRecordBytes(fields));
}

}  // namespace zelt
