// How the rows of the time-diagram report's patient-record box are shared among the record's
// fields. A printed clinical record must never lose a field silently: every caption prints,
// every field keeps at least its first row, and the rows left over go to the long fields.
#pragma once

#include <vector>

namespace zelt {

// What one field asks of the box.
struct PatientFieldNeed {
    int rows = 0;            // rows its whole text takes; 0 for an empty field
    bool captioned = false;  // a caption stands beside its first row
};

// The rows given to each field in a box of `rowsInBox` rows:
// 1. a field with text or a caption gets its first row (an empty caption's row stays blank);
// 2. the rows left over go one at a time to the fields that want more, field after field in
//    turn, so several long fields share them;
// 3. rows still left keep the blank rows of empty fields without a caption (a blank line inside
//    the note), in field order.
// A field given fewer rows than it asks is cut. Should the box hold fewer rows than step 1 needs,
// the fields after the last row get none.
std::vector<int> AllotPatientRows(const std::vector<PatientFieldNeed>& fields, int rowsInBox);

}  // namespace zelt
