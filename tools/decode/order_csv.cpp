/*
 * Turns the JSON object printed for a record into CSV lines. RecordFields builds the columns every
 * row repeats, WithLine appends the line columns, and CsvRows emits one row per product, per kept
 * other line and for charged fees. CsvHeader passes the column names through the same WithLine, so
 * header and rows keep one column order as long as both use the same priced flag.
 */
#include "decode/order_csv.h"

#include "dialogs/rules/money.h"

#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Row = std::vector<std::string>;

std::string Amount(const Json& hundredths) {
    return FormatAmount(hundredths.get<Hundredths>());
}

// Each field goes through CsvField, and each line ends in CR LF.
std::string Joined(const Row& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : ",") + CsvField(fields[i]);
    return line + "\r\n";
}

// Null gives an empty field, a string gives its text without quotes, and any other value gives its
// JSON form, e.g. 12 as "12".
std::string Text(const Json& value) {
    if (value.is_null())
        return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The columns every row of a record repeats.
Row RecordFields(const RecordSource& source, const Json& record, bool priced) {
    const Json& address = record["address"];
    Row row{Text(record["time"]), Text(record["mode"]), Text(address["forename"]),
            Text(address["name"]), Text(address["email"])};
    for (const auto& [name, value] : SourceFields(source))
        row.push_back(Text(value));
    if (priced)
        row.push_back(record.contains("total") ? Amount(record["total"]) : "");
    std::string suspect;
    for (const Json& reason : record.value("suspect", Json::array()))
        suspect += (suspect.empty() ? "" : "; ") + reason.get<std::string>();
    row.push_back(suspect);
    // Four card columns always appear; a record without cardGroups, such as a registration, leaves
    // them empty.
    for (std::size_t g = 0; g < 4; ++g)
        row.push_back(record.contains("cardGroups") ? Text(record["cardGroups"][g]) : "");
    row.push_back(Text(record["expiryMonth"]));
    row.push_back(Text(record["expiryYear"]));
    return row;
}

struct LineFields {
    std::string line, productId, productName, quantity, unitPrice, subtotal, mismatch, serial, text,
        amount;
};

// With priced, productName follows productId, and subtotal and catalogMismatch follow unitPrice;
// CsvHeader depends on this same order.
Row WithLine(Row row, const LineFields& f, bool priced) {
    row.insert(row.end(), {f.line, f.productId});
    if (priced)
        row.push_back(f.productName);
    row.insert(row.end(), {f.quantity, f.unitPrice});
    if (priced)
        row.insert(row.end(), {f.subtotal, f.mismatch});
    row.insert(row.end(), {f.serial, f.text, f.amount});
    return row;
}

LineFields ProductFields(const Json& line) {
    LineFields f;
    f.line = Text(line["line"]);
    f.productId = Text(line["productId"]);
    f.productName = Text(line.value("name", Json()));
    f.quantity = Text(line["quantity"]);
    f.unitPrice = Amount(line["unitPrice"]);
    f.subtotal = line.contains("subtotal") ? Amount(line["subtotal"]) : "";
    f.mismatch = Text(line.value("catalogMismatch", Json()));
    f.serial = Text(line.value("serial", Json()));
    return f;
}

// The fees an order charges: with a catalogue as priced, without one when
// the record says its page charged them.
std::string Fees(const Json& record) {
    // A priced record decides by feesCharged, and zero gives no fees row. Without pricing, an
    // order with nonzero packageFees shows the catalogue's fees taken from the record.
    if (record.contains("feesCharged"))
        return record["feesCharged"] != 0 ? Amount(record["feesCharged"]) : "";
    if (record["mode"] == "order" && record["packageFees"] != 0)
        return Amount(record["catalog"]["fees"]);
    return {};
}

} // namespace

std::string CsvField(std::string_view text) {
    // Example: a"b becomes "a""b" inside outer quotes; text with no comma, quote or line break is
    // returned as is.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string CsvHeader(bool priced) {
    Row header{"kind", "time", "mode", "forename", "name", "email"};
    // The names come from SourceFields of a default source, prefixed with "source.". Each row
    // takes its values from the record's own source, in the order SourceFields yields them.
    for (const auto& [name, value] : SourceFields(RecordSource{}))
        header.push_back("source." + name);
    if (priced)
        header.push_back("total");
    header.insert(header.end(),
                  {"suspect", "card1", "card2", "card3", "card4", "expiryMonth", "expiryYear"});
    const LineFields names{"line",     "productId",       "productName", "quantity", "unitPrice",
                           "subtotal", "catalogMismatch", "serial",      "text",     "amount"};
    return Joined(WithLine(header, names, priced));
}

std::string CsvRows(const RecordSource& source, const Json& record, bool priced) {
    const Row common = RecordFields(source, record, priced);
    std::string rows;
    auto add = [&](const char* kind, const LineFields& fields) {
        Row row{kind};
        row.insert(row.end(), common.begin(), common.end());
        rows += Joined(WithLine(row, fields, priced));
    };
    for (const Json& line : record["lines"])
        add("product", ProductFields(line));
    for (const Json& other : record["otherLines"]) {
        if (other["text"] == "" && other["amount"] == 0)
            continue;
        LineFields f;
        f.text = Text(other["text"]);
        f.amount = Amount(other["amount"]);
        add("other", f);
    }
    if (const std::string fees = Fees(record); !fees.empty()) {
        LineFields f;
        f.amount = fees;
        add("fees", f);
    }
    // The "record" row keeps a record visible when it has no product, other or fees row; its line
    // columns are empty.
    if (rows.empty())
        add("record", LineFields{});
    return rows;
}
