#pragma once
// Reads a catalogue file's bytes for the vendor's dump, strictly: where the
// program would quietly make do with a damaged file, this says what is wrong
// and at which byte.

#include "catalog/catalog_json.h"

#include <cstdint>
#include <string>
#include <vector>

struct CatalogCheck {
    CatalogContent content;
    std::vector<std::string> errors;   // the file is damaged
    std::vector<std::string> warnings; // readable, but build would not write these bytes
};

// Each message starts with the byte offset it concerns.
CatalogCheck CheckCatalogBytes(const std::vector<std::uint8_t>& bytes);
