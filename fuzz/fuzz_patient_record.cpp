// The patient-record side file: its fields, the encoding they are read in, the texts the
// record dialog and the time-diagram report show, and the bytes written back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "RecordingInvariants.h"
#include "common/TextEncoding.h"
#include "model/PatientRecordFile.h"
#include "model/TimedReportTexts.h"
#include "model/Variable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zelt;
    using fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PatientFields fields = PatientFieldsOf(bytes);
    Require(fields[0].empty());
    for (int n = 1; n <= PatientFieldCount; ++n) {
        Require(fields[n].find('\n') == std::string::npos);
        Require(fields[n].size() <= size);
    }

    // The dialog edits UTF-8 texts; unchanged, they are written back as the bytes read.
    const TextEncoding encoding = PatientRecordEncoding(fields);
    const PatientFields texts = DecodePatientFields(fields, encoding);
    for (int n = 1; n <= PatientFieldCount; ++n) Require(IsValidUtf8(texts[n]));
    const PatientFields written = EncodePatientFields(texts, encoding);
    Require(written == fields);

    // What is written reads back as the same fields.
    Require(PatientFieldsOf(PatientRecordBytes(written)) == fields);

    static Variable var;
    var.PatientRecord = texts;
    TimedReportTexts(var);
    return 0;
}
