// The patient-record side file: twelve lines, line n is field n. The fields are kept as the
// bytes read, so a record written on another system in Windows-1252 is written back in it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/TextEncoding.h"

namespace zelt {

constexpr int PatientFieldCount = 12;
using PatientFields = std::array<std::string, PatientFieldCount + 1>;  // fields 1..12

// The first 12 lines of the file (missing lines empty); all fields empty when the file
// cannot be opened. Lines are kept as their bytes, without line ends.
PatientFields ReadPatientRecordFile(const std::string& path);

// The fields of a record file's bytes: its first 12 lines without the CRs that end them,
// missing lines empty.
PatientFields PatientFieldsOf(std::string_view bytes);

// The encoding the fields were read in: UTF-8 when every field is valid UTF-8, else
// Windows-1252.
TextEncoding PatientRecordEncoding(const PatientFields& fields);

// Every field converted between its bytes in `encoding` and UTF-8 texts.
PatientFields DecodePatientFields(const PatientFields& fields, TextEncoding encoding);
PatientFields EncodePatientFields(const PatientFields& utf8Fields, TextEncoding encoding);

// The file's bytes: exactly 12 lines, each field followed by a line break, empty fields
// included.
std::string PatientRecordBytes(const PatientFields& fields);

// Writes the record through a temporary file and a rename. Throws EInOutError when the name
// is empty, names the data file itself, or the file cannot be written; nothing is written then.
void WritePatientRecordFile(const std::string& path, const PatientFields& fields,
                            const std::string& dataFileName);

}  // namespace zelt
