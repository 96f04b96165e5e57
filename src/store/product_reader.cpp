#include "store/product_reader.h"

#include <cstring>

std::int32_t CatalogCount() {
    return g_catalog ? g_catalog->GetCount() : 0;
}

bool ReadProduct(std::int32_t number, ProductRecord& record) {
    std::memset(&record, 0, sizeof record);
    if (number < 1 || number > CatalogCount())
        return false;
    return g_catalog->ReadRecord(number, &record, kProductRecordSize) > 0;
}
