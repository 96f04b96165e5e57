#pragma once
// Records of one layout kept in an owned block buffer; the inherited offset
// table numbers them: entry k is the byte offset of record k. The list reads
// and writes both buffers from and to a stream.

#include "store/offset_table.h"

#include <cstdint>
#include <memory>
#include <vector>

enum RecordKind : std::int16_t {
    LongPrefixed = 0,  // 32-bit length of the whole record, then the data
    ShortPrefixed = 1, // 16-bit length of the whole record, then the data
    Fixed = 2,         // every record has the list's record size
    LongCounted = 3,   // 32-bit length that is part of the data
    ShortCounted = 4,  // 16-bit length that is part of the data
    ByteCounted = 5,   // 8-bit length that is part of the data
};

class CRecordList : public COffsetTable {
public:
    CRecordList(std::int16_t kind, std::int32_t recordSize);
    ~CRecordList() override;

    std::int16_t Kind() const { return m_nKind; }
    std::int32_t RecordSize() const { return m_nRecordSize; }
    int IsBigEndian() const { return m_bBigEndian; }
    const CBlockBuffer& Records() const { return *m_pRecords; }

    void Clear() override;

    // Replaces the whole content from the stream: the offset table (when
    // `withOffsets`) and the record block, length words and entries most
    // significant byte first when `bigEndian`. Without offsets the entries
    // are found by walking the records. 0 when the stream does not hold what
    // it announces or the walk meets a record of size 0.
    virtual int ReadFromFile(CStream& stream, int withOffsets, int bigEndian);
    // Removes the record's bytes and its entry; the new count.
    virtual std::int32_t DeleteRecord(std::int32_t index);
    // Appends a record in the list's layout (see EncodeRecord); nothing is
    // added when the record does not fit the kind or memory runs out.
    virtual void AddRecord(const void* data, std::int32_t length);
    // Copies the record's data out, at most `maximum` bytes unless it is 0;
    // the number copied. An index outside 1 ... count reads the record at
    // offset 0.
    virtual std::int32_t ReadRecord(std::int32_t index, void* buffer, std::int32_t maximum) const;
    // Replaces the record by new data in the list's layout; the records
    // stored behind it keep their entries.
    virtual void ReplaceRecord(std::int32_t index, const void* data, std::int32_t length);
    // Writes the table (when `withOffsets`) and the record block, little-
    // endian; the bytes written, 0 when the stream refused them.
    virtual std::int64_t WriteToFile(CStream& stream, int withOffsets) const;

    // Stored size of the record at byte offset `offset`, by the list's kind;
    // a length field is read in the list's byte order and counts as 0 when
    // it lies outside the record block.
    std::int32_t SizeAt(std::int32_t offset) const;
    std::int32_t StoredSize(std::int32_t index) const { return SizeAt(GetEntry(index)); }
    std::int64_t DataOffset(std::int32_t index) const;
    std::int64_t DataLength(std::int32_t index) const;

private:
    std::int64_t LengthField(std::int64_t offset, int width) const;
    bool EncodeRecord(const void* data, std::int32_t length,
                      std::vector<std::uint8_t>& stored) const;
    void ShiftEntriesAbove(std::int32_t offset, std::int64_t delta);
    int WalkRecords();

    int m_bBigEndian = 0;
    std::unique_ptr<CBlockBuffer> m_pRecords;
    std::int16_t m_nKind;
    std::int32_t m_nRecordSize;
};
