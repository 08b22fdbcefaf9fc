/*
 * Checks TMarkList ordering and index handling through Add, SetSortKey, Sort, GetMark, Delete,
 * Replace and Assign. MarkOf builds marks whose frequency, amplitude, phase and sixth value
 * differ, so each sort key yields its own order. Frequencies reads a list back in index order for
 * comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/Errors.h"
#include "signal/MarkList.h"
#include "signal/SignalErrors.h"

namespace zelt {
namespace {

TMark MarkOf(double frequency, double amplitude, double phase, double sixth) {
    TMark mark;
    mark.Frequency = frequency;
    mark.Amplitude = amplitude;
    mark.Phase = phase;
    mark.Value6 = sixth;
    return mark;
}

std::vector<double> Frequencies(const TMarkList& list) {
    std::vector<double> result;
    for (int i = 0; i < list.Count(); ++i) {
        TMark mark;
        list.GetMark(i, mark);
        result.push_back(mark.Frequency);
    }
    return result;
}

TEST(MarkList, SortOrdersByTheKeyedValue) {
    struct Case {
        std::uint8_t key;
        std::vector<double> frequencies;
    };
    // Frequencies 3, 1, 2 carry amplitudes 1, 3, 2, phases 2, 1, 3 and sixth values 3, 2, 1.
    const Case cases[] = {
        {0, {1, 2, 3}}, {1, {3, 2, 1}}, {2, {1, 3, 2}}, {3, {2, 1, 3}}, {7, {3, 1, 2}}};
    // Keys 0 to 3 sort ascending by frequency, amplitude, phase and sixth value. Key 7 leaves the
    // insertion order as it was.
    for (const Case& c : cases) {
        TMarkList list;
        list.Add(MarkOf(3, 1, 2, 3));
        list.Add(MarkOf(1, 3, 1, 2));
        list.Add(MarkOf(2, 2, 3, 1));
        list.SetSortKey(c.key);
        list.Sort();
        EXPECT_EQ(Frequencies(list), c.frequencies) << "key " << int{c.key};
    }
}

TEST(MarkList, IndexRules) {
    TMarkList list;
    list.Add(MarkOf(1, 0, 0, 0));
    list.Add(MarkOf(2, 0, 0, 0));

    // Reading outside the list is refused instead of handing back a stale mark.
    TMark untouched = MarkOf(9, 9, 9, 9);
    EXPECT_THROW(list.GetMark(2, untouched), EInvalidParameter);
    EXPECT_THROW(list.GetMark(-1, untouched), EInvalidParameter);
    EXPECT_EQ(untouched.Frequency, 9);

    list.Delete(5);  // beyond the last entry: nothing
    EXPECT_EQ(list.Count(), 2);
    // A negative index throws for Delete. Replace throws at an index equal to Count, unlike Delete
    // beyond the end.
    EXPECT_THROW(list.Delete(-1), Error);
    EXPECT_THROW(list.Replace(2, MarkOf(0, 0, 0, 0)), Error);

    // Replacing index 1 and then deleting index 0 leaves only frequency 5.
    list.Replace(1, MarkOf(5, 0, 0, 0));
    list.Delete(0);
    EXPECT_EQ(Frequencies(list), std::vector<double>{5});

    TMarkList copy;
    copy.Add(MarkOf(7, 0, 0, 0));
    // Assign replaces the earlier content with frequency 7 gone, and assigning a list to itself
    // leaves it as it is.
    copy.Assign(list);
    copy.Assign(copy);
    EXPECT_EQ(Frequencies(copy), std::vector<double>{5});
}

}  // namespace
}  // namespace zelt
