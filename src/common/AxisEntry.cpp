/*
 * Turns the chart editor's axis texts into an AxisEntry or the first field in error, checking the
 * increment, then the minimum, the maximum and their order.
 */
#include "common/AxisEntry.h"

#include "common/NumericEntry.h"

namespace zelt {

namespace {
constexpr double kLargest = 1e12;
constexpr NumericLimits kBoundLimits{6, -kLargest, kLargest};
constexpr NumericLimits kIncrementLimits{6, 0, kLargest};
}  // namespace

std::variant<AxisEntry, AxisEntryError> ReadAxisEntry(const AxisEntryTexts& texts) {
    AxisEntry entry;
    entry.automatic = texts.automatic;
    auto increment = ParseNumericEntry(texts.increment, kIncrementLimits);
    if (!increment) return AxisEntryError{AxisField::Increment, kInvalidAxisIncrementText};
    entry.increment = *increment;
    // An automatic axis returns here, so its minimum and maximum stay 0 whatever their texts hold.
    if (texts.automatic) return entry;
    auto minimum = ParseNumericEntry(texts.minimum, kBoundLimits);
    if (!minimum) return AxisEntryError{AxisField::Minimum, kInvalidAxisMinimumText};
    auto maximum = ParseNumericEntry(texts.maximum, kBoundLimits);
    if (!maximum) return AxisEntryError{AxisField::Maximum, kInvalidAxisMaximumText};
    // Equal bounds fail too: 5 and 5 give the range error, reported on the maximum field.
    if (*minimum >= *maximum) return AxisEntryError{AxisField::Maximum, kInvalidAxisRangeText};
    entry.minimum = *minimum;
    entry.maximum = *maximum;
    return entry;
}

}  // namespace zelt
