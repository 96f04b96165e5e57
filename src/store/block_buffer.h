#pragma once
// A growable, contiguous byte buffer whose memory comes in whole blocks of
// 2048 bytes. It knows nothing of its content: it offers range operations and
// loads or stores its whole content as a block preceded by a length word.

#include "app/byte_stream.h"

#include <cstdint>
#include <memory>

class CBlockBuffer {
public:
    static constexpr std::int32_t kBlockSize = 2048;

    // Memory is taken `blocks` blocks at a time (at least one).
    explicit CBlockBuffer(std::int16_t blocks = 1);
    CBlockBuffer(const CBlockBuffer&) = delete;
    CBlockBuffer& operator=(const CBlockBuffer&) = delete;
    virtual ~CBlockBuffer();

    std::int32_t GetSize() const { return m_nSize; }
    std::int32_t GetCapacity() const { return m_nCapacity; }
    const std::uint8_t* Data() const { return m_pData.get(); }

    // Sets the size, reallocating when the capacity the block rule wants
    // changes; 0 (buffer unchanged) when memory cannot be obtained.
    int SetSize(std::int32_t size);
    // Moves bytes inside the buffer, overlap-safe; the count is cut to the size.
    void MoveBytes(std::int32_t source, std::int32_t destination, std::int32_t count);
    // Adds the bytes at the end; 0 (nothing added) when the buffer cannot grow.
    int Append(const void* source, std::int32_t count);
    // Removes the range and closes the gap; nothing when it reaches past the end.
    void DeleteBytes(std::int32_t position, std::int32_t count);
    // Replaces `oldCount` bytes at the position by `newCount` new ones.
    void ReplaceBytes(std::int32_t position, std::int32_t oldCount, const void* source,
                      std::int32_t newCount);
    // Copies out up to `count` bytes; the number copied.
    std::int32_t ReadBytes(std::int32_t position, void* destination, std::int32_t count) const;
    // Overwrites bytes inside the size; writes nothing when the range reaches past it.
    void WriteBytes(std::int32_t position, const void* source, std::int32_t count);
    // The byte at the position, 0 outside the buffer.
    std::uint8_t GetByte(std::int32_t position) const;

    // Reads a length word (most significant byte first when `bigEndian`) and
    // that many bytes, which become the whole content. 0 when the length word
    // is incomplete or 2^31 or more (the buffer is then empty), or when the
    // stream ends early (the buffer then keeps the bytes that arrived).
    int ReadFromStream(CStream& stream, int bigEndian);
    // Reads `count` bytes as the whole content; 0 when fewer arrived (the
    // buffer keeps those) or memory cannot be obtained. Never allocates more
    // than the stream can still deliver.
    int ReadData(CStream& stream, std::int32_t count);
    // Writes the size as a little-endian length word, then the content; 0
    // when the stream refuses the bytes.
    int WriteToStream(CStream& stream) const;

private:
    std::int64_t WantedCapacity(std::int64_t size) const;
    bool Reallocate(std::int32_t capacity, std::int32_t size);

    std::unique_ptr<std::uint8_t[]> m_pData;
    std::int32_t m_nGrowBy;
    std::int32_t m_nSize = 0;
    std::int32_t m_nCapacity = 0;
};
