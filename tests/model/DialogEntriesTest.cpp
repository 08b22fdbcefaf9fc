// The rules of the time-segment and Y-scale dialogs.
#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "model/DiagramReadouts.h"
#include "model/TimeSegmentEntry.h"
#include "model/Variable.h"
#include "model/YScaleEntry.h"

namespace zelt {
namespace {

// The entry must be a whole number from 1 to 10000 in at most 10 characters. "00000000300" has 11
// characters, so it fails even though 300 is in range.
TEST(TimeSegmentEntry, WholeSecondsFromOneToTenThousand) {
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"60", 60},
        {"1", 1},
        {"10000", 10000},
        {"0", std::nullopt},
        {"10001", std::nullopt},
        {"30.5", std::nullopt},
        {"", std::nullopt},
        {"sixty", std::nullopt},
        {"00000000300", std::nullopt},  // longer than 10 characters
    };
    for (const auto& [text, length] : cases) EXPECT_EQ(ReadTimeSegmentEntry(text), length) << text;
}

TEST(TimeSegmentEntry, StoresTheLengthInBothPlacesAndLabelsIt) {
    // ResetVariable clears the global Var first, so the values checked below can only come from
    // the store.
    ResetVariable();
    StoreSegmentLength(300);
    EXPECT_EQ(Var.SegmentLength, 300);
    EXPECT_EQ(Var.CommonSet[4], 300);
    EXPECT_EQ(SegmentLengthText(300, false), "300");
    EXPECT_EQ(SegmentLengthText(300, true), "0:5:0");
    // 3661 s is 1 h, 1 min and 1 s; the parts have no zero padding.
    EXPECT_EQ(SegmentLengthText(3661, true), "1:1:1");
}

// By default the scale is manual and Graph2 is shown, so all four fields are checked.
YScaleTexts Texts(const char* min1, const char* max1, const char* min2, const char* max2,
                  bool automatic = false, bool graph2Shown = true) {
    return {min1, max1, min2, max2, automatic, graph2Shown};
}

// The fields are checked in the order Min1, Max1, Min2, Max2. The first failing field is returned
// with its message. Maxima must lie from 1 to 10000, and a fraction or an empty text also fails.
TEST(ReadYScaleEntry, ChecksTheShownEnabledFieldsInOrder) {
    using Result = std::variant<YScaleEntry, YScaleFieldError>;
    const auto minimumError = [](YScaleField f) {
        return YScaleFieldError{f, kInvalidMinimumText};
    };
    const auto maximumError = [](YScaleField f) {
        return YScaleFieldError{f, kInvalidMaximumText};
    };
    const std::pair<YScaleTexts, Result> cases[] = {
        {Texts("0", "2000", "40", "200"), YScaleEntry{false, 0, 2000, 40, 200}},
        {Texts("0", "0", "40", "200"), maximumError(YScaleField::Max1)},   // maxima from 1
        {Texts("-1", "x", "40", "200"), minimumError(YScaleField::Min1)},  // first fault wins
        {Texts("0", "10001", "40", "200"), maximumError(YScaleField::Max1)},
        {Texts("0", "100", "1.5", "200"), minimumError(YScaleField::Min2)},
        {Texts("0", "100", "40", ""), maximumError(YScaleField::Max2)},
        // Hidden Graph2 fields and disabled fields are not checked; a non-number reads as 0.
        {Texts("0", "100", "x", "0", false, false), YScaleEntry{false, 0, 100, 0, 0}},
        {Texts("0", "0", "-5", "x", true), YScaleEntry{true, 0, 0, -5, 0}},
        // The check of the pairs comes later: an entry with min above max is read as typed.
        {Texts("500", "100", "40", "200"), YScaleEntry{false, 500, 100, 40, 200}},
    };
    for (const auto& [texts, expected] : cases)
        EXPECT_EQ(ReadYScaleEntry(texts), expected)
            << texts.min1 << ' ' << texts.max1 << ' ' << texts.min2 << ' ' << texts.max2;
}

// Graph1's pair goes to channel 3 and Graph2's pair to channel 1 of format 2. The result is true
// only when the pairs pass the min-below-max check.
TEST(StoreYScaleEntry, StoresBeforeCheckingAndGraph1WinsOnASharedSlot) {
    SettingsState settings;
    const int format = 2;
    EXPECT_TRUE(StoreYScaleEntry(settings, format, 3, 1, {true, 10, 200, 300, 1500}));
    EXPECT_EQ(settings.YAutoScale, 1);
    EXPECT_EQ(settings.ScaleMin[FormatIndex(2, 3)], 10);
    EXPECT_EQ(settings.ScaleMax[FormatIndex(2, 3)], 200);
    EXPECT_EQ(settings.ScaleMin[FormatIndex(2, 1)], 300);
    EXPECT_EQ(settings.ScaleMax[FormatIndex(2, 1)], 1500);
    EXPECT_EQ(settings.ScaleMax[FormatIndex(1, 3)], 0) << "the other format is untouched";

    // A refused entry is still stored, and the auto-scale flag follows the entry to 0. The pair
    // 1500/1500 fails because min is not below max.
    EXPECT_FALSE(StoreYScaleEntry(settings, format, 3, 1, {false, 10, 200, 1500, 1500}));
    EXPECT_EQ(settings.YAutoScale, 0);
    EXPECT_EQ(settings.ScaleMin[FormatIndex(2, 1)], 1500) << "a refused pair is kept";
    EXPECT_FALSE(StoreYScaleEntry(settings, format, 3, 1, {false, 201, 200, 0, 1500}));

    // One slot in both graphs: Graph1's pair is stored last and decides.
    EXPECT_TRUE(StoreYScaleEntry(settings, format, 4, 4, {false, 1, 9, 50, 5}));
    EXPECT_EQ(settings.ScaleMin[FormatIndex(2, 4)], 1);
    EXPECT_EQ(settings.ScaleMax[FormatIndex(2, 4)], 9);
    // Graph1's reversed 50/5 lands in the slot last, so the entry is refused even though Graph2's
    // 1/9 was valid.
    EXPECT_FALSE(StoreYScaleEntry(settings, format, 4, 4, {false, 50, 5, 1, 9}));
}

TEST(YScaleEntryFromSettings, ReadsBothChannelsOfTheFormat) {
    SettingsState settings;
    settings.YAutoScale = 1;
    settings.ScaleMin[FormatIndex(1, 1)] = 400;
    settings.ScaleMax[FormatIndex(1, 1)] = 1400;
    settings.ScaleMin[FormatIndex(1, 3)] = 60;
    settings.ScaleMax[FormatIndex(1, 3)] = 180;
    // The arguments are format 1, Graph1 channel 1 and Graph2 channel 3, which map to the four
    // stored limits read here.
    EXPECT_EQ(YScaleEntryFromSettings(settings, 1, 1, 3), (YScaleEntry{true, 400, 1400, 60, 180}));
    // YScaleLabel takes the format and channel and gives the axis caption with its unit in
    // brackets after two spaces.
    EXPECT_EQ(YScaleLabel(1, 3), "Systolic Blood Pressure  [mmHg]");
    EXPECT_EQ(YScaleLabel(2, 8), "Heather Index  [Ohm/s2]");
}

}  // namespace
}  // namespace zelt
