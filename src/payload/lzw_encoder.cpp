#include "payload/lzw_encoder.h"

#include "app/byte_order.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::int32_t kBlockStep = 4096;
// Four times the most entries a period holds, so probes stay short.
constexpr std::uint32_t kTableSlots = 16384;
constexpr std::uint32_t kSlotMask = kTableSlots - 1;
constexpr std::size_t kTableEntries = kCodeLimit - kFirstCode;
// The slots, then the slot of each entry in code order, so that a reset
// clears the slots in use instead of the whole table.
constexpr std::size_t kTableBytes =
    kTableSlots * sizeof(std::uint32_t) + kTableEntries * sizeof(std::uint16_t);
constexpr int kCodeBits = 12;
constexpr std::uint32_t kCodeMask = (1u << kCodeBits) - 1;
// Room for the four bytes a code is written with; the main loop may write
// two codes (a string's and a clear code) before it looks again.
constexpr std::int32_t kCodeRoom = 5;
constexpr std::int32_t kLoopRoom = 8;

// A slot holds the pair's key above its code. The key counts prefixes from
// 1, so that no key is 0 and an empty slot (0) never matches one.
std::uint32_t PairKey(int prefix, std::uint8_t byte) {
    return (static_cast<std::uint32_t>(prefix) << 8) + (0x100u + byte);
}

std::uint32_t SlotOf(std::uint32_t key) {
    return (key * 0x9E3779B1u) >> (32 - 14);
}

// The code of the known string `prefix` followed by `byte`, or -1 with
// `slot` naming the free slot where the string belongs.
inline int FindString(const std::uint32_t* table, int prefix, std::uint8_t byte,
                      std::uint32_t& slot) {
    const std::uint32_t key = PairKey(prefix, byte);
    for (slot = SlotOf(key);; slot = (slot + 1) & kSlotMask) {
        const std::uint32_t entry = table[slot];
        if ((entry >> kCodeBits) == key)
            return static_cast<int>(entry & kCodeMask);
        if (entry == 0)
            return -1;
    }
}

// Appends a code of `width` bits to the pending bits and writes the whole
// bytes. Four bytes are stored at once, of which only the whole ones count:
// that spares a loop whose length the processor cannot foresee.
inline void PackCode(std::uint8_t* output, std::int32_t& size, std::uint32_t& bits, int& count,
                     int code, int width) {
    bits |= static_cast<std::uint32_t>(code) << count;
    count += width;
    WriteLE32(output + size, bits);
    const int wholeBits = count & ~7;
    size += wholeBits / 8;
    bits >>= wholeBits;
    count -= wholeBits;
}

} // namespace

CLzwEncoder::CLzwEncoder() {
    Reset();
}

CLzwEncoder::~CLzwEncoder() {
    ReleaseBlocks();
}

void* CLzwEncoder::ResizeBlock(void* block, std::size_t bytes) {
    return std::realloc(block, bytes);
}

void CLzwEncoder::ReleaseBlocks() {
    std::free(m_pOutput);
    std::free(m_pTable);
    m_pOutput = nullptr;
    m_pTable = nullptr;
    m_pEntrySlots = nullptr;
}

void CLzwEncoder::Reset() {
    ReleaseBlocks();
    m_nCodeWidth = 0;
    m_nWidthLimit = 0;
    m_pInput = nullptr;
    m_nInputLength = 0;
    m_nOutputSize = 0;
    m_nOutputCapacity = 0;
    m_nNextCode = 0;
    m_nCurrentCode = -1;
    m_nBitBuffer = 0;
    m_nBitCount = 0;
    m_bError = false;
    GrowOutput(kBlockStep);
}

void CLzwEncoder::Fail() {
    std::free(m_pOutput);
    m_pOutput = nullptr;
    m_nOutputCapacity = 0;
    m_nOutputSize = 0;
    m_bError = true;
}

bool CLzwEncoder::GrowOutput(std::int64_t bytes) {
    if (bytes <= m_nOutputCapacity)
        return true;
    // Growing by half at a time keeps long inputs from copying the output
    // over and over, without zero-filling much more than they use.
    std::int64_t capacity = std::max<std::int64_t>(bytes, std::int64_t{m_nOutputCapacity} * 3 / 2);
    capacity = (capacity + kBlockStep - 1) / kBlockStep * kBlockStep;
    if (capacity > std::numeric_limits<std::int32_t>::max()) {
        Fail();
        return false;
    }
    void* grown = ResizeBlock(m_pOutput, static_cast<std::size_t>(capacity));
    if (!grown) {
        Fail();
        return false;
    }
    m_pOutput = static_cast<std::uint8_t*>(grown);
    std::memset(m_pOutput + m_nOutputCapacity, 0,
                static_cast<std::size_t>(capacity - m_nOutputCapacity));
    m_nOutputCapacity = static_cast<std::int32_t>(capacity);
    return true;
}

