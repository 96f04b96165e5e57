#pragma once
// Catalogues for tests: lists of products, and catalogue files as bytes or
// loaded into the program's globals. Records and headers are built by the
// store's own builders.

#include "store/catalog_file.h"
#include "store/catalog_records.h"
#include "store/record_list.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

std::vector<ProductRecord> MakeProductRecords(const std::vector<ProductValues>& products);

// The products as the program's catalogue list holds them.
std::unique_ptr<CRecordList> MakeProductList(const std::vector<ProductRecord>& products);

// The catalogue file the vendor's tool would write.
std::vector<std::uint8_t> CatalogFileBytes(const CatalogHeader& header,
                                           const std::vector<ProductRecord>& products);

// Fills g_catalogHeader and the existing g_catalog as the catalogue file
// would; false when the file would not load.
bool LoadCatalogGlobals(const CatalogHeader& header, const std::vector<ProductRecord>& products,
                        std::string& dataVersion);
