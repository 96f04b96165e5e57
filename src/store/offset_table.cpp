/*
 * Treats the block buffer as an array of 4-byte little-endian entries, with entry i at byte (i -
 * 1) * 4, and builds search, moving and a stable insertion sort on top of it. Sort stores its key
 * in m_nSortKey before comparing, and the order comes from Compare, which a derived class can
 * override. AddSorted and the tracked Sort rely on all other entries already being in order.
 */
#include "store/offset_table.h"

#include "app/byte_order.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kEntrySize = 4;

} // namespace

COffsetTable::COffsetTable() : CBlockBuffer(1) {}

int COffsetTable::SetCount(std::int32_t count) {
    // Rejects counts whose byte size would overflow an int32.
    if (count > std::numeric_limits<std::int32_t>::max() / kEntrySize)
        return 0;
    return SetSize(std::max<std::int32_t>(count, 0) * kEntrySize);
}

std::int32_t COffsetTable::EntryPosition(std::int32_t index) const {
    return IsValidIndex(index) ? (index - 1) * kEntrySize : -1;
}

std::int32_t COffsetTable::GetEntry(std::int32_t index) const {
    std::uint8_t bytes[kEntrySize];
    if (!IsValidIndex(index) || ReadBytes(EntryPosition(index), bytes, kEntrySize) != kEntrySize)
        return 0;
    return static_cast<std::int32_t>(ReadLE32(bytes));
}

void COffsetTable::SetEntry(std::int32_t value, std::int32_t index) {
    if (!IsValidIndex(index))
        return;
    std::uint8_t bytes[kEntrySize];
    WriteLE32(bytes, static_cast<std::uint32_t>(value));
    WriteBytes(EntryPosition(index), bytes, kEntrySize);
}

int COffsetTable::AppendEntry(std::int32_t value) {
    std::uint8_t bytes[kEntrySize];
    WriteLE32(bytes, static_cast<std::uint32_t>(value));
    return Append(bytes, kEntrySize);
}

std::int32_t COffsetTable::FindEntry(std::int32_t value) const {
    for (std::int32_t index = 1; index <= GetCount(); ++index) {
        if (GetEntry(index) == value)
            return index;
    }
    return 0;
}

void COffsetTable::MoveEntry(std::int32_t from, std::int32_t to) {
    if (!IsValidIndex(from) || !IsValidIndex(to))
        return;
    // Saves the value, shifts the entries in between, then writes the value at to. Moving from 2
    // to 5 shifts entries 3 to 5 down to 2 to 4; moving from 5 to 2 shifts entries 2 to 4 up to 3
    // to 5.
    const std::int32_t value = GetEntry(from);
    if (from > to)
        MoveBytes(EntryPosition(to), EntryPosition(to + 1), (from - to) * kEntrySize);
    else
        MoveBytes(EntryPosition(from + 1), EntryPosition(from), (to - from) * kEntrySize);
    SetEntry(value, to);
}

void COffsetTable::Clear() {
    SetCount(0);
}

void COffsetTable::RemoveEntry(std::int32_t index) {
    if (IsValidIndex(index))
        DeleteBytes(EntryPosition(index), kEntrySize);
}

std::int32_t COffsetTable::AddSorted(std::int16_t key, std::int32_t value) {
    AppendEntry(value);
    return Sort(key, 1, value);
}

// Because every pair compares equal, the base order leaves Sort nothing to move.
int COffsetTable::Compare(std::int32_t, std::int32_t) const {
    return 0;
}

// Where entry `moving` belongs among the sorted entries 1 ... sortedCount:
// a binary search narrows it down, then a short scan finds the first entry
// that sorts after it, so that equal entries keep their order.
std::int32_t COffsetTable::InsertionPoint(std::int32_t moving, std::int32_t sortedCount) const {
    std::int32_t probe = 1;
    // The probe starts at the smallest power of two not below sortedCount, and its step halves
    // each round; probes past sortedCount count as after. With sortedCount 5 and the moving entry
    // between 2 and 3, the probe goes 8, 4, 2, 3, steps back to 2, and the scan returns 3.
    while (probe < sortedCount)
        probe *= 2;
    for (std::int32_t step = probe / 2; step > 0; step /= 2) {
        if (probe >= sortedCount || Compare(moving, probe) < 0)
            probe -= step;
        else
            probe += step;
    }
    if (probe > 1)
        --probe;
    for (std::int32_t place = probe; place <= sortedCount; ++place) {
        if (Compare(moving, place) < 0)
            return place;
    }
    // Sort calls this only when entry sortedCount sorts after the moving one, so the scan returns
    // before reaching here.
    return sortedCount;
}

std::int32_t COffsetTable::Sort(std::int16_t key, int track, std::int32_t value) {
    m_nSortKey = key;
    const std::int32_t count = GetCount();
    // Fewer than two entries are already sorted, so AddSorted on an empty table returns 1.
    if (count < 2)
        return count;
    std::int32_t first = 1;
    // A tracked entry already in order with its neighbours stays put. Otherwise it goes to the
    // end, and only the last pass runs, inserting it among the others.
    if (track) {
        const std::int32_t place = FindEntry(value);
        if (place > 0) {
            const bool outOfPlace = (place > 1 && Compare(place - 1, place) > 0) ||
                                    (place < count && Compare(place, place + 1) > 0);
            if (!outOfPlace)
                return place;
            MoveEntry(place, count);
            first = count - 1;
        }
    }
    // Entries 1 to sorted are in order. The next one moves only if it sorts before the last of
    // them, and it lands after any equal ones, which keeps the sort stable.
    for (std::int32_t sorted = first; sorted < count; ++sorted) {
        const std::int32_t moving = sorted + 1;
        if (Compare(moving, sorted) < 0)
            MoveEntry(moving, InsertionPoint(moving, sorted));
    }
    // The value may have moved, so its index is looked up again; untracked sorts return 0.
    return track ? FindEntry(value) : 0;
}
