/*
 * Packs a payload record for the vendor. It LZW-compresses the record and puts a 12-byte header in
 * front, holding the key from the clock, the mode, both lengths and the byte sum of the record. It
 * then XORs every byte after the first with the first. Any failure gives an empty vector.
 */
#include "payload/payload_pack.h"

#include "app/byte_order.h"
#include "payload/lzw_encoder.h"
#include "payload/payload_layout.h"

#include <cstring>
#include <limits>
#include <new>

namespace {

// Both lengths go into 16-bit header fields, so neither may exceed 65535.
constexpr std::size_t kLengthLimit = std::numeric_limits<std::uint16_t>::max();

PayloadHeader MakeHeader(std::span<const std::uint8_t> record, std::uint32_t clock,
                         std::size_t packedLength) {
    PayloadHeader header{};
    // Only the clock's low byte is used: clock 0x12345678 gives key 0x78.
    header.key = static_cast<std::uint8_t>(clock);
    // The record's isRegistration is big-endian: its second byte is the low one.
    header.mode = record[offsetof(PayloadRecord, isRegistration) + 1];
    WriteBE16(header.recordLength, static_cast<std::uint16_t>(record.size()));
    WriteBE16(header.packedLength, static_cast<std::uint16_t>(packedLength));
    WriteBE32(header.checksum, PayloadChecksum(record));
    return header;
}

void Scramble(std::vector<std::uint8_t>& bytes) {
    const std::uint8_t key = bytes[0];
    // Starts at 1 because XORing the key byte with itself would zero it.
    for (std::size_t i = 1; i < bytes.size(); ++i)
        bytes[i] ^= key;
}

} // namespace

std::uint32_t PayloadChecksum(std::span<const std::uint8_t> record) {
    std::uint32_t sum = 0;
    for (std::uint8_t byte : record)
        sum += byte;
    return sum;
}

std::vector<std::uint8_t> PackPayload(std::span<const std::uint8_t> record, std::uint32_t clock) {
    // A shorter record has no complete fixed part, and MakeHeader reads isRegistration from that
    // part.
    if (record.size() < kPayloadFixedSize || record.size() > kLengthLimit)
        return {};
    CLzwEncoder encoder;
    encoder.Encode(record.data(), static_cast<std::int32_t>(record.size()));
    const std::size_t packedLength = static_cast<std::size_t>(encoder.OutputSize());
    // Compression can make the record longer, since single bytes become 9- to 12-bit codes, so the
    // packed length is checked on its own.
    if (packedLength > kLengthLimit)
        return {};
    const PayloadHeader header = MakeHeader(record, clock, packedLength);
    try {
        std::vector<std::uint8_t> payload(kPayloadHeaderSize + packedLength);
        std::memcpy(payload.data(), &header, kPayloadHeaderSize);
        if (packedLength > 0)
            std::memcpy(payload.data() + kPayloadHeaderSize, encoder.Output(), packedLength);
        Scramble(payload);
        return payload;
    } catch (const std::bad_alloc&) {
        return {};
    }
}
