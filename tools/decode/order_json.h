#pragma once
// A decoded payload as the JSON object zelvo-decode prints: texts in UTF-8,
// amounts and prices in hundredths of the catalogue's currency.

#include "decode/catalog_pricing.h"
#include "decode/payload_reader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>

// "2023-11-14T22:13:20Z" for the seconds since 1970 (UTC).
std::string IsoTime(std::uint32_t seconds);

struct RecordJsonOptions {
    bool maskCard = false;                // every card group but the last as "****"
    const PricedRecord* priced = nullptr; // names, subtotals, fees and total
};

nlohmann::ordered_json PayloadToJson(const DecodedPayload& payload,
                                     const RecordJsonOptions& options = {});

// The card groups as printed: "****" for a filled group but the last when
// masked, so the vendor's files keep only what identifies the card.
std::array<std::string, 4> PrintedCardGroups(const DecodedPayload& payload, bool mask);
