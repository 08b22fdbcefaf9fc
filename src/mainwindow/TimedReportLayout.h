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
// too wide even then is broken between words (inside a word only when the word alone is wider
// than the row) and continues on the rows below, the captions after it moving down with it.
// Every field keeps its caption and its first row; the rows the box has left go to the long
// fields (AllotPatientRows), and a field that still does not fit ends in an ellipsis on its last
// row. Measured in millimetres, so the preview at every zoom and the paper show the same rows.
void FitPatientRecord(platform::ReportLayout& layout);

}  // namespace zelt
