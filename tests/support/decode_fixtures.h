/*
 * Builds one fixed sample order and renders it both as mail text and as packed payload bytes, with
 * the same clock, header and catalogue each time, so the two forms describe the same order.
 * BlockText wraps payload bytes in the marker lines the mail carries around them.
 */
#pragma once
// An order as its mail text and as its payload bytes, for the decoder's tests.

#include "payload/email_text.h"
#include "payload/letter_encode.h"
#include "payload/payload_pack.h"
#include "payload/payload_record.h"
#include "support/payload_fixtures.h"

#include <string>
#include <vector>

// One fixed clock for every build, so repeated calls give identical text and payload.
constexpr std::uint32_t kOrderClock = 1700000123;

inline FormData SampleOrder() {
    FormData form{};
    form.language = 1;
    form.customerRef = 42;
    SetPStr(form.forename, "Ann", 255);
    SetPStr(form.name, "Lee", 255);
    SetPStr(form.company, "Shop Ltd", 255);
    SetPStr(form.address1, "12 rue des Tilleuls", 255);
    SetPStr(form.zipCode, "69003", 255);
    SetPStr(form.city, "Lyon", 255);
    SetPStr(form.country, "France", 254);
    SetPStr(form.email, "ann@example.com", 255);
    // Slots 0 and 2 are filled while slot 1 stays zeroed, so the order has a gap between its
    // lines.
    form.productIndex[0] = 1;
    form.quantity[0] = 2;
    form.productIndex[2] = 3;
    form.quantity[2] = 1;
    for (int i = 0; i < 4; ++i)
        SetPStr(form.cardGroup[i], std::to_string(1111 * (i + 1)), 31);
    form.expiryMonth = 4;
    form.expiryYear = 12;
    // The text holds a byte outside ASCII.
    SetPStr(form.other[0].otherText, "Formation \xE0 Lyon", 63);
    // The amount goes in as the field's big-endian bytes.
    StoreBigEndian(form.other[0].otherAmount, 45000);
    return form;
}

inline std::string SampleOrderText() {
    const auto catalog = SampleCatalog();
    return BuildEmailText(kOrderClock, SampleOrder(), SampleHeader(), catalog.get());
}

inline std::vector<std::uint8_t> SampleOrderPayload() {
    const auto catalog = SampleCatalog();
    const auto record =
        BuildPayloadRecord(kOrderClock, SampleOrder(), SampleHeader(), catalog.get());
    return PackPayload(record, kOrderClock);
}

// The payload's bytes between the two marker lines, as the mail carries them.
inline std::string BlockText(const std::vector<std::uint8_t>& payload) {
    return "{#ZVQ#}\r\n" + LetterEncode(payload) + "*******>>\r\n";
}
