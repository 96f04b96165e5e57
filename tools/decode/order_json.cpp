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

bool CarriesSomething(const PayloadLine& line) {
    return line.productId != 0 || line.unitPrice != 0 || line.quantity != 0 || !line.serial.empty();
}

// The lines that carry anything; "line" counts from 1 as the form shows them.
Json LinesJson(const DecodedPayload& p) {
    Json lines = Json::array();
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const PayloadLine& line = p.lines[i];
        if (!CarriesSomething(line))
            continue;
        Json entry{{"line", i + 1},
                   {"productId", line.productId},
                   {"unitPrice", line.unitPrice},
                   {"quantity", line.quantity}};
        if (p.registrationLayout)
            entry["serial"] = Text(line.serial);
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

nlohmann::ordered_json PayloadToJson(const DecodedPayload& p) {
    Json json;
    if (!p.suspect.empty())
        json["suspect"] = p.suspect;
    json["mode"] = p.registrationLayout ? "registration" : "order";
    json["timeStamp"] = p.timeStamp;
    json["time"] = IsoTime(p.timeStamp);
    json["catalog"] = CatalogJson(p);
    json["customerRef"] = p.customerRef;
    json["language"] = p.language;
    json["languageName"] = LanguageName(p.language);
    json["address"] = AddressJson(p.address);
    json["lines"] = LinesJson(p);
    json["packageFees"] = p.packageFees;
    if (!p.registrationLayout) {
        Json groups = Json::array();
        for (const std::string& group : p.cardGroups)
            groups.push_back(Text(group));
        json["cardGroups"] = groups;
    }
    json["expiryMonth"] = p.expiryMonth;
    json["expiryYear"] = p.expiryYear;
    json["otherLines"] = OtherLinesJson(p);
    return json;
}
