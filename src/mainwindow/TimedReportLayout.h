// The two layouts of the time-diagram report: the same page on A4 (TTimedQRForm) and on Letter
// (TTimedQRLForm) paper. A header with the logo chart, the program, the title and the data file;
// a frame with the patient record beside the file's size, date and time, the record's duration
// and the zoom range; the two time diagrams below; the date and time of printing at the foot.
// The layouts carry their fixed texts; TimedReport fills the rest.
#pragma once

#include <memory>

#include "platform/ReportLayout.h"

namespace zelt {

std::unique_ptr<platform::ReportLayout> TTimedQRForm();
std::unique_ptr<platform::ReportLayout> TTimedQRLForm();

}  // namespace zelt
