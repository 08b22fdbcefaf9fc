/*
 * Shares a fixed number of rows among the patient-record fields in three passes, stopping as soon
 * as no rows are left.
 */
#include "model/PatientRecordRows.h"

#include <cstddef>

namespace zelt {

std::vector<int> AllotPatientRows(const std::vector<PatientFieldNeed>& fields, int rowsInBox) {
    std::vector<int> rows(fields.size(), 0);
    int left = rowsInBox;
    for (std::size_t field = 0; field < fields.size() && left > 0; ++field)
        if (fields[field].rows > 0 || fields[field].captioned) {
            rows[field] = 1;
            --left;
        }
    // Example: a box of 6 rows with uncaptioned fields asking 3, 0 and 2 rows. The first pass
    // gives 1,0,1; the round robin gives 2,0,2 and then 3,0,2. The last pass gives the empty field
    // its row, for 3,1,2.
    for (bool given = true; given && left > 0;) {
        given = false;
        for (std::size_t field = 0; field < fields.size() && left > 0; ++field)
            if (rows[field] > 0 && rows[field] < fields[field].rows) {
                ++rows[field];
                --left;
                given = true;
            }
    }
    for (std::size_t field = 0; field < fields.size() && left > 0; ++field)
        if (rows[field] == 0) {
            rows[field] = 1;
            --left;
        }
    return rows;
}

}  // namespace zelt
