#include "decode/record_source.h"

#include <string>

namespace {

void AddIfGiven(nlohmann::ordered_json& json, const char* key, const std::string& value) {
    if (!value.empty())
        json[key] = value;
}

} // namespace

nlohmann::ordered_json SourceJson(const RecordSource& source) {
    nlohmann::ordered_json json{{"input", std::string(source.input)}, {"line", source.line}};
    if (source.message > 0)
        json["message"] = source.message;
    if (!source.file.empty())
        json["file"] = std::string(source.file);
    AddIfGiven(json, "from", source.mail.from);
    AddIfGiven(json, "date", source.mail.date);
    AddIfGiven(json, "subject", source.mail.subject);
    AddIfGiven(json, "messageId", source.mail.messageId);
    return json;
}

nlohmann::ordered_json LocationJson(const CSeenOrders& seen, const OrderLocation& location) {
    nlohmann::ordered_json json{{"input", seen.InputName(location.input)}, {"line", location.line}};
    if (location.message > 0)
        json["message"] = location.message;
    return json;
}
