#pragma once
// Reading one product of a catalogue by its number (1 ... count). The pages
// and the payload differ on a number outside the catalogue, such as one
// remembered from a larger catalogue; both rules live here, named for what
// they do.

#include "store/catalog_file.h"

#include <cstdint>

// The catalogue's product count; 0 without a catalogue.
std::int32_t ProductCount(const CRecordList* catalog);

// The pages' rule: product `number` into `record`, cleared first. A number
// outside the catalogue reads nothing: the record stays zero (no price, no
// package, no name), so a line whose list shows no product costs nothing.
// False when nothing was read.
bool ReadProductInCatalog(const CRecordList* catalog, std::int32_t number, ProductRecord& record);

// The payload's rule: the record as the record list reads it, which for a
// number outside the list is the record at the start of the block; read into
// a zero-filled record, all zero without a catalogue. Stored forms and the
// vendor's tools rely on what this has always carried.
ProductRecord ReadProductOrBlockStart(const CRecordList* catalog, std::int32_t number);
