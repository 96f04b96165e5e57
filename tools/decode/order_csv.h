#pragma once
// Records as CSV for the vendor's accounts (RFC 4180, UTF-8, CR LF): one row
// per product line ("product"), per other line that carries anything
// ("other") and for the fees an order charges ("fees"); a record without any
// of them gives one row of kind "record". Every row repeats the record's key
// fields and its source. Amounts are decimals with two places.

#include "decode/record_source.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// With `priced` (a catalogue given) the columns of names, subtotals, the
// catalogue's mismatches and the record's total are added.
std::string CsvHeader(bool priced);

// The rows of one record, from the object zelvo-decode prints for it.
std::string CsvRows(const RecordSource& source, const nlohmann::ordered_json& record, bool priced);

// One field as RFC 4180 writes it: quoted when it holds a comma, a quote or a
// line end, quotes doubled.
std::string CsvField(std::string_view text);
