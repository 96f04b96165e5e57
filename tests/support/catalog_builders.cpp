/*
 * Builds catalogue test data through the store's own code: product values become records, records
 * become a fixed-size record list or the bytes WriteCatalog produces, and those bytes are read
 * back by LoadCatalog into the program's globals.
 */
#include "support/catalog_builders.h"

#include "app/byte_stream.h"

std::vector<ProductRecord> MakeProductRecords(const std::vector<ProductValues>& products) {
    std::vector<ProductRecord> records;
    for (const ProductValues& product : products)
        records.push_back(MakeProductRecord(product));
    return records;
}

std::unique_ptr<CRecordList> MakeProductList(const std::vector<ProductRecord>& products) {
    auto list = std::make_unique<CRecordList>(Fixed, kProductRecordSize);
    for (const ProductRecord& product : products)
        list->AddRecord(&product, kProductRecordSize);
    return list;
}

std::vector<std::uint8_t> CatalogFileBytes(const CatalogHeader& header,
                                           const std::vector<ProductRecord>& products) {
    CMemoryStream file;
    // A failed write yields an empty vector rather than a partial file.
    if (!WriteCatalog(file, header, products.data(), products.size()))
        return {};
    return file.Bytes();
}

bool LoadCatalogGlobals(const CatalogHeader& header, const std::vector<ProductRecord>& products,
                        std::string& dataVersion) {
    CMemoryStream file(CatalogFileBytes(header, products));
    // g_catalog is dereferenced, so it must already exist; LoadCatalog fills it and
    // g_catalogHeader in place.
    return LoadCatalog(file, g_catalogHeader, *g_catalog, dataVersion);
}
