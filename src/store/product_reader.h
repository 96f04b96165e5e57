#pragma once
// Reading one product of the catalogue for the pages.

#include "store/catalog_file.h"

#include <cstdint>

// The catalogue's product count, 0 before a catalogue list exists.
std::int32_t CatalogCount();

// Product `number` (1 ... CatalogCount()) into `record`, cleared first. A
// number outside the catalogue, such as one remembered from a larger
// catalogue, reads nothing: the record stays zero (no price, no package, no
// name or description), so a line whose list shows no product costs nothing.
// False when nothing was read.
bool ReadProduct(std::int32_t number, ProductRecord& record);
