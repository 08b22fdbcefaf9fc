/*
 * Holds the single shared Variable and the helpers that reset it, replace its recording, pick a
 * present slot and track which statistics could not be computed. ResetVariable reassigns Var as a
 * whole, then sizes the segment tables and the median copy, which default construction leaves
 * empty.
 */
#include "model/Variable.h"

#include <algorithm>

namespace zelt {

Variable Var;

namespace {
void SizeSegmentTable(SegmentTable& table) {
    // Rows 1..14 get MaxSegments zeros, and row 0 is emptied because no slot uses it.
    for (auto& row : table) row.assign(MaxSegments, 0.0);
    table[0].clear();
}
}  // namespace

void Variable::CommitRecording(Recording&& loaded) {
    // Assigns through the Recording base, so only the recording members change; range, settings
    // and statistics keep their values.
    static_cast<Recording&>(*this) = std::move(loaded);
}

int NearestPresentSlot(const Recording& rec, int slot) {
    if (slot < 1 || slot > ParamCount) slot = 1;
    // Searches downward first. With slots 3 and 8 present, slot 5 gives 3 and slot 2 gives 8; with
    // no slot present, the corrected slot itself comes back.
    for (int s = slot; s >= 1; --s)
        if (rec.SlotPresent(s)) return s;
    for (int s = slot + 1; s <= ParamCount; ++s)
        if (rec.SlotPresent(s)) return s;
    return slot;
}

bool ParamStatistics::StatComputed(ResultTable table, int slot) const {
    // at() throws std::out_of_range for a slot above 14.
    const auto& missing = StatNotComputed.at(static_cast<size_t>(slot));
    return std::find(missing.begin(), missing.end(), table) == missing.end();
}

void ParamStatistics::MarkStatComputed(ResultTable table, int slot, bool computed) {
    auto& missing = StatNotComputed.at(static_cast<size_t>(slot));
    // Erasing first keeps each table in the list at most once per slot.
    std::erase(missing, table);
    if (!computed) missing.push_back(table);
}

void ResetVariable() {
    Var = Variable{};
    for (SegmentTable* table :
         {&Var.SegMean, &Var.SegSD, &Var.SegSE, &Var.SegCI95, &Var.SegCI99, &Var.SegCount})
        SizeSegmentTable(*table);
    Var.MedianScratch.assign(MaxBeats, 0.0f);
}

void ApplyFormatDefaults(SettingsState& settings) {
    // Finometer columns of the standard export; PP is computed (111), NE and PI are absent.
    settings.FinometerColumns = {0, 6, 5, 2, 4, 3, 111, 7, 8, 9, 10, 11, 12, 0, 0};
    settings.FinometerExt = "OUT";
    settings.NiccomoExt = "TXT";
    settings.ChosenInputFormat = 1;
}

}  // namespace zelt
