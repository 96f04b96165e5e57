#pragma once
// Parses the catalogue JSON, refusing what a plain parse lets through without
// a word: a field given twice in one object, where the last one would win.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// False with `error` saying where the text is not JSON, or which field is
// given twice, in which product and on which line.
bool ParseCatalogDocument(const std::vector<std::uint8_t>& bytes, nlohmann::ordered_json& document,
                          std::string& error);
