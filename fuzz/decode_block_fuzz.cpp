// zelvo-decode's block decoder on any bytes: the letters, the payload as it
// arrives (key, header checks, LZW, record), and the LZW stream alone. A
// stream that unpacks is also put behind a header that matches it, so that
// the record's fields are read too, which the checksum would otherwise
// keep the fuzzer from.

#include "app/byte_order.h"
#include "common/lzw_decoder.h"
#include "decode/letter_block.h"
#include "decode/payload_reader.h"
#include "fuzz_support.h"
#include "payload/payload_layout.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLongestRecord = 0xFFFF; // what the header's 16 bits announce

// The payload the customer's program would have sent for this packed
// stream and record.
std::vector<std::uint8_t> Wrap(std::span<const std::uint8_t> packed,
                               const std::vector<std::uint8_t>& record) {
    PayloadHeader header{};
    header.key = record.size() > 3 ? record[3] : 0;
    header.mode = record.size() > offsetof(PayloadRecord, isRegistration) + 1
                      ? record[offsetof(PayloadRecord, isRegistration) + 1]
                      : 0;
    WriteBE16(header.recordLength, static_cast<std::uint16_t>(record.size()));
    WriteBE16(header.packedLength, static_cast<std::uint16_t>(packed.size()));
    std::uint32_t sum = 0;
    for (std::uint8_t byte : record)
        sum += byte;
    WriteBE32(header.checksum, sum);
    std::vector<std::uint8_t> payload(kPayloadHeaderSize);
    std::memcpy(payload.data(), &header, kPayloadHeaderSize);
    payload.insert(payload.end(), packed.begin(), packed.end());
    for (std::size_t i = 1; i < payload.size(); ++i)
        payload[i] ^= header.key;
    return payload;
}

void ReadAsRecord(std::span<const std::uint8_t> packed) {
    const LzwDecoded decoded = LzwDecode(packed, kLongestRecord);
    FUZZ_CHECK(decoded.bytes.size() <= kLongestRecord);
    if (decoded.fault != LzwFault::None || packed.size() > 0xFFFF)
        return;
    const PayloadReadResult read = ReadPayload(Wrap(packed, decoded.bytes));
    // Only the record itself may be at fault now, never the wrapping.
    FUZZ_CHECK(read.fault.find("mismatch") == std::string::npos);
    FUZZ_CHECK(read.fault.find("truncated") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    ReadPayload(bytes);
    ReadAsRecord(bytes);
    const LetterBytes letters =
        LettersToBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (letters.fault.empty())
        FUZZ_CHECK(letters.bytes.size() * 2 == size);
    return 0;
}
