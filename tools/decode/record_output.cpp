/*
 * Builds one record's JSON (its source first, then the payload fields, priced when a catalogue is
 * set) and writes either that object, on one line or indented by two, or the CSV rows made from
 * the same object.
 */
#include "decode/record_output.h"

#include "decode/order_csv.h"
#include "decode/order_json.h"

#include <optional>
#include <ostream>

void PrintRecord(const RecordSource& source, const DecodedPayload& payload,
                 const RecordFormat& format, std::ostream& out) {
    std::optional<PricedRecord> priced;
    if (format.catalog)
        priced = PriceRecord(payload, *format.catalog);
    nlohmann::ordered_json json;
    json["source"] = SourceJson(source);
    // priced lives until this call ends, so the pointer handed on is used only while the JSON is
    // built.
    json.update(PayloadToJson(
        payload, {.maskCard = format.maskCard, .priced = priced ? &*priced : nullptr}));
    if (format.format == OutputFormat::Csv) {
        out << CsvRows(source, json, format.catalog != nullptr);
        return;
    }
    // Texts are UTF-8 already; a file name that is not becomes U+FFFD.
    out << json.dump(format.pretty ? 2 : -1, ' ', false,
                     nlohmann::ordered_json::error_handler_t::replace)
        << '\n';
}
