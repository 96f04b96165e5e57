/*
 * Keeps records of one kind back to back in a CBlockBuffer, and the inherited offset table gives
 * each record's byte offset by a 1-based index. The kind decides whether a length field exists,
 * how wide it is, and whether it precedes the data or is part of it. ReadFromFile loads the table
 * or rebuilds it by walking the records, and it sets the byte order that later reads and encodes
 * use. Replacing and deleting move the later entries by the block's actual size change.
 */
#include "store/record_list.h"

#include "app/byte_order.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();

// Width of the length field at the start of a record of the kind (0: none).
int LengthFieldWidth(std::int16_t kind) {
    switch (kind) {
    case LongPrefixed:
    case LongCounted:
        return 4;
    case ShortPrefixed:
    case ShortCounted:
        return 2;
    case ByteCounted:
        return 1;
    default:
        return 0;
    }
}

// Bytes in front of the data: the prefixed kinds keep their length apart.
int PrefixWidth(std::int16_t kind) {
    return kind == LongPrefixed ? 4 : kind == ShortPrefixed ? 2 : 0;
}

// Blocks handed to the buffer: the whole blocks in one record, clamped to 1 ... int16 maximum, so
// a record size of 0 or one smaller than a block gives 1.
std::int16_t RecordBlocks(std::int32_t recordSize) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(
        recordSize / CBlockBuffer::kBlockSize, 1, std::numeric_limits<std::int16_t>::max()));
}

} // namespace

CRecordList::CRecordList(std::int16_t kind, std::int32_t recordSize)
    : m_pRecords(std::make_unique<CBlockBuffer>(RecordBlocks(recordSize))), m_nKind(kind),
      m_nRecordSize(recordSize) {}

CRecordList::~CRecordList() = default;

void CRecordList::Clear() {
    COffsetTable::Clear();
    m_pRecords->SetSize(0);
}

// The 4- and 2-byte fields are signed, so a 2-byte field holding 0xFFFE yields -2, while a 1-byte
// field gives 0 to 255. An offset outside int32 or a short read gives 0.
std::int64_t CRecordList::LengthField(std::int64_t offset, int width) const {
    std::uint8_t bytes[4] = {};
    if (offset < 0 || offset > kLargest ||
        m_pRecords->ReadBytes(static_cast<std::int32_t>(offset), bytes, width) != width)
        return 0;
    switch (width) {
    case 4:
        return static_cast<std::int32_t>(m_bBigEndian ? ReadBE32(bytes) : ReadLE32(bytes));
    case 2:
        return static_cast<std::int16_t>(m_bBigEndian ? ReadBE16(bytes) : ReadLE16(bytes));
    default:
        return bytes[0];
    }
}

// A prefixed field counts its own prefix, and a counted field lies inside the data, so for every
// kind with a field the field is the whole stored size.
std::int32_t CRecordList::SizeAt(std::int32_t offset) const {
    if (m_nKind == Fixed)
        return m_nRecordSize;
    const int width = LengthFieldWidth(m_nKind);
    return width == 0 ? 0 : static_cast<std::int32_t>(LengthField(offset, width));
}

std::int64_t CRecordList::DataOffset(std::int32_t index) const {
    return std::int64_t{GetEntry(index)} + PrefixWidth(m_nKind);
}

std::int64_t CRecordList::DataLength(std::int32_t index) const {
    if (m_nKind == Fixed)
        return m_nRecordSize;
    const int width = LengthFieldWidth(m_nKind);
    if (width == 0)
        return 0;
    // A ShortPrefixed field of 10 means 8 data bytes starting 2 past the entry. The counted kinds
    // subtract nothing, because their field is part of the data.
    return LengthField(GetEntry(index), width) - PrefixWidth(m_nKind);
}

std::int32_t CRecordList::ReadRecord(std::int32_t index, void* buffer, std::int32_t maximum) const {
    const std::int64_t start = DataOffset(index);
    std::int64_t count = DataLength(index);
    // A maximum of 0 means no cap; a negative one makes count negative, so nothing is read.
    if (maximum != 0 && maximum < count)
        count = maximum;
    if (count <= 0 || start < 0 || start > kLargest)
        return 0;
    return m_pRecords->ReadBytes(static_cast<std::int32_t>(start), buffer,
                                 static_cast<std::int32_t>(std::min(count, kLargest)));
}

int CRecordList::ReadFromFile(CStream& stream, int withOffsets, int bigEndian) {
    Clear();
    m_bBigEndian = bigEndian;
    if (withOffsets) {
        // A table that did not arrive whole is not trusted at all.
        if (!ReadFromStream(stream, bigEndian)) {
            COffsetTable::Clear();
            return 0;
        }
        SetCount(GetCount()); // a length word that is no multiple of 4 leaves no part-entry
        if (bigEndian) {
            for (std::int32_t index = 1; index <= GetCount(); ++index)
                SetEntry(static_cast<std::int32_t>(
                             SwapLong(static_cast<std::uint32_t>(GetEntry(index)))),
                         index);
        }
    }
    // Records that arrived stay even when the block ends early.
    if (!m_pRecords->ReadFromStream(stream, bigEndian))
        return 0;
    // Table entries are taken as read and are not checked against the block; without a table they
    // come from walking the records.
    return withOffsets ? 1 : WalkRecords();
}

