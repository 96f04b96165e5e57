#pragma once
// The vendor's catalogue file: "OLD2", a 410-byte header, then a big-endian
// record list of 350-byte product records. All numbers are big-endian and
// stay so in memory; the accessors below convert the fields readers need.

#include "app/byte_order.h"
#include "app/pstring.h"
#include "store/record_list.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

constexpr char kCatalogFileName[] = "ZELVO On Line.data";
constexpr std::uint32_t kCatalogMagic = 0x4F4C4432; // "OLD2" read big-endian
constexpr std::int32_t kProductRecordSize = 350;
// The most products whose records a record block can hold (below 2^31 bytes).
constexpr std::size_t kMaxProducts = 0x7FFFFFFF / kProductRecordSize;

struct CatalogHeader {
    std::uint8_t dataVersion[4]; // signed, big-endian
    std::uint8_t vendorCode[4];  // four characters; all zero: no code
    std::uint8_t auxWord[2];     // passed on into the payload only
    std::uint8_t currency[12];   // counted string of at most 11 characters
    std::uint8_t fees[4];        // hundredths, unsigned, big-endian
    std::uint8_t auxLong1[4];    // passed on into the payload only
    std::uint8_t auxLong2[4];    // passed on into the payload only
    std::uint8_t unused[56];
    Str63 contactLine;
    Str255 vendorEmail;
};

static_assert(sizeof(CatalogHeader) == 410);
static_assert(offsetof(CatalogHeader, dataVersion) == 0);
static_assert(offsetof(CatalogHeader, vendorCode) == 4);
static_assert(offsetof(CatalogHeader, auxWord) == 8);
static_assert(offsetof(CatalogHeader, currency) == 10);
static_assert(offsetof(CatalogHeader, fees) == 22);
static_assert(offsetof(CatalogHeader, auxLong1) == 26);
static_assert(offsetof(CatalogHeader, auxLong2) == 30);
static_assert(offsetof(CatalogHeader, unused) == 34);
static_assert(offsetof(CatalogHeader, contactLine) == 90);
static_assert(offsetof(CatalogHeader, vendorEmail) == 154);

// The header bytes that travel into every payload, dataVersion to auxLong2.
constexpr std::size_t kCatalogHeaderPayloadBytes = 34;

struct ProductRecord {
    std::uint8_t productId[4]; // copied unchanged into the payload
    std::uint8_t unitPrice[4]; // hundredths, unsigned, big-endian
    std::uint8_t unused1[5];
    std::uint8_t isPackage; // non-zero: the order pays the fees once
    std::uint8_t unused2[16];
    Str63 name;
    Str255 description;
};

static_assert(sizeof(ProductRecord) == kProductRecordSize);
static_assert(offsetof(ProductRecord, productId) == 0);
static_assert(offsetof(ProductRecord, unitPrice) == 4);
static_assert(offsetof(ProductRecord, unused1) == 8);
static_assert(offsetof(ProductRecord, isPackage) == 13);
static_assert(offsetof(ProductRecord, unused2) == 14);
static_assert(offsetof(ProductRecord, name) == 30);
static_assert(offsetof(ProductRecord, description) == 94);

inline std::int32_t DataVersion(const CatalogHeader& header) {
    return static_cast<std::int32_t>(ReadBE32(header.dataVersion));
}
inline std::uint32_t Fees(const CatalogHeader& header) {
    return ReadBE32(header.fees);
}
inline std::uint32_t ProductId(const ProductRecord& record) {
    return ReadBE32(record.productId);
}
inline std::uint32_t UnitPrice(const ProductRecord& record) {
    return ReadBE32(record.unitPrice);
}
inline bool IsPackage(const ProductRecord& record) {
    return record.isPackage != 0;
}

// The catalogue of the run: all zero and empty until LoadSettings fills them.
extern CatalogHeader g_catalogHeader;
extern CRecordList* g_catalog; // created and deleted by the application

// Copies the four code bytes into a counted string of at least 5 bytes:
// empty when all four are zero, else length 4.
void CodeToPStr(const std::uint8_t* code, std::uint8_t* destination);

// "Data : " followed by the vendor code, a point and the grouped version
// number, as the pages show it.
std::string DataVersionText(const CatalogHeader& header);

// Reads a catalogue from the stream into the header and the list and builds
// the data version text. False, with nothing changed, when the stream does
// not start with the magic. A stream that ends early leaves the header bytes
// that did not arrive as they were and the list with what arrived whole.
bool LoadCatalog(CStream& stream, CatalogHeader& header, CRecordList& list,
                 std::string& dataVersionText);
// The same from a file; false, with nothing changed, when it cannot be opened.
bool LoadCatalogFile(const std::filesystem::path& path, CatalogHeader& header, CRecordList& list,
                     std::string& dataVersionText);

// Writes a catalogue as the program reads it: the magic, the header, then
// the products in order at offsets 0, 350, 700 ... False when the stream
// refused the bytes or there are more than kMaxProducts products.
bool WriteCatalog(CStream& stream, const CatalogHeader& header, const ProductRecord* products,
                  std::size_t count);
