#pragma once
// One decoded record as zelvo-decode prints it: a JSON object on a line (or
// indented), or its CSV rows; priced against the catalogue when one is given.

#include "decode/catalog_pricing.h"
#include "decode/payload_reader.h"
#include "decode/record_source.h"

#include <iosfwd>

enum class OutputFormat { Json, Csv };

struct RecordFormat {
    OutputFormat format = OutputFormat::Json;
    bool pretty = false;
    bool maskCard = false;
    const CCatalogPrices* catalog = nullptr;
};

void PrintRecord(const RecordSource& source, const DecodedPayload& payload,
                 const RecordFormat& format, std::ostream& out);
