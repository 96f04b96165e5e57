#pragma once
// Gathers a confirmed order or registration into the payload record: the
// fixed part from the form, the catalogue header and the listed lines'
// product records, then the texts block.

#include "app/form_data.h"
#include "store/catalog_file.h"

#include <cstdint>
#include <vector>

// A line counts when a product is chosen and, in an order, its quantity is
// above 0, in a registration, its serial number has 1 to 127 characters.
bool IsLineListed(const FormData& form, int line);

// The record's bytes for the clock value `clock`; empty when memory runs out.
std::vector<std::uint8_t> BuildPayloadRecord(std::uint32_t clock, const FormData& form,
                                             const CatalogHeader& header,
                                             const CRecordList* catalog);
// The same from the run's form and catalogue.
std::vector<std::uint8_t> BuildPayloadRecord(std::uint32_t clock);
