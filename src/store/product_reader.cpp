/*
 * Two ways to read a product by its number: one checks the number against the catalogue's count
 * and clears the record before reading, the other hands any number to ReadRecord unchecked.
 */
#include "store/product_reader.h"

std::int32_t ProductCount(const CRecordList* catalog) {
    return catalog ? catalog->GetCount() : 0;
}

bool ReadProductInCatalog(const CRecordList* catalog, std::int32_t number, ProductRecord& record) {
    record = ProductRecord{};
    if (number < 1 || number > ProductCount(catalog))
        return false;
    return catalog->ReadRecord(number, &record, kProductRecordSize) > 0;
}

ProductRecord ReadProductOrBlockStart(const CRecordList* catalog, std::int32_t number) {
    ProductRecord product{};
    if (catalog)
        catalog->ReadRecord(number, &product, kProductRecordSize);
    return product;
}
