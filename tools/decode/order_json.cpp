/*
 * Builds the ordered JSON object for a decoded payload, converting every text from CP1252 to
 * UTF-8. When a priced record is given, it also adds per-line names and subtotals, plus fees and
 * total. Because ordered_json keeps insertion order, the order of assignments in PayloadToJson is
 * the key order of the printed object. The CSV writer reads the same keys, such as cardGroups,
 * feesCharged and total, so renaming one affects both outputs.
 */
#include "decode/order_json.h"

#include "app/cp1252.h"

#include <chrono>
#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

std::string Text(const std::string& cp1252) {
    return Cp1252ToUtf8(cp1252);
}

const char* LanguageName(std::int32_t language) {
    switch (language) {
    case 0:
        return "English";
    case 1:
        return "French";
    case 2:
        return "third language";
    default:
        return "unknown";
    }
}

Json CatalogJson(const DecodedPayload& p) {
    return Json{{"dataVersion", p.dataVersion},
                {"vendorCode", Text(p.vendorCode)},
                {"auxWord", p.auxWord},
                {"currency", Text(p.currency)},
                {"fees", p.fees},
                {"auxLong1", p.auxLong1},
                {"auxLong2", p.auxLong2}};
}

Json AddressJson(const PayloadAddress& a) {
    return Json{{"forename", Text(a.forename)}, {"name", Text(a.name)},
                {"company", Text(a.company)},   {"address1", Text(a.address1)},
                {"address2", Text(a.address2)}, {"zipCode", Text(a.zipCode)},
                {"city", Text(a.city)},         {"state", Text(a.state)},
                {"country", Text(a.country)},   {"email", Text(a.email)},
                {"phone", Text(a.phone)},       {"fax", Text(a.fax)}};
}

// A line with zero product, price and quantity and no serial is left out of the output.
bool CarriesSomething(const PayloadLine& line) {
    return line.productId != 0 || line.unitPrice != 0 || line.quantity != 0 || !line.serial.empty();
}

// A linear search that matches PricedLine::line against the 0-based index, while the printed
// "line" field is one higher. It returns null when there is no pricing or no match.
const PricedLine* PricedLineOf(const RecordJsonOptions& options, std::size_t line) {
    if (!options.priced)
        return nullptr;
    for (const PricedLine& priced : options.priced->lines)
        if (priced.line == line)
            return &priced;
    return nullptr;
}

void AddPricing(Json& entry, const PricedLine* priced) {
    if (!priced)
        return;
    entry["name"] = Text(priced->name);
    entry["subtotal"] = priced->subtotal;
    // catalogMismatch is written only when there is a mismatch, so its absence means the line
    // agreed.
    if (priced->mismatch != CatalogMismatch::None)
        entry["catalogMismatch"] = MismatchName(priced->mismatch);
}

// The lines that carry anything; "line" counts from 1 as the form shows them.
Json LinesJson(const DecodedPayload& p, const RecordJsonOptions& options) {
    Json lines = Json::array();
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const PayloadLine& line = p.lines[i];
        if (!CarriesSomething(line))
            continue;
        Json entry{{"line", i + 1},
                   {"productId", line.productId},
                   {"unitPrice", line.unitPrice},
                   {"quantity", line.quantity}};
        // Serials belong to the registration layout only; order lines get no serial key.
        if (p.registrationLayout)
            entry["serial"] = Text(line.serial);
        AddPricing(entry, PricedLineOf(options, i));
        lines.push_back(std::move(entry));
    }
    return lines;
}

Json OtherLinesJson(const DecodedPayload& p) {
    Json lines = Json::array();
    for (const OtherLine& line : p.otherLines)
        lines.push_back(Json{{"text", Text(line.text)}, {"amount", line.amount}});
    return lines;
}

} // namespace

std::string IsoTime(std::uint32_t seconds) {
    using namespace std::chrono;
    // Splits the seconds into whole days, turned into a calendar date, and the remainder, turned
    // into hours, minutes and seconds; 0 gives 1970-01-01T00:00:00Z.
    const sys_seconds time{std::chrono::seconds{seconds}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

std::array<std::string, 4> PrintedCardGroups(const DecodedPayload& p, bool mask) {
    std::array<std::string, 4> groups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // The last group is never masked and empty groups stay empty. For example, 1234, 5678,
        // empty, 9012 masked prints ****, ****, empty, 9012.
        const bool hidden = mask && g + 1 < groups.size() && !p.cardGroups[g].empty();
        groups[g] = hidden ? "****" : Text(p.cardGroups[g]);
    }
    return groups;
}

nlohmann::ordered_json PayloadToJson(const DecodedPayload& p, const RecordJsonOptions& options) {
    Json json;
    // The suspect key exists only for suspect records, and then it comes first in the object.
    if (!p.suspect.empty())
        json["suspect"] = p.suspect;
    json["mode"] = p.registrationLayout ? "registration" : "order";
    json["timeStamp"] = p.timeStamp;
    json["time"] = IsoTime(p.timeStamp);
    json["catalog"] = CatalogJson(p);
    if (options.priced && !options.priced->headerDifferences.empty())
        json["catalogDiffers"] = options.priced->headerDifferences;
    json["customerRef"] = p.customerRef;
    json["language"] = p.language;
    json["languageName"] = LanguageName(p.language);
    json["address"] = AddressJson(p.address);
    json["lines"] = LinesJson(p, options);
    json["packageFees"] = p.packageFees;
    // Registrations get no cardGroups key, so the CSV leaves their card columns empty.
    if (!p.registrationLayout) {
        json["cardGroups"] = PrintedCardGroups(p, options.maskCard);
    }
    json["expiryMonth"] = p.expiryMonth;
    json["expiryYear"] = p.expiryYear;
    json["otherLines"] = OtherLinesJson(p);
    // feesCharged and total appear only when the pricing succeeded, not just when a catalogue was
    // given.
    if (options.priced && options.priced->priced) {
        json["feesCharged"] = options.priced->fees;
        json["total"] = options.priced->total;
    }
    return json;
}
