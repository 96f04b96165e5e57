/*
 * Builds the benchmark fixtures: a registration form with every text at its longest, from seeded
 * bench text, and a catalogue holding products 1 to 3, the ones the form's lines name.
 */
#include "largest_form.h"

#include "app/byte_order.h"
#include "app/pstring.h"
#include "bench_text.h"
#include "store/catalog_records.h"

#include <cstring>
#include <string>

namespace {

// N only binds the array; the written length is passed separately.
template <std::size_t N>
void FillText(std::uint8_t (&field)[N], std::size_t length, std::uint32_t seed) {
    SetPStr(field, MakeBenchText(length, seed), static_cast<int>(length));
}

} // namespace

FormData LargestForm() {
    FormData form{};
    form.isRegistration = 1;
    std::uint8_t* const address[] = {form.forename, form.name,    form.company, form.address1,
                                     form.address2, form.zipCode, form.city,    form.state,
                                     form.email,    form.phone,   form.fax};
    // Each text gets its own seed, which counts on through country, serials and other lines.
    std::uint32_t seed = 1;
    for (std::uint8_t* field : address)
        SetPStr(field, MakeBenchText(255, seed++), 255);
    FillText(form.country, 254, seed++);
    for (int i = 0; i < 8; ++i) {
        // Lines cycle through products 1, 2, 3, 1 and so on; quantities run 1 to 8.
        form.productIndex[i] = 1 + i % 3;
        form.quantity[i] = static_cast<std::uint32_t>(i + 1);
        FillText(form.serial[i], 31, seed++);
    }
    FillText(form.other[0].otherText, 63, seed++);
    FillText(form.other[1].otherText, 63, seed++);
    // Only the first other line gets an amount; the second keeps the zero of the value-initialised
    // form.
    StoreBigEndian(form.other[0].otherAmount, 123456);
    return form;
}

std::unique_ptr<CRecordList> BenchCatalog() {
    auto catalog = std::make_unique<CRecordList>(Fixed, kProductRecordSize);
    for (std::uint32_t id = 1; id <= 3; ++id) {
        const std::string name = MakeBenchText(63, 100 + id);
        const ProductRecord product =
            MakeProductRecord({.productId = id, .unitPrice = 1999 * id, .name = name});
        catalog->AddRecord(&product, kProductRecordSize);
    }
    return catalog;
}

CatalogHeader BenchHeader() {
    return MakeCatalogHeader(
        {.vendorCode = "PVRT", .currency = "EUR", .vendorEmail = "commandes@example.com"});
}
