#pragma once
// The catalogue as the vendor writes it in JSON, and back.

#include "store/catalog_file.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Said of a catalogue without products, by build and by dump.
inline constexpr const char* kNoProductWarning =
    "the catalogue has no product; the program can take no order from it";

struct CatalogContent {
    CatalogHeader header{};
    std::vector<ProductRecord> products;
};

// Fills `content` from the JSON document; false with `error` naming the
// product number and the field when something is missing or does not fit.
bool CatalogFromJson(const nlohmann::ordered_json& document, CatalogContent& content,
                     std::string& error);

// The JSON document for a catalogue, including the data version text the
// program will show; CatalogFromJson reads it back to the same bytes.
nlohmann::ordered_json CatalogToJson(const CatalogContent& content);
