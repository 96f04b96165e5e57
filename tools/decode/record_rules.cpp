/*
 * Checks a decoded record against what the customer's program can write, giving each broken rule
 * as a short English reason. ImpossibleFields looks at the raw record's reserved bytes and at
 * facts fixed by how the record is built: the layout against isRegistration, packageFees against
 * fees, serials on registration lines, and the field widths. SuspectFields checks what only the
 * pages enforce: language, expiry month and year, card groups, line counts and quantities, and the
 * bytes in the texts. Both only append reasons, and an empty vector means nothing was found.
 */
#include "decode/record_rules.h"

#include "app/byte_order.h"
#include "payload/payload_layout.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace {

// Field widths of the form, less the length byte: the record copies each
// counted string cut to its field.
constexpr std::size_t kCountryMaximum = 254;
constexpr std::size_t kSerialMaximum = 31;
constexpr std::size_t kCardGroupMaximum = 31;
constexpr std::size_t kOtherTextMaximum = 63;

// What the pages allow.
constexpr int kLanguages = 3;
constexpr std::size_t kCardGroupDigits = 4;
constexpr int kOrderPageLines = 4;
constexpr int kRegistrationPageLines = 5;
constexpr int kFirstExpiryYear = 2000;
constexpr int kExpiryYearsAhead = 20;

std::string LineName(std::size_t index) {
    return "line " + std::to_string(index + 1);
}

// A line counts as listed when any of the three numbers is non-zero; the serial is left out, so a
// line with only a serial does not count.
bool CarriesProduct(const PayloadLine& line) {
    return line.productId != 0 || line.unitPrice != 0 || line.quantity != 0;
}

void CheckLength(const std::string& text, std::size_t maximum, const std::string& name,
                 std::vector<std::string>& found) {
    // Compares byte counts, which equal character counts because the texts stay in Windows-1252 at
    // one byte each.
    if (text.size() > maximum)
        found.push_back(name + " has " + std::to_string(text.size()) +
                        " characters, more than its field holds (" + std::to_string(maximum) + ")");
}

// A byte the pages never let into a text: a control character, or one of
// the five that Windows-1252 lacks.
bool UntypeableByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The control range includes tab and line feeds, so a text that spans several lines is flagged
    // too.
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

struct NamedText {
    std::string name;
    const std::string* text;
};

// The pointers point into p, so the list must not outlive it. Serials join only under the
// registration layout and card groups only under the order layout, matching what each layout
// reads.
std::vector<NamedText> Texts(const DecodedPayload& p) {
    const PayloadAddress& a = p.address;
    std::vector<NamedText> texts = {
        {"forename", &a.forename}, {"name", &a.name},         {"company", &a.company},
        {"address1", &a.address1}, {"address2", &a.address2}, {"zipCode", &a.zipCode},
        {"city", &a.city},         {"state", &a.state},       {"country", &a.country},
        {"email", &a.email},       {"phone", &a.phone},       {"fax", &a.fax}};
    for (std::size_t i = 0; i < p.lines.size() && p.registrationLayout; ++i)
        texts.push_back({LineName(i) + "'s serial", &p.lines[i].serial});
    for (std::size_t g = 0; g < p.cardGroups.size() && !p.registrationLayout; ++g)
        texts.push_back({"card group " + std::to_string(g + 1), &p.cardGroups[g]});
    for (std::size_t j = 0; j < p.otherLines.size(); ++j)
        texts.push_back({"other line " + std::to_string(j + 1) + "'s text", &p.otherLines[j].text});
    return texts;
}

int YearOf(std::uint32_t seconds) {
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_seconds{std::chrono::seconds{seconds}});
    return int(year_month_day{day}.year());
}

void SuspectCardNumber(const DecodedPayload& p, std::vector<std::string>& found) {
    std::size_t filled = 0;
    for (std::size_t g = 0; g < p.cardGroups.size(); ++g) {
        const std::string& group = p.cardGroups[g];
        filled += group.empty() ? 0 : 1;
        const bool digits =
            std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; });
        // An empty group passes the digit test, because all_of over nothing is true; only length
        // and non-digits are flagged here.
        if (group.size() > kCardGroupDigits || !digits)
            found.push_back("card group " + std::to_string(g + 1) + " is not 0 to 4 digits");
    }
    // The order page asks for all four groups; a saved form has none.
    if (filled != 0 && filled != p.cardGroups.size())
        found.push_back("the card number has empty and filled groups");
}

