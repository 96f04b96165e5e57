#include "decode/record_source.h"

std::vector<std::pair<std::string, nlohmann::ordered_json>>
SourceFields(const RecordSource& source) {
    using Json = nlohmann::ordered_json;
    return {{"input", source.input},
            {"line", source.line},
            {"message", source.message > 0 ? Json(source.message) : Json()}};
}

nlohmann::ordered_json SourceJson(const RecordSource& source) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (auto& [name, value] : SourceFields(source))
        if (!value.is_null())
            json[name] = std::move(value);
    return json;
}
