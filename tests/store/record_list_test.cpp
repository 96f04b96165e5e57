/*
 * Tests COffsetTable, a 1-based table of int32 entries, and CRecordList, which extends it with the
 * record bytes returned by Records() and uses the entries as byte offsets into them. The test
 * streams are built by hand: a table-length word, the offsets, a record-block length word and the
 * records. ReadFromFile(stream, withOffsets, bigEndian) either takes the table from the stream or
 * rebuilds it by walking the records through their size fields. Record edits are checked to shift
 * only the offsets of records stored behind the changed one. Sort, AddSorted and MoveEntry are
 * checked through a subclass that compares entries by their tens.
 */
#include "app/byte_order.h"
#include "store/record_list.h"
#include "support/case_names.h"
#include "support/failing_stream.h"
#include "support/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Entries are numbered from 1 up to GetCount.
std::vector<std::int32_t> Entries(const COffsetTable& table) {
    std::vector<std::int32_t> entries;
    for (std::int32_t index = 1; index <= table.GetCount(); ++index)
        entries.push_back(table.GetEntry(index));
    return entries;
}

// Replaces the table only; a record list keeps its records.
void SetEntries(COffsetTable& table, const std::vector<std::int32_t>& entries) {
    // SetCount(0) empties the table before the new entries are appended in order.
    table.SetCount(0);
    for (const std::int32_t entry : entries)
        ASSERT_EQ(table.AppendEntry(entry), 1);
}

Bytes BigEndianWord(std::uint32_t value) {
    Bytes word(4);
    WriteBE32(word.data(), value);
    return word;
}

void Add(Bytes& stream, const Bytes& tail) {
    stream.insert(stream.end(), tail.begin(), tail.end());
}

// 700 record bytes: byte i holds i mod 251, so every range is recognisable.
Bytes PatternBytes(std::size_t count) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

Bytes BigEndianListStream(const std::vector<std::uint32_t>& offsets, const Bytes& records) {
    // The table length is in bytes, four per offset. For example, offsets {350, 0} over 700 record
    // bytes make 4 + 8 + 4 + 700 = 716 bytes.
    Bytes stream = BigEndianWord(static_cast<std::uint32_t>(offsets.size() * 4));
    for (const std::uint32_t offset : offsets)
        Add(stream, BigEndianWord(offset));
    Add(stream, BigEndianWord(static_cast<std::uint32_t>(records.size())));
    Add(stream, records);
    return stream;
}

std::string RecordText(const CRecordList& list, std::int32_t index) {
    char buffer[64] = {};
    // At most 64 bytes; a negative count is treated as no bytes.
    const std::int32_t count = list.ReadRecord(index, buffer, sizeof(buffer));
    return std::string(buffer, static_cast<std::size_t>(std::max(count, 0)));
}

// --- reading a big-endian list with offsets --------------------------------

struct TableOrderCase {
    const char* name;
    std::vector<std::uint32_t> offsets;
};

class BigEndianList : public testing::TestWithParam<TableOrderCase> {};

// Each entry equals the offset read from the stream. ReadRecord copies the 350 bytes starting at
// that offset.
TEST_P(BigEndianList, TheTableNumbersTheRecords) {
    const Bytes records = PatternBytes(700);
    CMemoryStream stream(BigEndianListStream(GetParam().offsets, records));
    CRecordList list(Fixed, 350);
    ASSERT_EQ(list.ReadFromFile(stream, 1, 1), 1);
    ASSERT_EQ(list.GetCount(), static_cast<std::int32_t>(GetParam().offsets.size()));
    for (std::int32_t index = 1; index <= list.GetCount(); ++index) {
        const std::uint32_t offset = GetParam().offsets[static_cast<std::size_t>(index - 1)];
        EXPECT_EQ(list.GetEntry(index), static_cast<std::int32_t>(offset));
        Bytes buffer(350, 0);
        EXPECT_EQ(list.ReadRecord(index, buffer.data(), 350), 350);
        EXPECT_EQ(buffer, Bytes(records.begin() + offset, records.begin() + offset + 350));
    }
}

