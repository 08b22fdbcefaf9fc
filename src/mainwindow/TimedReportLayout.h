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

// Lays the patient record, filled into QRMemo2 one field per line, out in rows beside the
// captions of QRMemo1. A field too wide for its row is printed smaller, never under 6 pt; one
// too wide even then continues on the rows below, and the captions of the fields after it move
// down with them. The box holds the rows its height holds: empty rows at its end give way first,
// and what still does not fit is left out, the last row marked with an ellipsis. Measured in
// millimetres, so the preview at every zoom and the paper show the same rows.
void FitPatientRecord(platform::ReportLayout& layout);

}  // namespace zelt
