#pragma once
// A decoded payload as the JSON object zelvo-decode prints: texts in UTF-8,
// amounts and prices in hundredths of the catalogue's currency.

#include "decode/payload_reader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

// "2023-11-14T22:13:20Z" for the seconds since 1970 (UTC).
std::string IsoTime(std::uint32_t seconds);

nlohmann::ordered_json PayloadToJson(const DecodedPayload& payload);
