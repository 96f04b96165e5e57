/*
 * Builds catalogue headers and product records by zero-filling them, then writing each value
 * big-endian or as a counted string, so fields given no value, the unused ones among them, stay 0.
 */
#include "store/catalog_records.h"

#include "app/byte_order.h"
#include "app/pstring.h"

#include <algorithm>

namespace {

template <std::size_t N> void SetText(std::uint8_t (&field)[N], std::string_view text) {
    // Byte 0 holds the length, so a 64-byte name field takes at most 63 characters and the 12-byte
    // currency takes 11.
    SetPStr(field, text, static_cast<int>(N - 1));
}

} // namespace

ProductRecord MakeProductRecord(const ProductValues& values) {
    ProductRecord record{};
    WriteBE32(record.productId, values.productId);
    WriteBE32(record.unitPrice, values.unitPrice);
    record.isPackage = values.isPackage ? 1 : 0;
    SetText(record.name, values.name);
    SetText(record.description, values.description);
    return record;
}

CatalogHeader MakeCatalogHeader(const CatalogHeaderValues& values) {
    CatalogHeader header{};
    WriteBE32(header.dataVersion, static_cast<std::uint32_t>(values.dataVersion));
    // At most four bytes are copied; a shorter code leaves the rest zero.
    std::copy_n(values.vendorCode.begin(),
                std::min(values.vendorCode.size(), sizeof header.vendorCode), header.vendorCode);
    WriteBE16(header.auxWord, values.auxWord);
    SetText(header.currency, values.currency);
    WriteBE32(header.fees, values.fees);
    WriteBE32(header.auxLong1, values.auxLong1);
    WriteBE32(header.auxLong2, values.auxLong2);
    SetText(header.contactLine, values.contactLine);
    SetText(header.vendorEmail, values.vendorEmail);
    return header;
}
