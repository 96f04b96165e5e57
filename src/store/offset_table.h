#pragma once
// An ordered list of 32-bit entries with 1-based indices, kept in a block
// buffer: access by index, search by value, removal, moving one entry and a
// stable sort driven by a virtual comparison. Entries are stored least
// significant byte first.

#include "store/block_buffer.h"

#include <cstdint>

class COffsetTable : public CBlockBuffer {
public:
    COffsetTable();

    std::int32_t GetCount() const { return GetSize() / 4; }
    // New entries have no defined value; 0 when memory cannot be obtained.
    int SetCount(std::int32_t count);
    int IsValidIndex(std::int32_t index) const { return index >= 1 && index <= GetCount(); }
    // Byte position of the entry, or -1 for an invalid index.
    std::int32_t EntryPosition(std::int32_t index) const;
    // The entry, 0 for an invalid index.
    std::int32_t GetEntry(std::int32_t index) const;
    void SetEntry(std::int32_t value, std::int32_t index);
    int AppendEntry(std::int32_t value);
    // The lowest index holding the value, 0 if none.
    std::int32_t FindEntry(std::int32_t value) const;
    // Takes the entry at `from` out and puts it at `to`; the entries between
    // shift one place towards `from`.
    void MoveEntry(std::int32_t from, std::int32_t to);

    virtual void Clear();
    virtual void RemoveEntry(std::int32_t index);
    // Appends the value and sorts it into place; the index where it landed.
    virtual std::int32_t AddSorted(std::int16_t key, std::int32_t value);
    // Binary insertion sort by Compare, stable. With `track` set only the
    // entry holding `value` is re-placed, and its new index is returned.
    virtual std::int32_t Sort(std::int16_t key, int track, std::int32_t value);
    // Negative when entry i sorts before entry j, positive after, 0 equal.
    // The base order holds every pair equal.
    virtual int Compare(std::int32_t i, std::int32_t j) const;

protected:
    std::int16_t m_nSortKey = 0; // the key of the last Sort, for Compare

private:
    std::int32_t InsertionPoint(std::int32_t moving, std::int32_t sortedCount) const;
};
