// An ordered list of marks; a mark is normally one spectral peak.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zelt {

// Six doubles in this order. Only frequency, amplitude and phase are written by the program;
// the other three are carried along unchanged.
struct TMark {
    double Frequency = 0;  // Hz
    double Amplitude = 0;  // in the units of the spectrum's values
    double Value3 = 0;
    double Phase = 0;  // degrees
    double Value5 = 0;
    double Value6 = 0;
};

class TMarkList {
  public:
    int Count() const { return static_cast<int>(marks_.size()); }

    void Add(const TMark& mark) { marks_.push_back(mark); }
    // Copies mark `index` out; an index outside the list throws EInvalidParameter "Mark index
    // out of range!" and leaves `mark` untouched.
    void GetMark(int index, TMark& mark) const;
    // Throws zelt::Error "List index out of bounds (<index>)" for an index outside the list.
    void Replace(int index, const TMark& mark);
    // An index beyond the last entry does nothing; a negative index throws as Replace does.
    void Delete(int index);
    void Clear() { marks_.clear(); }
    void Assign(const TMarkList& source);

    // The key selects what Sort orders by: 0 frequency, 1 amplitude, 2 phase, 3 the sixth value.
    std::uint8_t SortKey() const { return sortKey_; }
    void SetSortKey(std::uint8_t key) { sortKey_ = key; }
    // Ascending by the keyed value; any other key leaves the order alone. Equal marks keep no
    // particular order.
    void Sort();

  private:
    std::vector<TMark> marks_;
    std::uint8_t sortKey_ = 0;
};

// Three mark lists of which one (0..2) is current, as time signals and spectra carry them.
class TMarkLists {
  public:
    TMarkList& Marks() { return lists_[index_]; }
    TMarkList& MarkList(int index) { return lists_.at(index); }
    const TMarkList& MarkList(int index) const { return lists_.at(index); }
    int MarkIndex() const { return index_; }
    // Any index outside 0..2 is ignored.
    void SelectMarks(int index);

  protected:
    ~TMarkLists() = default;
    // Copies the three lists, not which one is current.
    void AssignMarks(const TMarkLists& source);
    void SetMarkSortKeys(std::uint8_t key);

  private:
    std::array<TMarkList, 3> lists_;
    int index_ = 0;
};

}  // namespace zelt
