#pragma once
// The readable lines the customer's program writes in front of the letter
// block ("Product order :" with forename, name and company, then one line
// per listed product) come from the same form as the record. The payload's
// byte sum cannot see two changes that cancel out, but such a change rarely
// keeps the record in step with these lines, so they are held against it.
//
// Mail programs touch these lines: quote prefixes, trailing blanks, lines
// wrapped or joined, 8-bit text turned into UTF-8 (or a character they lack
// into '?'), an HTML part reduced to text. None of that counts: blanks are
// ignored and a character outside ASCII may have become any other one. A
// mail holding the block alone (no title line) is not held against anything.

#include "decode/catalog_pricing.h"
#include "decode/payload_reader.h"

#include <optional>
#include <string>
#include <vector>

// Each way the lines contradict the record, as a short reason. `readable`
// are the lines before the block, nearest last; `productNames` (Windows-1252)
// are the names of the record's listed lines in order, when the catalogue
// that wrote the mail is known.
std::vector<std::string>
ReadableLineMismatches(const std::vector<std::string>& readable, const DecodedPayload& payload,
                       const std::optional<std::vector<std::string>>& productNames);

// The same with the names from the vendor's catalogue, when one is given.
std::vector<std::string> ReadableLineMismatches(const std::vector<std::string>& readable,
                                                const DecodedPayload& payload,
                                                const CCatalogPrices* catalog);
