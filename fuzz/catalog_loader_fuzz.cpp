// The catalogue loader on whole file bytes, as the program reads the file
// the vendor ships: the header, the product list and the data version text,
// then every product as the pages and the e-mail text read it.

#include "app/form_data.h"
#include "fuzz_support.h"
#include "payload/email_text.h"
#include "store/catalog_file.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every product number a remembered form may hold, in range or not.
void ReadEveryProduct(const CRecordList& list) {
    const std::int32_t count = list.GetCount();
    for (std::int32_t k = -1; k <= count + 1; ++k) {
        ProductRecord record{};
        const std::int32_t copied = list.ReadRecord(k, &record, kProductRecordSize);
        FUZZ_CHECK(copied >= 0 && copied <= kProductRecordSize);
        FUZZ_CHECK(PStrText(record.name).size() <= 63);
        FUZZ_CHECK(PStrText(record.description).size() <= 255);
    }
}

// An order of one of each product the list may be asked for.
void BuildMail(const CatalogHeader& header, const CRecordList& list) {
    FormData form{};
    const std::int32_t count = list.GetCount();
    const std::int32_t products[8] = {1, 2, 3, count, count + 1, 0x7FFFFFFF, -1, 4};
    for (int line = 0; line < 8; ++line) {
        form.productIndex[line] = products[line];
        form.quantity[line] = 1;
    }
    FUZZ_CHECK(!BuildEmailText(0x12345678, form, header, &list).empty());
}

void LoadFrom(CStream& stream, std::size_t fileSize) {
    CatalogHeader header{};
    CRecordList list(Fixed, kProductRecordSize);
    std::string dataVersion;
    const bool matched = LoadCatalog(stream, header, list, dataVersion);
    FUZZ_CHECK(matched == (!dataVersion.empty()));
    // Nothing takes more memory than the file can fill.
    FUZZ_CHECK(static_cast<std::size_t>(list.GetCapacity()) <= fileSize + 2048);
    FUZZ_CHECK(static_cast<std::size_t>(list.Records().GetCapacity()) <= fileSize + 2048);
    FUZZ_CHECK(PStrText(header.currency).size() <= 11);
    FUZZ_CHECK(PStrText(header.contactLine).size() <= 63);
    FUZZ_CHECK(PStrText(header.vendorEmail).size() <= 255);
    ReadEveryProduct(list);
    BuildMail(header, list);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    CMemoryStream file(bytes);
    LoadFrom(file, size);
    CUnknownLengthStream pipe(bytes);
    LoadFrom(pipe, size);
    return 0;
}
