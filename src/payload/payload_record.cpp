/*
 * Turns the form, the catalogue header and the catalogue into the record's bytes. A zeroed
 * PayloadRecord receives the clock, the header's block at dataVersion and the form's own fields.
 * For each line IsLineListed accepts, it also receives the product's id and unit price with the
 * quantity. Its bytes then open a vector, followed by the texts PayloadTextItems chooses, and a
 * memory shortage gives an empty vector instead of an exception.
 */
#include "payload/payload_record.h"

#include "store/product_reader.h"

#include "app/byte_order.h"
#include "app/pstring.h"
#include "payload/payload_layout.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace {

// A serial whose length byte is 0, or anything from 128 to 255, leaves its registration line
// unlisted.
constexpr std::uint8_t kLongestListedSerial = 127;

// A counted string as the vendor receives it: the length byte, then exactly
// that many characters. A damaged length byte is cut to its field, so no
// byte from beyond the field travels.
template <std::size_t N>
void AppendCountedString(std::vector<std::uint8_t>& out, const std::uint8_t (&field)[N]) {
    // Writes length + 1 bytes: a field whose length byte reads 5 gives the byte 5 and then its
    // five characters.
    const std::size_t length = PStrLength(field, N);
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), field + 1, field + 1 + length);
}

// Any PayloadText outside the twelve address fields appends nothing, so the record is left as it
// was.
void AppendAddressText(std::vector<std::uint8_t>& out, const FormData& form, PayloadText field) {
    switch (field) {
    case PayloadText::Forename:
        return AppendCountedString(out, form.forename);
    case PayloadText::Name:
        return AppendCountedString(out, form.name);
    case PayloadText::Company:
        return AppendCountedString(out, form.company);
    case PayloadText::Address1:
        return AppendCountedString(out, form.address1);
    case PayloadText::Address2:
        return AppendCountedString(out, form.address2);
    case PayloadText::ZipCode:
        return AppendCountedString(out, form.zipCode);
    case PayloadText::City:
        return AppendCountedString(out, form.city);
    case PayloadText::State:
        return AppendCountedString(out, form.state);
    case PayloadText::Country:
        return AppendCountedString(out, form.country);
    case PayloadText::Email:
        return AppendCountedString(out, form.email);
    case PayloadText::Phone:
        return AppendCountedString(out, form.phone);
    case PayloadText::Fax:
        return AppendCountedString(out, form.fax);
    default:
        return;
    }
}

// item.index picks the entry in the form's card-group, serial or other-product array, so it must
// lie within that array; every other field goes to AppendAddressText.
void AppendTextItem(std::vector<std::uint8_t>& out, const FormData& form, PayloadTextItem item) {
    switch (item.field) {
    case PayloadText::CardGroup:
        return AppendCountedString(out, form.cardGroup[item.index]);
    case PayloadText::Serial:
        return AppendCountedString(out, form.serial[item.index]);
    case PayloadText::OtherText:
        return AppendCountedString(out, form.other[item.index].otherText);
    case PayloadText::OtherAmount: {
        // Stored big-endian in the form already: its bytes travel as they are.
        std::uint8_t bytes[4];
        // Four raw bytes with no length byte in front, unlike every text item.
        std::memcpy(bytes, &form.other[item.index].otherAmount, sizeof bytes);
        out.insert(out.end(), bytes, bytes + sizeof bytes);
        return;
    }
    default:
        return AppendAddressText(out, form, item.field);
    }
}

void WriteFormFields(PayloadRecord& record, const FormData& form) {
    std::memcpy(record.customerRef, &form.customerRef, sizeof record.customerRef);
    WriteBE32(record.language, static_cast<std::uint32_t>(form.language));
    WriteBE16(record.isRegistration, static_cast<std::uint16_t>(form.isRegistration));
    // The form keeps the month from 0, so a stored 0 travels as 1; the year travels with 2000
    // added.
    WriteBE16(record.expiryMonth, static_cast<std::uint16_t>(form.expiryMonth + 1));
    WriteBE16(record.expiryYear, static_cast<std::uint16_t>(form.expiryYear + 2000));
}

void WriteListedLines(PayloadRecord& record, const FormData& form, const CatalogHeader& header,
                      const CRecordList* catalog) {
    // Unlisted lines keep the zero bytes the record started with.
    for (int line = 0; line < kPayloadLines; ++line) {
        if (!IsLineListed(form, line))
            continue;
        const ProductRecord product = ReadProductOrBlockStart(catalog, form.productIndex[line]);
        std::memcpy(record.productId[line], product.productId, 4);
        std::memcpy(record.unitPrice[line], product.unitPrice, 4);
        WriteBE16(record.quantity[line], static_cast<std::uint16_t>(form.quantity[line]));
        // Each listed package line writes the same Fees(header) value, so the field holds it once
        // whether one or several packages are listed.
        if (IsPackage(product))
            WriteBE16(record.packageFees, static_cast<std::uint16_t>(Fees(header)));
    }
}

} // namespace

bool IsLineListed(const FormData& form, int line) {
    // An index of 0 or below means no product is chosen.
    if (form.productIndex[line] <= 0)
        return false;
    // In an order the quantity is read as signed, so a value with its top bit set counts as below
    // 0 and the line is dropped.
    if (form.isRegistration == 0)
        return static_cast<std::int32_t>(form.quantity[line]) > 0;
    // In a registration the serial's first byte is its length: 12 passes, while 0 or 200 fails.
    const std::uint8_t serialLength = form.serial[line][0];
    return serialLength >= 1 && serialLength <= kLongestListedSerial;
}

std::vector<std::uint8_t> BuildPayloadRecord(std::uint32_t clock, const FormData& form,
                                             const CatalogHeader& header,
                                             const CRecordList* catalog) {
    // Value-initialised, so every byte the steps below leave alone goes out as zero.
    PayloadRecord fixed{};
    WriteBE32(fixed.timeStamp, clock);
    // dataVersion to auxLong2 lie in the same order in both layouts.
    std::memcpy(reinterpret_cast<std::uint8_t*>(&fixed) + offsetof(PayloadRecord, dataVersion),
                &header, kCatalogHeaderPayloadBytes);
    WriteFormFields(fixed, form);
    WriteListedLines(fixed, form, header, catalog);
    try {
        std::vector<std::uint8_t> record;
        // Reserving the largest record first makes a memory shortage show here, inside the try,
        // and spares reallocations while the texts are appended.
        record.reserve(kPayloadRecordMaximum);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&fixed);
        record.assign(bytes, bytes + sizeof fixed);
        // The item list, and so the order of the texts, depends on whether the form is a
        // registration.
        for (const PayloadTextItem& item : PayloadTextItems(form.isRegistration != 0))
            AppendTextItem(record, form, item);
        return record;
    } catch (const std::bad_alloc&) {
        // An empty record is shorter than the fixed part, so PackPayload also returns empty for
        // it.
        return {};
    }
}

// Reads g_form, g_catalogHeader and g_catalog as they stand at the moment of the call.
std::vector<std::uint8_t> BuildPayloadRecord(std::uint32_t clock) {
    return BuildPayloadRecord(clock, g_form, g_catalogHeader, g_catalog);
}
