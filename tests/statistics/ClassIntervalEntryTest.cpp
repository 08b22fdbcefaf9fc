/*
 * Tests how the class-width dialog reads, stores and shows its two widths. ReadClassIntervalEntry
 * parses both strings against the two graphs' value ranges and returns either the widths or the
 * field to correct. StoreClassIntervalEntry files the widths into the settings by format and
 * channel. ClassIntervalDialogTextsOf builds the dialog's captions and shown widths from Var.
 */
#include "statistics/ClassIntervalEntry.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/Variable.h"

namespace zelt {
namespace {

TEST(ClassIntervalEntry, EachWidthIsCheckedAgainstItsLimitsAndItsGraphsClassCount) {
    // Graph 1 over 600..1000, graph 2 over 0..2499.9.
    const ClassIntervalRanges ranges{600, 1000, 0, 2499.9};
    struct Case {
        const char* width1;
        const char* width2;
        std::variant<ClassIntervalEntry, ClassIntervalField> result;
    };
    using enum ClassIntervalField;
    // A width must be plain decimal text with at most four places and lie from 0.001 to 100.
    // Leading blanks and trailing zeros are accepted. It must also give at most 5000 classes over
    // its graph's range: 0.05 over 600..1000 would give 8000, and 0.25 over 0..2499.9 would give
    // 10000.
    const Case cases[] = {
        {"20", "0.5", ClassIntervalEntry{20, 0.5}},
        {" 0.1000", "100", ClassIntervalEntry{0.1, 100}},
        {"0.0005", "1", Width1},
        {"150", "1", Width1},
        {"abc", "1", Width1},
        {"1e1", "1", Width1},
        {"0.12345", "1", Width1},  // more places than the edit has
        {"20", "", Width2},
        {"20", "-1", Width2},
        // 5000 classes are the most a graph takes.
        {"0.05", "1", Width1},                     // about 8000 classes
        {"1", "0.5", ClassIntervalEntry{1, 0.5}},  // 5000 classes
        {"1", "0.25", Width2},                     // 10000 classes
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadClassIntervalEntry(c.width1, c.width2, ranges), c.result)
            << c.width1 << " / " << c.width2;
}

TEST(ClassIntervalEntry, AHugeOrUnfiniteRangeIsAnsweredAtOnce) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        ClassIntervalRanges ranges;
        bool refused;
    };
    // With width 100, ranges up to 1e16 or 1e300 must be refused without building their classes.
    // An infinite maximum or a NaN minimum is not refused by this check.
    for (const Case& c : {Case{{100, 1e30, 0, 10}, true}, Case{{0, 1e16, 0, 10}, true},
                          Case{{1e30, 1e30, 0, 10}, true}, Case{{0, 1e300, 0, 10}, true},
                          Case{{0, kInf, 0, 10}, false}, Case{{kNaN, 10, 0, 10}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.ranges.xMin1 << ".." << c.ranges.xMax1);
        const auto read = ReadClassIntervalEntry("100", "1", c.ranges);
        EXPECT_EQ(std::holds_alternative<ClassIntervalField>(read), c.refused);
    }
}

TEST(ClassIntervalEntry, TheSecondWidthWinsWhenBothGraphsShowOneParameter) {
    SettingsState settings;
    // After settings come the format, the first channel and the second channel. With both channels
    // 4, the second width takes the one shared index. With channels 4 and 1, each width goes to
    // its own index, and format 1 stays untouched.
    StoreClassIntervalEntry(settings, 2, 4, 4, {5, 7});
    EXPECT_EQ(settings.HistClassWidth[FormatIndex(2, 4)], 7);
    StoreClassIntervalEntry(settings, 2, 4, 1, {5, 7});
    EXPECT_EQ(settings.HistClassWidth[FormatIndex(2, 4)], 5);
    EXPECT_EQ(settings.HistClassWidth[FormatIndex(2, 1)], 7);
    EXPECT_EQ(settings.HistClassWidth[FormatIndex(1, 4)], 0);
}

TEST(ClassIntervalEntry, TheDialogNamesBothParametersAndShowsTheirWidths) {
    ResetVariable();
    Variable& var = Var;
    var.InputFormat = 1;
    var.Channel1 = 1;
    var.Channel2 = 3;
    var.HistClassWidth[FormatIndex(1, 1)] = 20;
    var.HistClassWidth[FormatIndex(1, 3)] = 0;  // outside the limits: shown as 1
    // Input format 1 with channels 1 and 3. Each width is shown with four decimals.
    const ClassIntervalDialogTexts texts = ClassIntervalDialogTextsOf(var);
    EXPECT_EQ(texts,
              (ClassIntervalDialogTexts{"RR Interval", "Width [ms] :", "20.0000",
                                        "Systolic Blood Pressure", "Width [mmHg] :", "1.0000"}));
}

}  // namespace
}  // namespace zelt
