/*
 * Builds fixed inputs for the payload tests: single products and a three-product catalogue through
 * the store's record builders, a catalogue header through MakeCatalogHeader, and a form filled to
 * its limits. FullForm fills every counted text (a length byte, then that many characters) to its
 * full length, uses all eight order lines and both extra lines, and gives each field its own
 * filler character. Because the store's builders make the records and the header, these fixtures
 * follow the store's layout rather than one of their own.
 */
#pragma once
// Forms, catalogue headers and catalogues for the tests of the payload and
// of the vendor's tools that read it.

#include "app/byte_order.h"
#include "app/form_data.h"
#include "app/pstring.h"
#include "store/catalog_file.h"
#include "store/catalog_records.h"
#include "store/record_list.h"
#include "support/catalog_builders.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

inline ProductRecord MakeProduct(std::uint32_t id, std::uint32_t price, bool package,
                                 const std::string& name) {
    // Each description is derived from its name, so the two texts differ and can still be matched
    // up: "Agenda" gives "About Agenda".
    const std::string description = "About " + name;
    return MakeProductRecord({.productId = id,
                              .unitPrice = price,
                              .isPackage = package,
                              .name = name,
                              .description = description});
}

// Three products; the third is a package.
inline std::unique_ptr<CRecordList> SampleCatalog() {
    // The second id, 0x01020304, has four different bytes, so any reordering of them gives a
    // different value; the third product is the only one with the package flag set.
    return MakeProductList({MakeProduct(7, 10000, false, "Agenda"),
                            MakeProduct(0x01020304, 1999, false, "Carnet d'adresses"),
                            MakeProduct(900, 11900, true, "Coffret (CD-ROM)")});
}

inline CatalogHeader SampleHeader() {
    // The auxiliary fields hold values whose bytes all differ from one another, so each field can
    // be told apart wherever it ends up.
    return MakeCatalogHeader({.dataVersion = 12345,
                              .vendorCode = "ABCD",
                              .auxWord = 0xA1B2,
                              .currency = "EUR",
                              .fees = 0x00011770, // 715.36: the payload keeps 0x1770
                              .auxLong1 = 0xC1C2C3C4,
                              .auxLong2 = 0xD1D2D3D4,
                              .contactLine = "Atelier",
                              .vendorEmail = "orders@example.com"});
}

// Fills a counted-string field completely with one repeated character.
template <std::size_t N> void FillField(std::uint8_t (&field)[N], char c, std::size_t length) {
    // The caller must keep length below N and below 256; nothing here checks either bound.
    field[0] = static_cast<std::uint8_t>(length);
    std::memset(field + 1, c, length);
}

// Every text at its longest, every line chosen.
inline FormData FullForm(bool registration) {
    FormData form{};
    form.customerRef = 0x11223344;
    form.language = 1;
    form.isRegistration = registration ? 1 : 0;
    // These eight fields take the fillers 'a' to 'h' in this order, so c is 'i' when the loop ends
    // and country, email, phone and fax get 'i', 'j', 'k' and 'l'.
    std::uint8_t* const address[] = {form.forename, form.name,    form.company, form.address1,
                                     form.address2, form.zipCode, form.city,    form.state};
    char c = 'a';
    for (std::uint8_t* field : address) {
        // A length byte of 255 followed by 255 characters, so each of these fields must hold at
        // least 256 bytes.
        field[0] = 255;
        std::memset(field + 1, c++, 255);
    }
    // Country is filled to 254 characters and not 255.
    FillField(form.country, c++, 254);
    FillField(form.email, c++, 255);
    FillField(form.phone, c++, 255);
    FillField(form.fax, c++, 255);
    for (int i = 0; i < 8; ++i) {
        // productIndex runs 1, 2, 3, 1, 2, 3, 1, 2, so every product of a three-product catalogue
        // such as SampleCatalog is ordered; quantities run 1 to 8, and serial i is 31 copies of
        // the digit i.
        form.productIndex[i] = 1 + i % 3;
        form.quantity[i] = static_cast<std::uint32_t>(i + 1);
        FillField(form.serial[i], static_cast<char>('0' + i), 31);
    }
    for (int i = 0; i < 4; ++i)
        FillField(form.cardGroup[i], static_cast<char>('A' + i), 31);
    form.expiryMonth = 11;
    form.expiryYear = 9;
    FillField(form.other[0].otherText, 'x', 63);
    StoreBigEndian(form.other[0].otherAmount, 123456);
    FillField(form.other[1].otherText, 'y', 63);
    // The cast turns -250 into its 32-bit two's-complement form, 0xFFFFFF06, which is then stored
    // big-endian.
    StoreBigEndian(form.other[1].otherAmount, static_cast<std::uint32_t>(-250));
    return form;
}
