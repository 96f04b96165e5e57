/*
 * Keeps a byte buffer whose size is tracked apart from its capacity. SetSize asks WantedCapacity
 * whether the block rule calls for new memory, and Reallocate then swaps in a zero-filled copy.
 * Append, DeleteBytes and ReplaceBytes are built from SetSize, MoveBytes and WriteBytes; they grow
 * before shifting bytes and shrink only after. ReadFromStream and ReadData fill the buffer from a
 * CStream without trusting its length word, and WriteToStream stores the content back with its
 * length first.
 */
#include "store/block_buffer.h"

#include "app/byte_order.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Sizes and capacities must fit an int32, so sums are taken in 64 bits and checked against this
// limit before any of them is stored.
constexpr std::int64_t kLargestSize = std::numeric_limits<std::int32_t>::max();

// Without knowing how much a stream holds, a block announced by a length
// word is read this many bytes at a time, so that memory follows the bytes
// that actually arrive.
constexpr std::int64_t kUnknownStreamStep = 1 << 20;

// The sum is taken in 64 bits, so it cannot overflow for the int32 values callers pass. A range
// that ends exactly at the size is in range, including an empty range there.
bool InRange(std::int64_t position, std::int64_t count, std::int64_t size) {
    return position >= 0 && count >= 0 && position + count <= size;
}

} // namespace

// A block count of 0 or less is raised to 1; 3 blocks give m_nGrowBy 3 * 2048 = 6144.
CBlockBuffer::CBlockBuffer(std::int16_t blocks)
    : m_nGrowBy(std::max<std::int32_t>(blocks, 1) * kBlockSize) {}

CBlockBuffer::~CBlockBuffer() = default;

std::int64_t CBlockBuffer::WantedCapacity(std::int64_t size) const {
    // Rounds size + m_nGrowBy - 1 down to a whole block. With one block, size 0 gives 0, size 1
    // gives 2048 and size 2049 gives 4096. With two blocks (4096), size 1 already gives 4096 and
    // size 0 gives 2048, so larger steps leave spare room.
    return (size + m_nGrowBy - 1) / kBlockSize * kBlockSize;
}

bool CBlockBuffer::Reallocate(std::int32_t capacity, std::int32_t size) {
    // The new memory is zero-filled, so bytes past the kept ones read as 0. On failure the old
    // memory and size stay untouched.
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[capacity]());
    if (!block)
        return false;
    // Only the bytes both sizes share are copied, so shrinking drops the tail.
    const std::int32_t kept = std::min(m_nSize, size);
    if (kept > 0)
        std::memcpy(block.get(), m_pData.get(), static_cast<std::size_t>(kept));
    m_pData = std::move(block);
    m_nSize = size;
    m_nCapacity = capacity;
    return true;
}

int CBlockBuffer::SetSize(std::int32_t size) {
    size = std::max<std::int32_t>(size, 0);
    const std::int64_t wanted = WantedCapacity(size);
    // With the same capacity only the size changes and no memory moves, so bytes cut off by
    // shrinking come back if the size grows again within that capacity.
    if (wanted == m_nCapacity) {
        m_nSize = size;
        return 1;
    }
    // Reached only for sizes near the int32 limit, where rounding up passes 2^31 - 1.
    if (wanted > kLargestSize)
        return 0;
    // Releases the memory rather than allocating an empty block.
    if (wanted == 0) {
        m_pData.reset();
        m_nSize = 0;
        m_nCapacity = 0;
        return 1;
    }
    return Reallocate(static_cast<std::int32_t>(wanted), size) ? 1 : 0;
}

void CBlockBuffer::MoveBytes(std::int32_t source, std::int32_t destination, std::int32_t count) {
    // A negative position, or a move onto itself, does nothing.
    if (source == destination || source < 0 || destination < 0)
        return;
    // The count is cut so that neither range reaches past the size: moving 10 bytes from 6 to 2 in
    // a 12-byte buffer moves 6. A negative count moves nothing.
    std::int64_t moved = count;
    if (source + moved > m_nSize)
        moved = std::int64_t{m_nSize} - source;
    if (destination + moved > m_nSize)
        moved = std::int64_t{m_nSize} - destination;
    if (moved <= 0)
        return;
    std::memmove(m_pData.get() + destination, m_pData.get() + source,
                 static_cast<std::size_t>(moved));
}

int CBlockBuffer::Append(const void* source, std::int32_t count) {
    const std::int32_t oldSize = m_nSize;
    // The new size is checked in 64 bits first; a count of 0 still returns 1.
    if (count < 0 || oldSize + std::int64_t{count} > kLargestSize)
        return 0;
    if (!SetSize(oldSize + count))
        return 0;
    // WriteBytes sees the grown size, so the range from oldSize to oldSize + count is in range.
    WriteBytes(oldSize, source, count);
    return 1;
}

void CBlockBuffer::DeleteBytes(std::int32_t position, std::int32_t count) {
    if (!InRange(position, count, m_nSize))
        return;
    // Closes the gap before shrinking, so the tail is saved before SetSize cuts it. Position 2 and
    // count 3 in 10 bytes moves 5 bytes from 5 to 2 and leaves 7.
    MoveBytes(position + count, position, m_nSize - position - count);
    SetSize(m_nSize - count);
}

