#pragma once
// Where a record came from. Its fields reach the JSON ("source") and the CSV
// columns through SourceFields alone, so a field added here shows in both.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct RecordSource {
    std::string input;    // "-" or the file's name
    int message = 0;      // 1-based in an mbox, 0 for a single message
    std::size_t line = 0; // of the block's "{#ZVQ#}" marker
};

// The fields in their order; a field the source lacks is null (left out of
// the JSON, an empty CSV cell). The names are the same for every source.
std::vector<std::pair<std::string, nlohmann::ordered_json>>
SourceFields(const RecordSource& source);

nlohmann::ordered_json SourceJson(const RecordSource& source);
