/*
 * Checks the framed payload. PackPayload returns a 12-byte header followed by CLzwEncoder's output
 * for the record. Every byte after the first is XORed with that first byte, which is the low byte
 * of the clock. Header bytes 1 to 11 hold the mode, two zero bytes, the record length and the
 * compressed length as big-endian 16-bit values, and a 32-bit checksum. The LetterEncode cases fix
 * its text layout.
 */
#include "payload/letter_encode.h"
#include "payload/lzw_encoder.h"
#include "payload/payload_pack.h"
#include "payload/payload_record.h"
#include "support/payload_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs a fresh encoder on the record to get the bytes the payload must end with.
Bytes Compressed(const Bytes& record) {
    CLzwEncoder encoder;
    encoder.Encode(record.data(), static_cast<std::int32_t>(record.size()));
    return Bytes(encoder.Output(), encoder.Output() + encoder.OutputSize());
}

Bytes Unscrambled(Bytes payload) {
    // XOR is its own inverse, so applying the key again restores header and data; byte 0, the key,
    // stays as it is.
    for (std::size_t i = 1; i < payload.size(); ++i)
        payload[i] ^= payload[0];
    return payload;
}

TEST(PackPayload, HeaderDescribesTheCompressedRecord) {
    const FormData form = FullForm(true);
    const std::uint32_t clock = 0x6554435A;
    const Bytes record = BuildPayloadRecord(clock, form, SampleHeader(), nullptr);
    const Bytes payload = PackPayload(record, clock);
    const Bytes packed = Compressed(record);
    ASSERT_EQ(payload.size(), 12 + packed.size());
    // The key is the clock's low byte: 0x6554435A gives 0x5A.
    EXPECT_EQ(payload[0], 0x5A);
    const Bytes plain = Unscrambled(payload);
    EXPECT_EQ(plain[1], 1); // registration
    EXPECT_EQ(plain[2], 0);
    EXPECT_EQ(plain[3], 0);
    // 3653 is the length of a full registration record.
    EXPECT_EQ(ReadBE16(&plain[4]), 3653);
    EXPECT_EQ(ReadBE16(&plain[6]), packed.size());
    EXPECT_EQ(ReadBE32(&plain[8]), PayloadChecksum(record));
    EXPECT_EQ(Bytes(plain.begin() + 12, plain.end()), packed);
}

TEST(PackPayload, ModeIsTheLowByteOfTheFormsMode) {
    FormData form{};
    form.isRegistration = 0x0203;
    const Bytes record = BuildPayloadRecord(0x100, form, SampleHeader(), nullptr);
    // 0x0203 gives 0x03; clock 0x100 has low byte 0, so this byte can be read without
    // unscrambling.
    EXPECT_EQ(PackPayload(record, 0x100)[1], 0x03);
}

TEST(PackPayload, KeyZeroLeavesTheBytesAsTheyAre) {
    const FormData form = FullForm(false);
    const Bytes record = BuildPayloadRecord(0x65544300, form, SampleHeader(), nullptr);
    // A clock ending in 00 makes the key zero, and XOR with zero changes nothing.
    const Bytes payload = PackPayload(record, 0x65544300);
    EXPECT_EQ(payload, Unscrambled(payload));
    EXPECT_EQ(payload[0], 0);
    // 3525 is the length of a full order record.
    EXPECT_EQ(ReadBE16(&payload[4]), 3525);
    EXPECT_EQ(Bytes(payload.begin() + 12, payload.end()), Compressed(record));
}

TEST(PackPayload, RefusesARecordWithoutItsFixedPart) {
    // 189 bytes is one short of the 190-byte fixed part that comes before the texts, so nothing is
    // packed.
    EXPECT_TRUE(PackPayload(Bytes(189, 0), 5).empty());
}

TEST(PayloadChecksum, SumsBytesAsUnsignedValues) {
    // Bytes count as 0 to 255: 0xFF + 0x01 + 0x80 = 0x180.
    EXPECT_EQ(PayloadChecksum(Bytes{0xFF, 0x01, 0x80}), 0x180u);
    // 3653 x 255 = 931515, well within 32 bits.
    EXPECT_EQ(PayloadChecksum(Bytes(3653, 0xFF)), 3653u * 255u);
}

struct LetterCase {
    const char* name;
    Bytes bytes;
    std::string letters;
};

class Letters : public testing::TestWithParam<LetterCase> {};

TEST_P(Letters, AreWrittenTwentyFiveBytesToALine) {
    // Each byte becomes two letters, 'A' plus its high nibble and then 'A' plus its low nibble:
    // 0x1F gives BP and 0xA5 gives KF. Every 25 bytes end a line with CR LF, and the text always
    // ends with CR LF. So 25 bytes leave an empty last line, and no bytes give a lone CR LF.
    EXPECT_EQ(LetterEncode(GetParam().bytes), GetParam().letters);
}

std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, Letters,
    testing::Values(LetterCase{"FourBytes", {0x00, 0x1F, 0xA5, 0xFF}, "AABPKFPP\r\n"},
                    LetterCase{"Nothing", {}, "\r\n"},
                    LetterCase{"TwentyFive", Bytes(25, 0x12), Repeat("BC", 25) + "\r\n\r\n"},
                    LetterCase{"TwentySix", Bytes(26, 0x12), Repeat("BC", 25) + "\r\nBC\r\n"},
                    LetterCase{"Fifty", Bytes(50, 0xF0),
                               Repeat("PA", 25) + "\r\n" + Repeat("PA", 25) + "\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
