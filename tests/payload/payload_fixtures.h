/*
 * Builds the fixed inputs of the payload tests: product records with a big-endian id and price, a
 * list of such records, a catalogue header with a recognisable value in each field, and forms.
 * FullForm fills every counted text of a form to its capacity with its own character. Record tests
 * can then find each text by its offset and fill character.
 */
#pragma once
// Forms, catalogue headers and catalogues for the payload's tests.

#include "app/byte_order.h"
#include "app/form_data.h"
#include "app/pstring.h"
#include "store/catalog_file.h"
#include "store/record_list.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Id and price are stored big-endian; the description is "About " followed by the name.
inline ProductRecord MakeProduct(std::uint32_t id, std::uint32_t price, bool package,
                                 const std::string& name) {
    ProductRecord product{};
    WriteBE32(product.productId, id);
    WriteBE32(product.unitPrice, price);
    product.isPackage = package ? 1 : 0;
    SetPStr(product.name, name, 63);
    SetPStr(product.description, "About " + name, 255);
    return product;
}

inline std::unique_ptr<CRecordList> MakeCatalog(const std::vector<ProductRecord>& products) {
    // Fixed-size records keep the vector's order, which is the order the form's 1-based product
    // numbers count in.
    auto catalog = std::make_unique<CRecordList>(Fixed, kProductRecordSize);
    for (const ProductRecord& product : products)
        catalog->AddRecord(&product, kProductRecordSize);
    return catalog;
}

// Three products; the third is a package.
inline std::unique_ptr<CRecordList> SampleCatalog() {
    // Ids 7, 0x01020304 and 900 with prices 10000, 1999 and 11900; the middle id shows where each
    // byte lands in the record.
    return MakeCatalog({MakeProduct(7, 10000, false, "Agenda"),
                        MakeProduct(0x01020304, 1999, false, "Carnet d'adresses"),
                        MakeProduct(900, 11900, true, "Coffret (CD-ROM)")});
}

inline CatalogHeader SampleHeader() {
    CatalogHeader header{};
    WriteBE32(header.dataVersion, 12345);
    std::memcpy(header.vendorCode, "ABCD", 4);
    WriteBE16(header.auxWord, 0xA1B2);
    SetPStr(header.currency, "EUR", 11);
    WriteBE32(header.fees, 0x00011770); // 715.36: the payload keeps 0x1770
    WriteBE32(header.auxLong1, 0xC1C2C3C4);
    WriteBE32(header.auxLong2, 0xD1D2D3D4);
    SetPStr(header.contactLine, "Atelier", 63);
    SetPStr(header.vendorEmail, "orders@example.com", 255);
    return header;
}

// Fills a counted-string field completely with one repeated character.
template <std::size_t N> void FillField(std::uint8_t (&field)[N], char c, std::size_t length) {
    // The first byte holds the length and no bound is checked, so length must be at most N - 1;
    // for example, 31 fits a 32-byte serial field.
    field[0] = static_cast<std::uint8_t>(length);
    std::memset(field + 1, c, length);
}

// Every text at its longest, every line chosen.
inline FormData FullForm(bool registration) {
    FormData form{};
    form.customerRef = 0x11223344;
    form.language = 1;
    form.isRegistration = registration ? 1 : 0;
    std::uint8_t* const address[] = {form.forename, form.name,    form.company, form.address1,
                                     form.address2, form.zipCode, form.city,    form.state};
    // Letters 'a' to 'h' fill the eight address texts, then 'i' to 'l' go to country, email, phone
    // and fax; the record tests look for these letters.
    char c = 'a';
    for (std::uint8_t* field : address) {
        field[0] = 255;
        std::memset(field + 1, c++, 255);
    }
    // Country holds 254 characters, one fewer than the other texts.
    FillField(form.country, c++, 254);
    FillField(form.email, c++, 255);
    FillField(form.phone, c++, 255);
    FillField(form.fax, c++, 255);
    for (int i = 0; i < 8; ++i) {
        // Product numbers cycle 1, 2, 3 over the eight lines and quantities run 1 to 8, so every
        // line is listed in either mode.
        form.productIndex[i] = 1 + i % 3;
        form.quantity[i] = static_cast<std::uint32_t>(i + 1);
        FillField(form.serial[i], static_cast<char>('0' + i), 31);
    }
    for (int i = 0; i < 4; ++i)
        FillField(form.cardGroup[i], static_cast<char>('A' + i), 31);
    form.expiryMonth = 11;
    form.expiryYear = 9;
    FillField(form.other[0].otherText, 'x', 63);
    // 123456 is 0x0001E240.
    StoreBigEndian(form.other[0].otherAmount, 123456);
    FillField(form.other[1].otherText, 'y', 63);
    // -250 wraps to 0xFFFFFF06.
    StoreBigEndian(form.other[1].otherAmount, static_cast<std::uint32_t>(-250));
    return form;
}