// Records without a table lie back to back, each at an even offset.
int CRecordList::WalkRecords() {
    // Sizes round up to even: a ByteCounted record of size 5 at offset 0 puts the next record at
    // 6. A size of 0 or less, as from a length field past the block's end, ends the walk with 0
    // instead of looping.
    std::int64_t offset = 0;
    while (offset < m_pRecords->GetSize()) {
        if (!AppendEntry(static_cast<std::int32_t>(offset)))
            return 0;
        std::int64_t size = SizeAt(static_cast<std::int32_t>(offset));
        if (size % 2 != 0)
            ++size;
        if (size <= 0)
            return 0;
        offset += size;
    }
    return 1;
}

// Each part counts its size plus a 4-byte length word, so a table of size 12 and a 100-byte block
// report 12 + 4 + 100 + 4 = 120.
std::int64_t CRecordList::WriteToFile(CStream& stream, int withOffsets) const {
    std::int64_t written = 0;
    if (withOffsets) {
        if (!WriteToStream(stream))
            return 0;
        written += std::int64_t{GetSize()} + 4;
    }
    if (!m_pRecords->WriteToStream(stream))
        return 0;
    return written + m_pRecords->GetSize() + 4;
}

void CRecordList::ShiftEntriesAbove(std::int32_t offset, std::int64_t delta) {
    if (delta == 0)
        return;
    for (std::int32_t index = 1; index <= GetCount(); ++index) {
        const std::int32_t entry = GetEntry(index);
        if (entry > offset)
            SetEntry(static_cast<std::int32_t>(entry + delta), index);
    }
}

std::int32_t CRecordList::DeleteRecord(std::int32_t index) {
    if (!IsValidIndex(index))
        return GetCount();
    const std::int32_t offset = GetEntry(index);
    const std::int32_t stored = StoredSize(index);
    const std::int32_t sizeBefore = m_pRecords->GetSize();
    m_pRecords->DeleteBytes(offset, stored);
    RemoveEntry(index);
    // Only bytes that really went away move the records behind them.
    ShiftEntriesAbove(offset, std::int64_t{m_pRecords->GetSize()} - sizeBefore);
    return GetCount();
}

// The stored bytes of a record holding `data`: the prefixed kinds put the
// whole record's length in front, a fixed record is cut or zero-filled to
// the record size, and a counted record gets its length field set to its
// size. False when the data cannot form a record of the kind.
bool CRecordList::EncodeRecord(const void* data, std::int32_t length,
                               std::vector<std::uint8_t>& stored) const {
    if (length < 0)
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (m_nKind == Fixed) {
        if (m_nRecordSize < 0)
            return false;
        // With record size 8, 3 data bytes are followed by 5 zeros, and 12 data bytes are cut to
        // their first 8.
        stored.assign(static_cast<std::size_t>(m_nRecordSize), 0);
        const std::int32_t copied = std::min(length, m_nRecordSize);
        if (copied > 0)
            std::memcpy(stored.data(), bytes, static_cast<std::size_t>(copied));
        return true;
    }
    const int width = LengthFieldWidth(m_nKind);
    const int prefix = PrefixWidth(m_nKind);
    // ShortPrefixed with 5 data bytes gives size 7, with the data at 2 and 7 in the first 2 bytes.
    // ShortCounted gives size 5, with the data at 0 and its first 2 bytes then overwritten by 5.
    const std::int64_t size = std::int64_t{length} + prefix;
    const std::int64_t largest = width == 4 ? kLargest : width == 2 ? 0x7FFF : 0xFF;
    // A counted record must hold at least its own field, and the size must fit the field: 32767
    // for 2 bytes and 255 for 1.
    if (width == 0 || size < width || size > largest)
        return false;
    stored.resize(static_cast<std::size_t>(size));
    if (length > 0)
        std::memcpy(stored.data() + prefix, bytes, static_cast<std::size_t>(length));
    const auto field = static_cast<std::uint32_t>(size);
    if (width == 4)
        m_bBigEndian ? WriteBE32(stored.data(), field) : WriteLE32(stored.data(), field);
    else if (width == 2)
        m_bBigEndian ? WriteBE16(stored.data(), static_cast<std::uint16_t>(field))
                     : WriteLE16(stored.data(), static_cast<std::uint16_t>(field));
    else
        stored[0] = static_cast<std::uint8_t>(field);
    return true;
}

// The record goes at the block's end; if its entry cannot be added, the block is cut back so no
// bytes remain without an entry.
void CRecordList::AddRecord(const void* data, std::int32_t length) {
    std::vector<std::uint8_t> stored;
    if (!EncodeRecord(data, length, stored))
        return;
    const std::int32_t offset = m_pRecords->GetSize();
    if (!m_pRecords->Append(stored.data(), static_cast<std::int32_t>(stored.size())))
        return;
    if (!AppendEntry(offset))
        m_pRecords->SetSize(offset);
}

void CRecordList::ReplaceRecord(std::int32_t index, const void* data, std::int32_t length) {
    if (!IsValidIndex(index))
        return;
    const std::int32_t offset = GetEntry(index);
    const std::int32_t oldSize = StoredSize(index);
    std::vector<std::uint8_t> stored;
    // The old record must lie inside the block; replacing a 10-byte record by 14 bytes then moves
    // every later entry by 4.
    if (offset < 0 || oldSize < 0 || std::int64_t{offset} + oldSize > m_pRecords->GetSize() ||
        !EncodeRecord(data, length, stored))
        return;
    const std::int32_t sizeBefore = m_pRecords->GetSize();
    m_pRecords->ReplaceBytes(offset, oldSize, stored.data(),
                             static_cast<std::int32_t>(stored.size()));
    ShiftEntriesAbove(offset, std::int64_t{m_pRecords->GetSize()} - sizeBefore);
}
