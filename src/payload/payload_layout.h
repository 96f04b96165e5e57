#pragma once
// The bytes the vendor receives: the payload record (a fixed part, then a run
// of counted strings and amounts) and the 12-byte header in front of its
// compressed form. Every number is big-endian; the fields are byte arrays so
// that the layout holds on every machine.

#include <cstddef>
#include <cstdint>
#include <span>

constexpr int kPayloadLines = 8;

struct PayloadRecord {
    std::uint8_t timeStamp[4];   // seconds since 1970, UTC
    std::uint8_t dataVersion[4]; // catalogue header bytes 0-33, unchanged
    std::uint8_t vendorCode[4];
    std::uint8_t auxWord[2];
    std::uint8_t currency[12];
    std::uint8_t fees[4];
    std::uint8_t auxLong1[4];
    std::uint8_t auxLong2[4];
    std::uint8_t reserved[56];
    std::uint8_t customerRef[4]; // as the form stores it, not swapped
    std::uint8_t language[4];
    std::uint8_t isRegistration[2];
    std::uint8_t packageFees[2]; // the catalogue's fees when a listed line is a package
    std::uint8_t expiryMonth[2]; // 1 to 12
    std::uint8_t expiryYear[2];  // 2000 and on
    std::uint8_t productId[kPayloadLines][4];
    std::uint8_t unitPrice[kPayloadLines][4];
    std::uint8_t quantity[kPayloadLines][2];
    // The texts follow: see PayloadTextItems.
};

static_assert(sizeof(PayloadRecord) == 190);
static_assert(offsetof(PayloadRecord, timeStamp) == 0);
static_assert(offsetof(PayloadRecord, dataVersion) == 4);
static_assert(offsetof(PayloadRecord, vendorCode) == 8);
static_assert(offsetof(PayloadRecord, auxWord) == 12);
static_assert(offsetof(PayloadRecord, currency) == 14);
static_assert(offsetof(PayloadRecord, fees) == 26);
static_assert(offsetof(PayloadRecord, auxLong1) == 30);
static_assert(offsetof(PayloadRecord, auxLong2) == 34);
static_assert(offsetof(PayloadRecord, reserved) == 38);
static_assert(offsetof(PayloadRecord, customerRef) == 94);
static_assert(offsetof(PayloadRecord, language) == 98);
static_assert(offsetof(PayloadRecord, isRegistration) == 102);
static_assert(offsetof(PayloadRecord, packageFees) == 104);
static_assert(offsetof(PayloadRecord, expiryMonth) == 106);
static_assert(offsetof(PayloadRecord, expiryYear) == 108);
static_assert(offsetof(PayloadRecord, productId) == 110);
static_assert(offsetof(PayloadRecord, unitPrice) == 142);
static_assert(offsetof(PayloadRecord, quantity) == 174);

constexpr std::size_t kPayloadFixedSize = sizeof(PayloadRecord);

struct PayloadHeader {
    std::uint8_t key;  // low byte of the time stamp; the other bytes are XORed with it
    std::uint8_t mode; // low byte of isRegistration
    std::uint8_t reserved[2];
    std::uint8_t recordLength[2];
    std::uint8_t packedLength[2];
    std::uint8_t checksum[4]; // sum of the record's bytes
};

static_assert(sizeof(PayloadHeader) == 12);
static_assert(offsetof(PayloadHeader, key) == 0);
static_assert(offsetof(PayloadHeader, mode) == 1);
static_assert(offsetof(PayloadHeader, reserved) == 2);
static_assert(offsetof(PayloadHeader, recordLength) == 4);
static_assert(offsetof(PayloadHeader, packedLength) == 6);
static_assert(offsetof(PayloadHeader, checksum) == 8);

constexpr std::size_t kPayloadHeaderSize = sizeof(PayloadHeader);

// The form fields that make up the texts block.
enum class PayloadText : std::uint8_t {
    Forename,
    Name,
    Company,
    Address1,
    Address2,
    ZipCode,
    City,
    State,
    Country,
    Email,
    Phone,
    Fax,
    CardGroup,   // a counted string; `index` says which group
    Serial,      // a counted string; `index` says which line
    OtherText,   // a counted string; `index` says which free line
    OtherAmount, // four bytes, big-endian hundredths
};

struct PayloadTextItem {
    PayloadText field;
    int index;
};

// The texts block in the order it is written: an order spreads the card
// groups over it (4th, 2nd, 1st, 3rd); a registration carries the eight
// serial numbers after the name instead.
std::span<const PayloadTextItem> PayloadTextItems(bool isRegistration);

// Length of the longest record: registration, every text at its maximum.
constexpr std::size_t kPayloadRecordMaximum = 3653;