// Swapped makes index 1 read the second half of the block, and SameRecordTwice points two entries
// at one record.
INSTANTIATE_TEST_SUITE_P(Store, BigEndianList,
                         testing::Values(TableOrderCase{"InByteOrder", {0, 350}},
                                         TableOrderCase{"Swapped", {350, 0}},
                                         TableOrderCase{"SameRecordTwice", {350, 350}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreRecordList, NewListIsEmptyAndReadsNothing) {
    CRecordList list(Fixed, 350);
    EXPECT_EQ(list.GetCount(), 0);
    Bytes buffer(350, 0xAA);
    // Nothing is copied, and the buffer keeps its 0xAA bytes.
    EXPECT_EQ(list.ReadRecord(1, buffer.data(), 350), 0);
    EXPECT_EQ(buffer, Bytes(350, 0xAA));
}

// --- ReadRecord's maximum and indices ---------------------------------------

struct ReadRecordCase {
    const char* name;
    std::int32_t index;
    std::int32_t maximum;
    std::int32_t copied;
    // Compared against the pattern starting here.
    std::size_t firstByte; // position in the record block of the first byte copied
};

class ReadRecordLimits : public testing::TestWithParam<ReadRecordCase> {};

TEST_P(ReadRecordLimits, CopiesWhatTheIndexAndMaximumSay) {
    const Bytes records = PatternBytes(700);
    CMemoryStream stream(BigEndianListStream({350, 0}, records));
    CRecordList list(Fixed, 350);
    ASSERT_EQ(list.ReadFromFile(stream, 1, 1), 1);
    const ReadRecordCase& c = GetParam();
    // Filled with 0xEE so the byte just past the copy shows whether ReadRecord wrote too far.
    Bytes buffer(400, 0xEE);
    ASSERT_EQ(list.ReadRecord(c.index, buffer.data(), c.maximum), c.copied);
    for (std::int32_t i = 0; i < c.copied; ++i)
        ASSERT_EQ(buffer[static_cast<std::size_t>(i)],
                  records[c.firstByte + static_cast<std::size_t>(i)]);
    EXPECT_EQ(buffer[static_cast<std::size_t>(c.copied)], 0xEE) << "copied past the count";
}

// The table is {350, 0}. A maximum of 0 means the record size, 350. A maximum above 350 still
// copies 350, and a negative one copies nothing. Index 0 and index 3 have no entry; GetEntry gives
// 0 for them, so the record at offset 0 is read.
INSTANTIATE_TEST_SUITE_P(
    Store, ReadRecordLimits,
    testing::Values(ReadRecordCase{"MaximumZeroCopiesTheRecordSize", 1, 0, 350, 350},
                    ReadRecordCase{"MaximumCutsTheCopy", 1, 100, 100, 350},
                    ReadRecordCase{"MaximumAboveTheRecordSize", 2, 400, 350, 0},
                    ReadRecordCase{"IndexZeroReadsOffsetZero", 0, 350, 350, 0},
                    ReadRecordCase{"IndexPastTheCountReadsOffsetZero", 3, 350, 350, 0},
                    ReadRecordCase{"NegativeMaximumCopiesNothing", 1, -5, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreRecordList, ARecordReachingPastTheBlockIsCutAtItsEnd) {
    // Offset 600 in a 700-byte block leaves 100 bytes. Offset 0x7FFFFFF0 lies past the block and
    // copies nothing.
    CMemoryStream stream(BigEndianListStream({600, 0x7FFFFFF0}, PatternBytes(700)));
    CRecordList list(Fixed, 350);
    ASSERT_EQ(list.ReadFromFile(stream, 1, 1), 1);
    Bytes buffer(350, 0);
    EXPECT_EQ(list.ReadRecord(1, buffer.data(), 350), 100);
    EXPECT_EQ(list.ReadRecord(2, buffer.data(), 350), 0);
}

// --- the walk without offsets -----------------------------------------------

struct WalkCase {
    const char* name;
    // Record kind, which decides how a record's size is found.
    std::int16_t kind;
    // Size of a Fixed record; the other kinds read sizes from their records.
    std::int32_t recordSize;
    Bytes records;
    // ReadFromFile's expected result: 1 when the walk ends cleanly at the block's end.
    int result;
    // Entries found by the walk, including the one where it stopped.
    std::vector<std::int32_t> entries;
};

class RecordWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(RecordWalk, FindsEachRecordAtAnEvenOffset) {
    const WalkCase& c = GetParam();
    Bytes stream(4);
    // The block alone, with a little-endian length and no table, so the entries must come from the
    // walk.
    WriteLE32(stream.data(), static_cast<std::uint32_t>(c.records.size()));
    Add(stream, c.records);
    CMemoryStream source(stream);
    CRecordList list(c.kind, c.recordSize);
    EXPECT_EQ(list.ReadFromFile(source, 0, 0), c.result);
    EXPECT_EQ(Entries(list), c.entries);
}

// In each case the size field counts the whole record, itself included. An odd size is followed by
// a fill byte, so ByteCounted 3 then continues at 4. The walk stops with result 0 when a size is
// zero or negative, when a fixed size is 0, or when a size field is cut off by the block's end.
// The entry it stopped at is kept.
INSTANTIATE_TEST_SUITE_P(
    Store, RecordWalk,
    testing::Values(
        WalkCase{"FixedRecords", Fixed, 350, Bytes(1050, 7), 1, {0, 350, 700}},
        WalkCase{"ByteCountedOddSizeIsFollowedByAFillByte",
                 ByteCounted,
                 0,
                 {3, 'a', 'b', 0, 4, 'c', 'd', 'e'},
                 1,
                 {0, 4}},
        WalkCase{"LongPrefixedOddSize",
                 LongPrefixed,
                 0,
                 {5, 0, 0, 0, 'x', 0, 6, 0, 0, 0, 'y', 'z'},
                 1,
                 {0, 6}},
        WalkCase{"ShortCounted", ShortCounted, 0, {4, 0, 'a', 'b', 3, 0, 'c', 0}, 1, {0, 4}},
        WalkCase{"ZeroSizeStopsAndKeepsTheOffendingEntry",
                 ByteCounted,
                 0,
                 {2, 'a', 0, 'b', 2, 'c'},
                 0,
                 {0, 2}},
        WalkCase{"NegativeSizeStops", ShortPrefixed, 0, {0xFE, 0xFF, 1, 2}, 0, {0}},
        WalkCase{"FixedSizeZero", Fixed, 0, {1, 2, 3}, 0, {0}},
        WalkCase{"LengthFieldCutByTheEnd", LongCounted, 0, {6, 0, 0, 0, 1, 2, 9, 0}, 0, {0, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreRecordList, LittleEndianRoundTripWithAndWithoutOffsets) {
    for (const int withOffsets : {1, 0}) {
        CRecordList list(LongPrefixed, 0);
        for (const std::string text : {"one", "three", "fifteen"})
            list.AddRecord(text.data(), static_cast<std::int32_t>(text.size()));
        list.AddRecord("even", 4);
        CMemoryStream stream;
        // WriteToFile returns the byte count written.
        const std::int64_t written = list.WriteToFile(stream, withOffsets);
        EXPECT_EQ(written, static_cast<std::int64_t>(stream.Bytes().size()));
        // The records plus their 4-byte length word, and with offsets also the table (GetSize
        // bytes) plus its 4-byte length word.
        EXPECT_EQ(written, list.Records().GetSize() + 4 + (withOffsets ? list.GetSize() + 4 : 0));

        CRecordList copy(LongPrefixed, 0);
        if (withOffsets) {
            ASSERT_EQ(copy.ReadFromFile(stream, 1, 0), 1);
            EXPECT_EQ(Entries(copy), Entries(list));
        }
        for (std::int32_t index = 1; withOffsets && index <= list.GetCount(); ++index)
            EXPECT_EQ(RecordText(copy, index), RecordText(list, index));
        // Without offsets the copy is never read, so it holds no record bytes.
        EXPECT_EQ(copy.Records().GetSize(), withOffsets ? list.Records().GetSize() : 0);
    }
}

TEST(StoreRecordList, AddedRecordsSurviveAWalkThroughTheirSizes) {
    // Records of even stored size lie back to back, as a walk expects them.
    CRecordList list(LongPrefixed, 0);
    for (const std::string text : {"ab", "abcd", ""})
        list.AddRecord(text.data(), static_cast<std::int32_t>(text.size()));
    CMemoryStream stream;
    list.WriteToFile(stream, 0);
    CRecordList copy(LongPrefixed, 0);
    ASSERT_EQ(copy.ReadFromFile(stream, 0, 0), 1);
    // LongPrefixed adds a 4-byte field, so the sizes are 6, 8 and 4, all even. The walk therefore
    // finds 0, 6 and 14 with no fill bytes.
    EXPECT_EQ(Entries(copy), (std::vector<std::int32_t>{0, 6, 14}));
    EXPECT_EQ(RecordText(copy, 2), "abcd");
    EXPECT_EQ(RecordText(copy, 3), "");
}

TEST(StoreRecordList, WriteToFileReportsARefusedWrite) {
    CRecordList list(LongPrefixed, 0);
    list.AddRecord("abc", 3);
    CMemoryStream target;
    // With offsets, "abc" needs 19 bytes: a table-length word, one entry, a block-length word and
    // the 7-byte record. The failing stream refuses the write, and 0 is returned.
    FailingStream full(target, 10);
    EXPECT_EQ(list.WriteToFile(full, 1), 0);
}

// --- damaged streams ---------------------------------------------------------

TEST(StoreRecordList, ATableCutShortIsNotTrusted) {
    Bytes stream = BigEndianListStream({0, 350, 700}, {});
    // The length word announces 12 table bytes, but only 6 arrive. The read returns 0 and keeps no
    // entry at all.
    stream.resize(4 + 6); // the length word and one and a half entries
    CMemoryStream source(stream);
    CRecordList list(Fixed, 350);
    EXPECT_EQ(list.ReadFromFile(source, 1, 1), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(StoreRecordList, ARecordBlockCutShortKeepsTheRecordsThatArrived) {
    Bytes stream = BigEndianListStream({0, 350}, PatternBytes(700));
    // Drops the last 100 record bytes. Both entries are kept, and record 2 yields only its 250
    // bytes that arrived.
    stream.resize(stream.size() - 100);
    CMemoryStream source(stream);
    CRecordList list(Fixed, 350);
    EXPECT_EQ(list.ReadFromFile(source, 1, 1), 0);
    ASSERT_EQ(list.GetCount(), 2);
    Bytes buffer(350, 0);
    EXPECT_EQ(list.ReadRecord(1, buffer.data(), 350), 350);
    EXPECT_EQ(list.ReadRecord(2, buffer.data(), 350), 250);
}

TEST(StoreRecordList, ATableLengthThatIsNoMultipleOfFourLeavesNoPartEntry) {
    // The table length 6 holds one whole entry and 2 extra bytes. Those bytes are skipped, so the
    // record-block length word is still read at the right place and the read returns 1.
    Bytes stream = BigEndianWord(6);
    Add(stream, {0, 0, 0, 0, 0, 1});
    Add(stream, BigEndianWord(0));
    CMemoryStream source(stream);
    CRecordList list(Fixed, 350);
    EXPECT_EQ(list.ReadFromFile(source, 1, 1), 1);
    EXPECT_EQ(list.GetSize(), 4);
    // The new entry follows directly after the single kept one, so no half entry was stored.
    list.AppendEntry(350);
    EXPECT_EQ(Entries(list), (std::vector<std::int32_t>{0, 350}));
}

// --- changing records ----------------------------------------------------------

struct ChangeCase {
    const char* name;
    std::vector<std::int32_t> entries; // the table before
    // The edit applied to the list before checking.
    void (*change)(CRecordList&);
    std::vector<std::int32_t> entriesAfter;
    std::vector<std::string> textsAfter;
};

class RecordChange : public testing::TestWithParam<ChangeCase> {};

// Three little-endian LongPrefixed records "aaa", "bbbbb" and "cc", stored at
// 0, 7 and 16, are put in the table in the case's order and changed.
TEST_P(RecordChange, ShiftsOnlyTheRecordsStoredBehind) {
    CRecordList list(LongPrefixed, 0);
    list.AddRecord("aaa", 3);
    list.AddRecord("bbbbb", 5);
    list.AddRecord("cc", 2);
    ASSERT_EQ(Entries(list), (std::vector<std::int32_t>{0, 7, 16}));
    // Only the table is reordered; the record bytes stay at 0, 7 and 16.
    SetEntries(list, GetParam().entries);
    GetParam().change(list);
    EXPECT_EQ(Entries(list), GetParam().entriesAfter);
    std::vector<std::string> texts;
    for (std::int32_t index = 1; index <= list.GetCount(); ++index)
        texts.push_back(RecordText(list, index));
    EXPECT_EQ(texts, GetParam().textsAfter);
}

// DeleteRecord returns the count left, or the unchanged count for an invalid index. Deleting the
// 7-byte record at 0 from {7, 16, 0} moves the entries behind it down by 7, giving {0, 9}.
// Replacing "aaa" by six bytes adds 3 to offsets 7 and 16. Replacing "bbbbb" by "B" shrinks 9
// bytes to 5, so 16 becomes 12 and 0 stays. RemoveEntry drops the entry but leaves the bytes.
INSTANTIATE_TEST_SUITE_P(
    Store, RecordChange,
    testing::Values(ChangeCase{"DeleteTheMiddleRecord",
                               {0, 7, 16},
                               [](CRecordList& l) { EXPECT_EQ(l.DeleteRecord(2), 2); },
                               {0, 7},
                               {"aaa", "cc"}},
                    ChangeCase{"DeleteARecordStoredLast",
                               {16, 0, 7},
                               [](CRecordList& l) { l.DeleteRecord(1); },
                               {0, 7},
                               {"aaa", "bbbbb"}},
                    ChangeCase{"DeleteTheRecordStoredFirst",
                               {7, 16, 0},
                               [](CRecordList& l) { l.DeleteRecord(3); },
                               {0, 9},
                               {"bbbbb", "cc"}},
                    ChangeCase{"DeleteAnInvalidIndex",
                               {0, 7, 16},
                               [](CRecordList& l) { EXPECT_EQ(l.DeleteRecord(4), 3); },
                               {0, 7, 16},
                               {"aaa", "bbbbb", "cc"}},
                    ChangeCase{"DeleteThroughABrokenOffsetChangesNoOtherEntry",
                               {0, 7, 2},
                               [](CRecordList& l) { l.DeleteRecord(3); },
                               {0, 7},
                               {"aaa", "bbbbb"}},
                    ChangeCase{"ReplaceByALongerRecord",
                               {0, 7, 16},
                               [](CRecordList& l) { l.ReplaceRecord(1, "AAAAAA", 6); },
                               {0, 10, 19},
                               {"AAAAAA", "bbbbb", "cc"}},
                    ChangeCase{"ReplaceByAShorterRecord",
                               {16, 7, 0},
                               [](CRecordList& l) { l.ReplaceRecord(2, "B", 1); },
                               {12, 7, 0},
                               {"cc", "B", "aaa"}},
                    ChangeCase{"ReplaceAnInvalidIndex",
                               {0, 7, 16},
                               [](CRecordList& l) { l.ReplaceRecord(0, "x", 1); },
                               {0, 7, 16},
                               {"aaa", "bbbbb", "cc"}},
                    ChangeCase{"RemoveEntryKeepsTheBytes",
                               {0, 7, 16},
                               [](CRecordList& l) { l.RemoveEntry(1); },
                               {7, 16},
                               {"bbbbb", "cc"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixed records are cut to the record size, or filled with zeros up to it. Replacing keeps the
// record's offset.
TEST(StoreRecordList, FixedRecordsAreCutOrFilledToTheRecordSize) {
    CRecordList list(Fixed, 4);
    list.AddRecord("abcdef", 6);
    list.AddRecord("xy", 2);
    EXPECT_EQ(Entries(list), (std::vector<std::int32_t>{0, 4}));
    EXPECT_EQ(RecordText(list, 1), "abcd");
    EXPECT_EQ(RecordText(list, 2), std::string("xy\0\0", 4));
    list.ReplaceRecord(1, "Q", 1);
    EXPECT_EQ(RecordText(list, 1), std::string("Q\0\0\0", 4));
    EXPECT_EQ(Entries(list), (std::vector<std::int32_t>{0, 4}));
}

// A one-byte count cannot hold 300, so the record is refused and nothing is stored. For "\0abc",
// the first byte becomes the size, 4.
TEST(StoreRecordList, ARecordTooLongForItsLengthFieldIsRefused) {
    CRecordList list(ByteCounted, 0);
    const std::string text(300, 'x');
    list.AddRecord(text.data(), 300);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Records().GetSize(), 0);
    list.AddRecord("\0abc", 4);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.Records().GetByte(0), 4); // the count field tells the record's size
}

// --- the offset table ------------------------------------------------------------

struct MoveEntryCase {
    const char* name;
    std::int32_t from;
    std::int32_t to;
    const char* expected;
};

class MoveEntry : public testing::TestWithParam<MoveEntryCase> {};

TEST_P(MoveEntry, ShiftsTheEntriesBetween) {
    COffsetTable table;
    // Letters serve as entries so the resulting order reads as a string.
    SetEntries(table, {'a', 'b', 'c', 'd', 'e'});
    table.MoveEntry(GetParam().from, GetParam().to);
    std::string result;
    for (const std::int32_t entry : Entries(table))
        result += static_cast<char>(entry);
    EXPECT_EQ(result, GetParam().expected);
}

// MoveEntry(from, to) takes the entry out and inserts it at the new index. Upward 5 to 2 puts 'e'
// after 'a', giving "aebcd". An index of 0, or one past the count, changes nothing.
INSTANTIATE_TEST_SUITE_P(Store, MoveEntry,
                         testing::Values(MoveEntryCase{"Upward", 5, 2, "aebcd"},
                                         MoveEntryCase{"Downward", 2, 5, "acdeb"},
                                         MoveEntryCase{"ToTheFront", 4, 1, "dabce"},
                                         MoveEntryCase{"InPlace", 3, 3, "abcde"},
                                         MoveEntryCase{"FromIndexZero", 0, 2, "abcde"},
                                         MoveEntryCase{"ToPastTheCount", 2, 6, "abcde"}),
                         [](const auto& info) { return std::string(info.param.name); });

// GetEntry gives 0 for an index outside 1..count. EntryPosition gives the entry's byte position,
// (index - 1) * 4, so 8 for index 3, and -1 for an invalid index. SetEntry takes (value, index).
// FindEntry returns the first index holding the value, or 0 when none does.
TEST(StoreOffsetTable, InvalidIndicesReadZeroAndChangeNothing) {
    COffsetTable table;
    SetEntries(table, {10, 20, 10});
    EXPECT_EQ(table.GetEntry(0), 0);
    EXPECT_EQ(table.GetEntry(4), 0);
    EXPECT_EQ(table.EntryPosition(4), -1);
    EXPECT_EQ(table.EntryPosition(3), 8);
    table.SetEntry(99, 4);
    table.RemoveEntry(0);
    EXPECT_EQ(Entries(table), (std::vector<std::int32_t>{10, 20, 10}));
    EXPECT_EQ(table.FindEntry(10), 1);
    EXPECT_EQ(table.FindEntry(30), 0);
}

// Orders entries by their tens, so that entries with equal tens are equal
// and their units show whether the sort kept their order.
class TensTable : public COffsetTable {
public:
    int Compare(std::int32_t i, std::int32_t j) const override {
        // Negative, zero or positive as entry i's tens are below, equal to or above entry j's.
        return GetEntry(i) / 10 - GetEntry(j) / 10;
    }
};

struct SortCase {
    const char* name;
    std::vector<std::int32_t> entries;
    std::vector<std::int32_t> sorted;
};

class StableSort : public testing::TestWithParam<SortCase> {};

TEST_P(StableSort, KeepsEqualEntriesInTheirOrder) {
    TensTable table;
    SetEntries(table, GetParam().entries);
    // An untracked sort returns 0; with fewer than two entries it returns the count.
    EXPECT_EQ(table.Sort(0, 0, 0), table.GetCount() < 2 ? table.GetCount() : 0);
    EXPECT_EQ(Entries(table), GetParam().sorted);
}

// In TheExample, 30 and 31 compare equal and keep their order. AllEqual shows that equal entries
// are never reversed.
INSTANTIATE_TEST_SUITE_P(
    Store, StableSort,
    testing::Values(SortCase{"TheExample", {50, 30, 31, 10}, {10, 30, 31, 50}},
                    SortCase{"AlreadySorted", {10, 20, 30}, {10, 20, 30}},
                    SortCase{"Reversed", {60, 50, 40, 30, 20, 10}, {10, 20, 30, 40, 50, 60}},
                    SortCase{"AllEqual", {13, 12, 11, 10}, {13, 12, 11, 10}},
                    SortCase{"OneEntry", {40}, {40}}, SortCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreOffsetTable, SortAgreesWithAStableSortForEverySmallTable) {
    std::uint32_t seed = 12345;
    for (int size = 2; size <= 70; ++size) {
        for (int round = 0; round < 20; ++round) {
            std::vector<std::int32_t> entries;
            for (int i = 0; i < size; ++i) {
                seed = seed * 1103515245u + 12345u;
                // The tens are random from 0 to 7, and the units hold the position modulo 10, so
                // any reordering of equal entries shows up.
                entries.push_back(static_cast<std::int32_t>((seed >> 16) % 8) * 10 + i % 10);
            }
            TensTable table;
            SetEntries(table, entries);
            table.Sort(0, 0, 0);
            // std::stable_sort by tens is the reference order.
            std::stable_sort(entries.begin(), entries.end(),
                             [](std::int32_t a, std::int32_t b) { return a / 10 < b / 10; });
            ASSERT_EQ(Entries(table), entries) << "size " << size << ", round " << round;
        }
    }
}

TEST(StoreOffsetTable, TheBaseOrderChangesNothing) {
    COffsetTable table;
    SetEntries(table, {5, 3, 3, 1});
    // Without a Compare override, sorting leaves the order as it was.
    table.Sort(0, 0, 0);
    EXPECT_EQ(Entries(table), (std::vector<std::int32_t>{5, 3, 3, 1}));
}

struct AddSortedCase {
    const char* name;
    std::vector<std::int32_t> entries;
    std::int32_t value;
    std::int32_t landed;
};

class AddSorted : public testing::TestWithParam<AddSortedCase> {};

TEST_P(AddSorted, ReturnsWhereTheValueLanded) {
    TensTable table;
    SetEntries(table, GetParam().entries);
    // AddSorted returns the index where the value now sits. The value goes after entries that
    // compare equal, so 22 lands after 20 and 21, at index 4.
    const std::int32_t landed = table.AddSorted(0, GetParam().value);
    EXPECT_EQ(landed, GetParam().landed);
    EXPECT_EQ(table.GetEntry(landed), GetParam().value);
    std::vector<std::int32_t> expected = GetParam().entries;
    expected.insert(expected.begin() + (landed - 1), GetParam().value);
    EXPECT_EQ(Entries(table), expected);
}

INSTANTIATE_TEST_SUITE_P(Store, AddSorted,
                         testing::Values(AddSortedCase{"Front", {20, 30, 40}, 10, 1},
                                         AddSortedCase{"Middle", {10, 30, 50, 70}, 40, 3},
                                         AddSortedCase{"AfterItsEquals", {10, 20, 21, 30}, 22, 4},
                                         AddSortedCase{"End", {10, 20}, 90, 3},
                                         AddSortedCase{"IntoAnEmptyTable", {}, 50, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreOffsetTable, TrackedSortReplacesOnlyTheChangedEntry) {
    TensTable table;
    SetEntries(table, {10, 20, 30, 40, 50});
    table.SetEntry(45, 1); // the first entry changed its value
    // The second argument names the changed entry and the third its value. 45 moves from index 1
    // to 4, and Sort returns 4. In the next call, 30 already sits at index 2, and Sort returns 2.
    EXPECT_EQ(table.Sort(0, 1, 45), 4);
    EXPECT_EQ(Entries(table), (std::vector<std::int32_t>{20, 30, 40, 45, 50}));
    EXPECT_EQ(table.Sort(0, 1, 30), 2); // in place already
}

} // namespace
