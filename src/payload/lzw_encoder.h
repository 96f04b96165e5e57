#pragma once
// Variable-width LZW coder for the order payload. Codes of 9 to 12 bits,
// packed into bytes least significant bit first: a clear code opens the
// stream and every new table period, an end code closes it.

#include <cstddef>
#include <cstdint>

constexpr int kClearCode = 256;
constexpr int kEndCode = 257;
constexpr int kFirstCode = 258;
// Entries get codes up to 4094; a string that would need 4095 clears the table.
constexpr int kCodeLimit = 4095;

class CLzwEncoder {
public:
    CLzwEncoder();
    virtual ~CLzwEncoder();
    CLzwEncoder(const CLzwEncoder&) = delete;
    CLzwEncoder& operator=(const CLzwEncoder&) = delete;

    // Compresses `length` bytes. Every call starts from scratch; the result
    // stays valid until the next Encode or Reset. When memory runs out the
    // error flag is set and there is no output at all. An empty input gives
    // the clear code and the end code alone.
    void Encode(const std::uint8_t* input, std::int32_t length);

    // The same in pieces, for inputs that do not fit in memory at once:
    // Begin, EncodeMore for each piece in order, Finish. After any step the
    // caller may take the output so far and DiscardOutput; the bytes taken
    // in order are what Encode writes for the whole input.
    void Begin();
    void EncodeMore(const std::uint8_t* input, std::int32_t length);
    void Finish();
    void DiscardOutput();

    const std::uint8_t* Output() const { return m_pOutput; }
    std::int32_t OutputSize() const { return m_nOutputSize; }
    bool HasError() const { return m_bError; }

    // Releases every block and leaves an empty 4096-byte output block.
    void Reset();

protected:
    // Resizes a block the encoder owns, keeping its content (a null block is
    // a new one). Null when the memory cannot be had; the old block is then
    // untouched. Tests override it to make an allocation fail.
    virtual void* ResizeBlock(void* block, std::size_t bytes);

private:
    void ResetTable();
    void PutCode(int code);
    // Codes for the input's strings but the last, which stays the working
    // string; false when memory ran out.
    bool EncodeInput();
    // Enters `prefix` followed by `byte` at the free slot FindString named.
    void AddString(int prefix, std::uint8_t byte, std::uint32_t slot);
    bool GrowOutput(std::int64_t bytes);
    bool AllocateTable();
    void ReleaseBlocks();
    void Fail();

    int m_nCodeWidth = 0;  // width of the next code, 9 to 12
    int m_nWidthLimit = 0; // 512, 1024, 2048, 4096: the width grows past it
    std::uint8_t* m_pOutput = nullptr;
    // The string table: every string in it is a known string plus one byte,
    // so it is kept as an open-addressing hash table of (prefix code, byte).
    std::uint32_t* m_pTable = nullptr;
    std::uint16_t* m_pEntrySlots = nullptr; // in m_pTable's block: the slot of each entry
    const std::uint8_t* m_pInput = nullptr;
    std::int32_t m_nInputLength = 0;
    std::int32_t m_nOutputSize = 0;
    std::int32_t m_nOutputCapacity = 0; // 0 or a multiple of 4096
    int m_nNextCode = 0;                // code of the next entry, 258 to 4095
    int m_nCurrentCode = -1;            // the working string's code; -1 while it is empty
    std::uint32_t m_nBitBuffer = 0;     // pending bits, the oldest lowest
    int m_nBitCount = 0;                // pending bits, 0 to 7 between codes
    bool m_bError = false;
};
