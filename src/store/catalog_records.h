#pragma once
// Catalogue records built from their values: the one place that writes the
// header's and a product's fields, for the vendor's tool, tests and benchmarks.

#include "store/catalog_file.h"

#include <cstdint>
#include <string_view>

struct ProductValues {
    std::uint32_t productId = 0;
    std::uint32_t unitPrice = 0; // hundredths
    bool isPackage = false;
    std::string_view name = {};        // Windows-1252; cut to 63 characters
    std::string_view description = {}; // Windows-1252; cut to 255 characters
};

// A zero-filled record holding the values.
ProductRecord MakeProductRecord(const ProductValues& values);

struct CatalogHeaderValues {
    std::int32_t dataVersion = 0;
    std::string_view vendorCode = {}; // its first four bytes; empty or shorter: zero-filled
    std::uint16_t auxWord = 0;
    std::string_view currency = {}; // Windows-1252; cut to 11 characters
    std::uint32_t fees = 0;         // hundredths
    std::uint32_t auxLong1 = 0;
    std::uint32_t auxLong2 = 0;
    std::string_view contactLine = {}; // Windows-1252; cut to 63 characters
    std::string_view vendorEmail = {}; // Windows-1252; cut to 255 characters
};

// A zero-filled header holding the values.
CatalogHeader MakeCatalogHeader(const CatalogHeaderValues& values);