bool CLzwEncoder::AllocateTable() {
    void* table = ResizeBlock(nullptr, kTableBytes);
    if (!table)
        return false;
    std::memset(table, 0, kTableBytes);
    m_pTable = static_cast<std::uint32_t*>(table);
    m_pEntrySlots = reinterpret_cast<std::uint16_t*>(m_pTable + kTableSlots);
    return true;
}

void CLzwEncoder::ResetTable() {
    for (int code = kFirstCode; code < m_nNextCode; ++code)
        m_pTable[m_pEntrySlots[code - kFirstCode]] = 0;
    m_nNextCode = kFirstCode;
    m_nCodeWidth = 9;
    m_nWidthLimit = 512;
}

void CLzwEncoder::AddString(int prefix, std::uint8_t byte, std::uint32_t slot) {
    m_pTable[slot] = (PairKey(prefix, byte) << kCodeBits) | static_cast<std::uint32_t>(m_nNextCode);
    m_pEntrySlots[m_nNextCode - kFirstCode] = static_cast<std::uint16_t>(slot);
    ++m_nNextCode;
    if (m_nNextCode > m_nWidthLimit) {
        ++m_nCodeWidth;
        m_nWidthLimit *= 2;
    }
}

void CLzwEncoder::PutCode(int code) {
    // After a failed allocation nothing more is written: no partial output.
    if (m_bError)
        return;
    if (m_nOutputSize + kCodeRoom > m_nOutputCapacity && !GrowOutput(m_nOutputSize + kCodeRoom))
        return;
    PackCode(m_pOutput, m_nOutputSize, m_nBitBuffer, m_nBitCount, code, m_nCodeWidth);
    // The end code's last bits go out in a final byte, its high bits zero.
    if (code == kEndCode && m_nBitCount > 0) {
        ++m_nOutputSize;
        m_nBitBuffer = 0;
        m_nBitCount = 0;
    }
}

bool CLzwEncoder::EncodeInput() {
    // The working string is known by its code alone: a longer string is
    // always a known string followed by one byte. The output position and
    // the pending bits stay in locals, because a store into the output bytes
    // could change any member as far as the compiler knows; so do the input
    // and the table, which the table's stores could change likewise.
    const std::uint8_t* const input = m_pInput;
    const std::int32_t length = m_nInputLength;
    const std::uint32_t* const table = m_pTable;
    std::uint8_t* output = m_pOutput;
    std::int32_t size = m_nOutputSize;
    std::uint32_t bits = m_nBitBuffer;
    int count = m_nBitCount;
    std::int32_t i = 0;
    int current = m_nCurrentCode;
    if (current < 0)
        current = input[i++];
    for (; i < length; ++i) {
        const std::uint8_t byte = input[i];
        std::uint32_t slot = 0; // where the string would go
        const int found = FindString(table, current, byte, slot);
        if (found >= 0) {
            current = found;
            continue;
        }
        if (size + kLoopRoom > m_nOutputCapacity) {
            m_nOutputSize = size;
            if (!GrowOutput(std::int64_t{size} + kLoopRoom))
                return false;
            output = m_pOutput;
        }
        PackCode(output, size, bits, count, current, m_nCodeWidth);
        if (m_nNextCode < kCodeLimit) {
            AddString(current, byte, slot);
        } else {
            PackCode(output, size, bits, count, kClearCode, m_nCodeWidth);
            ResetTable();
        }
        current = byte;
    }
    m_nOutputSize = size;
    m_nBitBuffer = bits;
    m_nBitCount = count;
    m_nCurrentCode = current;
    return true;
}

void CLzwEncoder::Begin() {
    Reset();
    if (m_bError || !AllocateTable()) {
        Fail();
        return;
    }
    ResetTable();
    PutCode(kClearCode);
}

void CLzwEncoder::EncodeMore(const std::uint8_t* input, std::int32_t length) {
    if (m_bError || !m_pTable || length == 0)
        return;
    if (length < 0 || !input) {
        Fail();
        return;
    }
    m_pInput = input;
    m_nInputLength = length;
    EncodeInput();
}

void CLzwEncoder::Finish() {
    if (m_bError || !m_pTable)
        return;
    if (m_nCurrentCode >= 0)
        PutCode(m_nCurrentCode);
    PutCode(kEndCode);
    m_nCurrentCode = -1;
}

void CLzwEncoder::DiscardOutput() {
    if (!m_bError)
        m_nOutputSize = 0;
}

void CLzwEncoder::Encode(const std::uint8_t* input, std::int32_t length) {
    Begin();
    EncodeMore(input, length);
    Finish();
}
