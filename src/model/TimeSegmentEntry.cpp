/*
 * Turns the dialog's text into a segment length in whole seconds, and stores an accepted length
 * both in the range state and in the common display set.
 */
#include "model/TimeSegmentEntry.h"

#include "common/TimeText.h"
#include "model/Variable.h"

namespace zelt {

namespace {
constexpr int kSegmentLengthSlot = 4;  // common slot that keeps the length between sessions
}

std::optional<int32_t> ReadTimeSegmentEntry(std::string_view text) {
    auto value = ParseNumericEntry(text, kTimeSegmentLimits);
    if (!value) return std::nullopt;
    return static_cast<int32_t>(*value);
}

void StoreSegmentLength(int32_t length) {
    Var.SegmentLength = length;
    Var.CommonSet[kSegmentLengthSlot] = length;
}

}  // namespace zelt