void CBlockBuffer::ReplaceBytes(std::int32_t position, std::int32_t oldCount, const void* source,
                                std::int32_t newCount) {
    const std::int32_t startSize = m_nSize;
    if (!InRange(position, oldCount, startSize) || newCount < 0)
        return;
    const std::int64_t endSize = std::int64_t{startSize} + newCount - oldCount;
    if (endSize > kLargestSize)
        return;
    // A buffer that cannot grow is left as it was rather than half-replaced.
    if (newCount > oldCount && !SetSize(static_cast<std::int32_t>(endSize)))
        return;
    // Growing before the shift gives the tail room, and shrinking only afterwards keeps the tail
    // from being cut first. Size 10, replacing 2 bytes at 3 by 5: grow to 13, move 5 tail bytes
    // from 5 to 8, write 5 at 3. Replacing 5 bytes by 2: move 2 bytes from 8 to 5, write 2 at 3,
    // then cut to 7.
    MoveBytes(position + oldCount, position + newCount, startSize - position - oldCount);
    WriteBytes(position, source, newCount);
    if (newCount < oldCount)
        SetSize(static_cast<std::int32_t>(endSize));
}

std::int32_t CBlockBuffer::ReadBytes(std::int32_t position, void* destination,
                                     std::int32_t count) const {
    if (count <= 0 || position < 0 || position >= m_nSize)
        return 0;
    // Copies only what lies before the size, so the number returned can be below count.
    const std::int32_t copied = std::min(count, m_nSize - position);
    std::memcpy(destination, m_pData.get() + position, static_cast<std::size_t>(copied));
    return copied;
}

void CBlockBuffer::WriteBytes(std::int32_t position, const void* source, std::int32_t count) {
    // A count of 0 stops here, so an empty buffer, which holds no memory, never reaches memcpy.
    if (count == 0 || !InRange(position, count, m_nSize))
        return;
    std::memcpy(m_pData.get() + position, source, static_cast<std::size_t>(count));
}

std::uint8_t CBlockBuffer::GetByte(std::int32_t position) const {
    if (position < 0 || position >= m_nSize)
        return 0;
    return m_pData[static_cast<std::size_t>(position)];
}

int CBlockBuffer::ReadFromStream(CStream& stream, int bigEndian) {
    std::uint8_t word[4];
    // Bytes 00 00 01 00 give 256 big-endian and 65536 little-endian. A short read yields
    // 0x80000000, which fails the check below like any length past 2^31 - 1.
    const std::uint32_t length =
        stream.Read(word, sizeof(word)) == sizeof(word)
            ? (bigEndian ? ReadBE32(word) : ReadLE32(word))
            : std::uint32_t{0x80000000u}; // an incomplete word is no length either
    if (length > static_cast<std::uint32_t>(kLargestSize)) {
        // SetSize(0) empties the buffer, so no earlier content stays behind.
        SetSize(0);
        return 0;
    }
    return ReadData(stream, static_cast<std::int32_t>(length));
}

int CBlockBuffer::ReadData(CStream& stream, std::int32_t count) {
    count = std::max<std::int32_t>(count, 0);
    const std::uint64_t remaining = stream.Remaining();
    const bool remainingKnown = remaining != CStream::kUnknownRemaining;
    // A length word is not trusted: memory is taken only for bytes the
    // stream can still deliver.
    const std::int64_t expected =
        remainingKnown ? static_cast<std::int64_t>(std::min<std::uint64_t>(count, remaining))
                       : count;
    // A known remaining count makes one step of everything expected, so a single allocation
    // suffices; a count of 0 still gives step 1. Otherwise memory grows 1 MiB per step.
    const std::int64_t step =
        remainingKnown ? std::max<std::int64_t>(expected, 1) : kUnknownStreamStep;

    // With the remaining count unknown and a count of 3,000,000, the size is 1,048,576 here, then
    // 2,097,152 and 3,000,000 in the loop. A stream that ends at 1,500,000 bytes breaks out during
    // the second read.
    if (!SetSize(static_cast<std::int32_t>(std::min(expected, step))))
        return 0;
    std::int64_t filled = 0;
    while (filled < expected) {
        const std::int64_t target = std::min(expected, filled + step);
        if (target > m_nSize && !SetSize(static_cast<std::int32_t>(target))) {
            // The bytes already read are kept, and the size is cut to them.
            SetSize(static_cast<std::int32_t>(filled));
            return 0;
        }
        const std::size_t wanted = static_cast<std::size_t>(target - filled);
        const std::size_t got = stream.Read(m_pData.get() + filled, wanted);
        filled += static_cast<std::int64_t>(got);
        if (got < wanted)
            break;
    }
    // Trims the unfilled end after a short read, so the size counts only bytes that arrived.
    if (filled < m_nSize)
        SetSize(static_cast<std::int32_t>(filled));
    // Success compares filled with the requested count, not with expected: with 100 bytes left and
    // a count of 3,000,000, the buffer keeps the 100 bytes and the call returns 0.
    return filled == count ? 1 : 0;
}

int CBlockBuffer::WriteToStream(CStream& stream) const {
    std::uint8_t word[4];
    // The length word is always little-endian, whatever order ReadFromStream was given, so
    // ReadFromStream(stream, 0) reads it back.
    WriteLE32(word, static_cast<std::uint32_t>(m_nSize));
    if (!stream.Write(word, sizeof(word)))
        return 0;
    // An empty buffer writes only the word and never touches its data pointer.
    return m_nSize == 0 || stream.Write(m_pData.get(), static_cast<std::size_t>(m_nSize)) ? 1 : 0;
}
