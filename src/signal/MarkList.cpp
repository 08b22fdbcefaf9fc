/*
 * Implements the mark lists: bounds-checked access to a vector of marks, and sorting by one field
 * picked through a pointer to member. It also implements the set of three lists, which passes
 * copying and sort keys on to each of its lists.
 */
#include "signal/MarkList.h"

#include <algorithm>
#include <string>

#include "common/Errors.h"
#include "signal/SignalErrors.h"

namespace zelt {
namespace {

[[noreturn]] void IndexOutOfBounds(int index) {
    throw Error("List index out of bounds (" + std::to_string(index) + ")");
}

using MarkField = double TMark::*;

// A null field tells Sort that the key has no column, so keys 4 to 255 leave the order alone.
MarkField SortField(std::uint8_t key) {
    switch (key) {
        case 0:
            return &TMark::Frequency;
        case 1:
            return &TMark::Amplitude;
        case 2:
            return &TMark::Phase;
        case 3:
            return &TMark::Value6;
        default:
            return nullptr;
    }
}

}  // namespace

void TMarkList::GetMark(int index, TMark& mark) const {
    if (index < 0 || index >= Count()) throw EInvalidParameter("Mark index out of range!");
    mark = marks_[index];
}

void TMarkList::Replace(int index, const TMark& mark) {
    if (index < 0 || index >= Count()) IndexOutOfBounds(index);
    marks_[index] = mark;
}

void TMarkList::Delete(int index) {
    if (index < 0) IndexOutOfBounds(index);
    // Entries after the deleted one move down by one place.
    if (index < Count()) marks_.erase(marks_.begin() + index);
}

void TMarkList::Assign(const TMarkList& source) {
    // Self-assignment is skipped rather than copying the vector onto itself.
    if (&source != this) marks_ = source.marks_;
}

void TMarkList::Sort() {
    const auto field = SortField(sortKey_);
    if (!field) return;
    std::sort(marks_.begin(), marks_.end(),
              [field](const TMark& a, const TMark& b) { return a.*field < b.*field; });
}

void TMarkLists::SelectMarks(int index) {
    if (index >= 0 && index < static_cast<int>(lists_.size())) index_ = index;
}

void TMarkLists::AssignMarks(const TMarkLists& source) {
    // Lists are copied pairwise by position, so list i of the source lands in list i here.
    for (std::size_t i = 0; i < lists_.size(); ++i) lists_[i].Assign(source.lists_[i]);
}

void TMarkLists::SetMarkSortKeys(std::uint8_t key) {
    for (TMarkList& list : lists_) list.SetSortKey(key);
}

}  // namespace zelt
