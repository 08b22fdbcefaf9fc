/*
 * Tests AllotPatientRows, which divides a box's rows among the fields. First each field wanting a
 * row gets one, and the captioned first nine get one even when empty. The rows left over go one at
 * a time, in turn, to the fields still wanting more. Uncaptioned fields wanting nothing get a row
 * only when rows remain after every want is met. A box too small for every field serves the
 * earliest fields.
 */
#include "model/PatientRecordRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

// The time-diagram report's record: 9 captioned fields, then the note's last three lines.
std::vector<PatientFieldNeed> Record(const std::vector<int>& rows) {
    std::vector<PatientFieldNeed> fields;
    for (std::size_t field = 0; field < rows.size(); ++field)
        fields.push_back({rows[field], field < 9});
    return fields;
}

TEST(PatientRecordRows, EveryFieldKeepsItsFirstRowAndLongFieldsShareTheRest) {
    struct Case {
        const char* name;
        std::vector<int> wanted;
        int rowsInBox;
        std::vector<int> given;
    };
    // In the two-line-note case, ten fields take one row each, leaving 2 of 12 for the name, which
    // gets 1+2 = 3. With two long fields, nine rows go to the captioned fields and the 3 left go
    // in turn to fields 0, 8 and 0, giving 3 and 2.
    const Case cases[] = {
        {"short fields",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         12,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"a long name and a two-line note",
         {5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
         12,
         {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"a long name that fits",
         {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
         12,
         {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"a long last note line",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 6},
         12,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 3}},
        {"every field long",
         {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
         12,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"two long fields share in turn",
         {5, 1, 1, 1, 1, 1, 1, 1, 4, 0, 0, 0},
         12,
         {3, 1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0}},
        {"a field wanting less leaves the rest to the other",
         {2, 1, 1, 1, 1, 1, 1, 1, 9, 0, 0, 0},
         12,
         {2, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0}},
        {"empty captioned fields keep their rows",
         {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         12,
         {4, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {"a blank note line gives way to a long field",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 3, 1},
         12,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2, 1}},
        {"a blank note line stays where rows are left",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0},
         12,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"a larger box",
         {8, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
         15,
         {7, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {"a box too small for every field",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         10,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AllotPatientRows(Record(c.wanted), c.rowsInBox), c.given);
    }
}

}  // namespace
}  // namespace zelt
