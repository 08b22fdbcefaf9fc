// The patient-record side file: twelve lines, line n is field n.
#pragma once

#include <array>
#include <string>

namespace zelt {

using PatientFields = std::array<std::string, 13>;  // fields 1..12

// The first 12 lines of the file (missing lines empty); all fields empty when the file
// cannot be opened. Lines are kept as their bytes, without line ends.
PatientFields ReadPatientRecordFile(const std::string& path);

}  // namespace zelt
