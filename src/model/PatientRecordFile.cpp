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
    return PatientFieldsOf(bytes);
}

PatientFields PatientFieldsOf(std::string_view bytes) {
    PatientFields fields{};
    auto lines = SplitLines(bytes);
    for (size_t n = 1; n <= PatientFieldCount && n <= lines.size(); ++n) {
        // A file converted to CR LF twice ends its lines with CR CR LF. Every CR before the line
        // end goes, so that a field never ends with one: written back with LF alone, such a CR
        // would be read as part of the line end and the field would change.
        std::string_view line = lines[n - 1];
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fields[n] = std::string(line);
    }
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
