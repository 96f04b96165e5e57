/*
 * Turns a scrambled payload block into a DecodedPayload or a fault text. ReadPayload undoes the
 * XOR with the first byte and checks the header's packed length. It then unpacks the record to the
 * announced length and checks length, byte sum, key and mode against the record. Next it repacks
 * the record to confirm the exact code stream, splits the fixed part and the texts block, and
 * applies the record rules. Each step returns at its first fault, except the impossible-field
 * reasons, which are joined with "; ".
 */
#include "decode/payload_reader.h"

#include "app/byte_order.h"
#include "common/lzw_decoder.h"
#include "decode/record_rules.h"
#include "payload/payload_pack.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

namespace {

// Always eight upper-case digits after 0x, most significant first; 255 gives 0x000000FF.
std::string Hex(std::uint32_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        text += digits[(value >> shift) & 15];
    return text;
}

// Reads the texts block front to back. A failed read leaves the position unchanged, and AtEnd lets
// the caller require that every byte was used.
class CTextsReader {
public:
    explicit CTextsReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // A length byte, then that many bytes: 3 a b c gives "abc" and moves on by 4, while a length
    // of 0 gives an empty text.
    bool CountedString(std::string& text) {
        if (m_at >= m_bytes.size())
            return false;
        const std::size_t length = m_bytes[m_at];
        if (m_at + 1 + length > m_bytes.size())
            return false;
        text.assign(reinterpret_cast<const char*>(m_bytes.data() + m_at + 1), length);
        m_at += 1 + length;
        return true;
    }