void SuspectLines(const DecodedPayload& p, std::vector<std::string>& found) {
    const int pageLines = p.registrationLayout ? kRegistrationPageLines : kOrderPageLines;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const PayloadLine& line = p.lines[i];
        // The quantity-0 check applies only to orders and only to lines within the page, because
        // the else skips lines already flagged.
        if (static_cast<int>(i) >= pageLines && (CarriesProduct(line) || !line.serial.empty()))
            found.push_back(LineName(i) + " is beyond the page's " + std::to_string(pageLines) +
                            " lines");
        else if (!p.registrationLayout && CarriesProduct(line) && line.quantity == 0)
            found.push_back(LineName(i) + " has a product but quantity 0");
    }
}

} // namespace

std::vector<std::string> ImpossibleFields(std::span<const std::uint8_t> record,
                                          const DecodedPayload& p) {
    std::vector<std::string> found;
    // record must reach past the reserved field, since the subspan takes its offset and length
    // from PayloadRecord's own layout.
    const std::size_t reserved = offsetof(PayloadRecord, reserved);
    const auto reservedBytes = record.subspan(reserved, sizeof(PayloadRecord::reserved));
    if (std::any_of(reservedBytes.begin(), reservedBytes.end(), [](auto b) { return b != 0; }))
        found.push_back("the record's reserved bytes are not zero");
    // The layout follows the form's whole mode, of which the record keeps the
    // low 16 bits: any of them set means a registration.
    if (!p.registrationLayout && p.isRegistration != 0)
        found.push_back("the texts are laid out as an order, but isRegistration is " +
                        std::to_string(p.isRegistration));
    // The catalogue's fees go in when a listed line is a package, else nothing.
    const std::uint16_t fees = static_cast<std::uint16_t>(p.fees);
    // Only the low 16 bits of the catalogue fees are compared; e.g. fees of 70000 give 4464, so
    // packageFees must be 0 or 4464.
    if (p.packageFees != 0 && p.packageFees != fees)
        found.push_back("packageFees " + std::to_string(p.packageFees) +
                        " is neither 0 nor the catalogue's fees (" + std::to_string(fees) + ")");
    // A registration lists a line only when its serial number is filled in.
    for (std::size_t i = 0; i < p.lines.size() && p.registrationLayout; ++i) {
        if (CarriesProduct(p.lines[i]) && p.lines[i].serial.empty())
            found.push_back(LineName(i) + " carries a product but no serial number");
    }
    // Every serial and card group is measured whatever the layout, unlike the suspect checks.
    CheckLength(p.address.country, kCountryMaximum, "country", found);
    for (std::size_t i = 0; i < p.lines.size(); ++i)
        CheckLength(p.lines[i].serial, kSerialMaximum, LineName(i) + "'s serial", found);
    for (std::size_t g = 0; g < p.cardGroups.size(); ++g)
        CheckLength(p.cardGroups[g], kCardGroupMaximum, "card group " + std::to_string(g + 1),
                    found);
    for (std::size_t j = 0; j < p.otherLines.size(); ++j)
        CheckLength(p.otherLines[j].text, kOtherTextMaximum,
                    "other line " + std::to_string(j + 1) + "'s text", found);
    return found;
}

std::vector<std::string> SuspectFields(const DecodedPayload& p) {
    std::vector<std::string> found;
    if (p.language < 0 || p.language >= kLanguages)
        found.push_back("language " + std::to_string(p.language) + " is none the pages offer");
    if (p.expiryMonth < 1 || p.expiryMonth > 12)
        found.push_back("expiry month " + std::to_string(p.expiryMonth) + " is not 1 to 12");
    // The time stamp is read as seconds since the system clock's epoch. A stamp of 0 gives the
    // epoch's year, which makes the range from 2000 to that year plus 20 empty, so every expiry
    // year is flagged.
    const int lastYear = YearOf(p.timeStamp) + kExpiryYearsAhead;
    if (p.expiryYear < kFirstExpiryYear || p.expiryYear > lastYear)
        found.push_back("expiry year " + std::to_string(p.expiryYear) + " is not 2000 to " +
                        std::to_string(lastYear));
    // Card groups are judged only under the order layout, as in Texts.
    if (!p.registrationLayout)
        SuspectCardNumber(p, found);
    SuspectLines(p, found);
    for (const NamedText& text : Texts(p)) {
        if (std::any_of(text.text->begin(), text.text->end(), UntypeableByte))
            found.push_back(text.name + " holds a character no page lets in");
    }
    return found;
}
