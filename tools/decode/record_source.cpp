/*
 * Turns a RecordSource into named JSON values in one fixed order, mapping empty texts and a
 * message number of 0 to null. It builds the "source" object from those values and leaves the
 * nulls out.
 */
#include "decode/record_source.h"

namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

} // namespace

std::vector<std::pair<std::string, nlohmann::ordered_json>>
SourceFields(const RecordSource& source) {
    // input and line are never null, so they appear in every source object, even when the input is
    // empty or the line is 0.
    return {{"input", source.input},
            {"line", source.line},
            {"message", source.message > 0 ? Json(source.message) : Json()},
            {"file", TextOrNull(source.file)},
            {"from", TextOrNull(source.mail.from)},
            {"date", TextOrNull(source.mail.date)},
            {"subject", TextOrNull(source.mail.subject)},
            {"messageId", TextOrNull(source.mail.messageId)}};
}

nlohmann::ordered_json SourceJson(const RecordSource& source) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (auto& [name, value] : SourceFields(source))
        if (!value.is_null())
            json[name] = std::move(value);
    return json;
}

nlohmann::ordered_json LocationJson(const CSeenOrders& seen, const OrderLocation& location) {
    // A stored location has no file or mail, so only input, line and a non-zero message reach the
    // object.
    return SourceJson(RecordSource{.input = seen.InputName(location.input),
                                   .message = static_cast<int>(location.message),
                                   .line = location.line,
                                   .file = {},
                                   .mail = {}});
}