    // Four bytes read big-endian and taken as signed, so FFFFFFFF reads as -1.
    bool Amount(std::int32_t& amount) {
        if (m_at + 4 > m_bytes.size())
            return false;
        amount = static_cast<std::int32_t>(ReadBE32(m_bytes.data() + m_at));
        m_at += 4;
        return true;
    }

    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

std::string* AddressField(PayloadAddress& address, PayloadText field) {
    switch (field) {
    case PayloadText::Forename:
        return &address.forename;
    case PayloadText::Name:
        return &address.name;
    case PayloadText::Company:
        return &address.company;
    case PayloadText::Address1:
        return &address.address1;
    case PayloadText::Address2:
        return &address.address2;
    case PayloadText::ZipCode:
        return &address.zipCode;
    case PayloadText::City:
        return &address.city;
    case PayloadText::State:
        return &address.state;
    case PayloadText::Country:
        return &address.country;
    case PayloadText::Email:
        return &address.email;
    case PayloadText::Phone:
        return &address.phone;
    case PayloadText::Fax:
        return &address.fax;
    default:
        return nullptr;
    }
}

// CardGroup, Serial and other-line items go to the slot item.index names; every other field is an
// address field.
bool ReadItem(CTextsReader& reader, PayloadTextItem item, DecodedPayload& payload) {
    switch (item.field) {
    case PayloadText::CardGroup:
        return reader.CountedString(payload.cardGroups[item.index]);
    case PayloadText::Serial:
        return reader.CountedString(payload.lines[item.index].serial);
    case PayloadText::OtherText:
        return reader.CountedString(payload.otherLines[item.index].text);
    case PayloadText::OtherAmount:
        return reader.Amount(payload.otherLines[item.index].amount);
    default:
        return reader.CountedString(*AddressField(payload.address, item.field));
    }
}

// The texts block read in one layout; nothing when it does not fit exactly.
std::optional<DecodedPayload> ReadTexts(std::span<const std::uint8_t> texts,
                                        const DecodedPayload& fixed, bool registration) {
    // Starts from a copy of the fixed part, so a failed attempt leaves the caller's payload
    // unchanged for the second layout.
    DecodedPayload payload = fixed;
    payload.registrationLayout = registration;
    CTextsReader reader(texts);
    for (const PayloadTextItem& item : PayloadTextItems(registration)) {
        if (!ReadItem(reader, item, payload))
            return std::nullopt;
    }
    // Leftover bytes reject the layout just as a short read does.
    if (!reader.AtEnd())
        return std::nullopt;
    return payload;
}

std::string CountedField(const std::uint8_t* field, std::size_t size) {
    // The length byte is capped at the field's size minus one, so a 4-byte field whose length byte
    // is 9 gives 3 characters.
    const std::size_t length = std::min<std::size_t>(field[0], size - 1);
    return std::string(reinterpret_cast<const char*>(field) + 1, length);
}

void ReadFixedPart(const PayloadRecord& record, DecodedPayload& payload) {
    payload.timeStamp = ReadBE32(record.timeStamp);
    payload.dataVersion = static_cast<std::int32_t>(ReadBE32(record.dataVersion));
    // A vendor code of four zero bytes leaves vendorCode as the payload held it, instead of four
    // NULs.
    if (ReadBE32(record.vendorCode) != 0)
        payload.vendorCode.assign(reinterpret_cast<const char*>(record.vendorCode), 4);
    payload.auxWord = ReadBE16(record.auxWord);
    payload.currency = CountedField(record.currency, sizeof record.currency);
    payload.fees = ReadBE32(record.fees);
    payload.auxLong1 = ReadBE32(record.auxLong1);
    payload.auxLong2 = ReadBE32(record.auxLong2);
    // customerRef is the one field here read little-endian; all the others are big-endian.
    payload.customerRef = static_cast<std::int32_t>(ReadLE32(record.customerRef));
    payload.language = static_cast<std::int32_t>(ReadBE32(record.language));
    payload.isRegistration = ReadBE16(record.isRegistration);
    payload.packageFees = ReadBE16(record.packageFees);
    payload.expiryMonth = ReadBE16(record.expiryMonth);
    payload.expiryYear = ReadBE16(record.expiryYear);
    for (int i = 0; i < kPayloadLines; ++i) {
        payload.lines[i].productId = ReadBE32(record.productId[i]);
        payload.lines[i].unitPrice = ReadBE32(record.unitPrice[i]);
        payload.lines[i].quantity = ReadBE16(record.quantity[i]);
    }
}

std::string SplitRecord(std::span<const std::uint8_t> record, DecodedPayload& payload) {
    if (record.size() < kPayloadFixedSize)
        return "the record has " + std::to_string(record.size()) + " bytes, fewer than the " +
               std::to_string(kPayloadFixedSize) + " of its fixed part";
    PayloadRecord fixed;
    // Copied into a PayloadRecord so the fixed fields can be read by name; the bytes past the
    // fixed part are the texts block.
    std::memcpy(&fixed, record.data(), kPayloadFixedSize);
    ReadFixedPart(fixed, payload);
    // The customer's program chose the layout by the whole 32-bit mode, of
    // which the record keeps 16 bits: the other layout is tried as well.
    const bool declared = payload.isRegistration != 0;
    const auto texts = record.subspan(kPayloadFixedSize);
    std::optional<DecodedPayload> read = ReadTexts(texts, payload, declared);
    // The other layout is tried only when the declared one fails, so a block that fits both keeps
    // the declared layout.
    if (!read)
        read = ReadTexts(texts, payload, !declared);
    if (!read)
        return std::string("the texts block does not match the layout of ") +
               (declared ? "a registration" : "an order");
    payload = *read;
    // An empty string means success, as with every check here.
    return {};
}

std::string CheckHeader(const PayloadHeader& header, std::size_t packedBytes) {
    const std::size_t packedLength = ReadBE16(header.packedLength);
    // Fewer bytes than announced reads as truncation and more reads as a length mismatch; only an
    // exact count passes.
    if (packedBytes < packedLength)
        return "truncated: the header announces " + std::to_string(packedLength) +
               " packed bytes, the block holds " + std::to_string(packedBytes);
    if (packedBytes > packedLength)
        return "packedLength mismatch: the header announces " + std::to_string(packedLength) +
               " packed bytes, the block holds " + std::to_string(packedBytes);
    return {};
}

std::string CheckRecord(const PayloadHeader& header, std::span<const std::uint8_t> record) {
    const std::size_t recordLength = ReadBE16(header.recordLength);
    if (record.size() != recordLength)
        return "recordLength mismatch: the header announces " + std::to_string(recordLength) +
               " bytes, the record unpacks to " + std::to_string(record.size());
    // A plain byte sum in 32 bits that wraps on overflow.
    std::uint32_t sum = 0;
    for (std::uint8_t byte : record)
        sum += byte;
    if (sum != ReadBE32(header.checksum))
        return "checksum mismatch: the header holds " + Hex(ReadBE32(header.checksum)) +
               ", the record sums to " + Hex(sum);
    // The key must equal byte 3 of the record, the low byte of the big-endian time stamp; records
    // shorter than 4 bytes skip this check.
    if (record.size() >= 4 && record[3] != header.key)
        return "key mismatch: the key is " + std::to_string(header.key) +
               ", the time stamp's low byte " + std::to_string(record[3]);
    // The header's mode is compared with the low byte of the big-endian isRegistration field, only
    // when the record reaches that byte.
    if (record.size() > offsetof(PayloadRecord, isRegistration) + 1 &&
        record[offsetof(PayloadRecord, isRegistration) + 1] != header.mode)
        return "mode mismatch: the header says " + std::to_string(header.mode) +
               ", the record's isRegistration ends in " +
               std::to_string(record[offsetof(PayloadRecord, isRegistration) + 1]);
    return {};
}

// The program packs a record one way only; a payload that differs from
// that packing decodes by luck, whatever the byte sum says. The header's
// other fields have been checked one by one before.
std::string CheckPacking(std::span<const std::uint8_t> record,
                         std::span<const std::uint8_t> scrambled) {
    if (record.size() < kPayloadFixedSize)
        return {}; // said when the record is split
    // The first scrambled byte is the XOR key itself, so XORing a reserved byte with it recovers
    // the byte's plain value.
    const std::uint8_t key = scrambled[0];
    const std::size_t reserved = offsetof(PayloadHeader, reserved);
    if ((scrambled[reserved] ^ key) != 0 || (scrambled[reserved + 1] ^ key) != 0)
        return "the header's reserved bytes are not zero";
    // Repacks with the record's own time stamp as the second argument, then compares only the code
    // streams after the header, element by element and in length.
    const std::vector<std::uint8_t> ours = PackPayload(record, ReadBE32(record.data()));
    const auto ourCodes = std::span<const std::uint8_t>(ours).subspan(kPayloadHeaderSize);
    const auto theirCodes = scrambled.subspan(kPayloadHeaderSize);
    const auto [at, unused] =
        std::mismatch(ourCodes.begin(), ourCodes.end(), theirCodes.begin(), theirCodes.end());
    if (at == ourCodes.end() && ourCodes.size() == theirCodes.size())
        return {};
    // The offset counts from the first byte after the header; when one stream is a prefix of the
    // other, it is the shorter stream's length.
    return "the code stream is not the one the program writes for this record (packing it "
           "again differs at packed byte " +
           std::to_string(at - ourCodes.begin()) + ")";
}

std::string Joined(const std::vector<std::string>& reasons) {
    std::string text;
    for (const std::string& reason : reasons)
        text += (text.empty() ? "" : "; ") + reason;
    return text;
}

} // namespace

PayloadReadResult ReadPayload(std::span<const std::uint8_t> scrambled) {
    PayloadReadResult result;
    // Checked before descrambling, so the header copy below never reads past the block.
    if (scrambled.size() < kPayloadHeaderSize) {
        result.fault = "truncated: " + std::to_string(scrambled.size()) +
                       " bytes, fewer than the 12 of the header";
        return result;
    }
    std::vector<std::uint8_t> bytes(scrambled.begin(), scrambled.end());
    // Byte 0 stays as it is; every later byte is XORed with it.
    for (std::size_t i = 1; i < bytes.size(); ++i)
        bytes[i] ^= bytes[0];
    PayloadHeader header;
    std::memcpy(&header, bytes.data(), kPayloadHeaderSize);
    result.payload.key = header.key;
    result.payload.mode = header.mode;
    const auto packed = std::span<const std::uint8_t>(bytes).subspan(kPayloadHeaderSize);
    if (std::string fault = CheckHeader(header, packed.size()); !fault.empty()) {
        result.fault = fault;
        return result;
    }
    // The announced record length is passed to the decoder, and its TooLong fault is reported as a
    // length mismatch.
    const LzwDecoded record = LzwDecode(packed, ReadBE16(header.recordLength));
    if (record.fault == LzwFault::TooLong) {
        result.fault = "recordLength mismatch: the header announces " +
                       std::to_string(ReadBE16(header.recordLength)) +
                       " bytes, the record unpacks to more";
        return result;
    }
    if (record.fault != LzwFault::None) {
        result.fault =
            DescribeLzwFault(record.fault) + " (at code " + std::to_string(record.codeIndex) + ")";
        return result;
    }
    if (std::string fault = CheckRecord(header, record.bytes); !fault.empty()) {
        result.fault = fault;
        return result;
    }
    if (std::string fault = CheckPacking(record.bytes, scrambled); !fault.empty()) {
        result.fault = fault;
        return result;
    }
    result.fault = SplitRecord(record.bytes, result.payload);
    if (!result.fault.empty())
        return result;
    // ImpossibleFields gives the reasons the record cannot be real; suspect fields are looked for
    // only when there are none.
    result.fault = Joined(ImpossibleFields(record.bytes, result.payload));
    if (result.fault.empty())
        result.payload.suspect = SuspectFields(result.payload);
    return result;
}
