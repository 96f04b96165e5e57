#include "decode/mail_cross_check.h"

#include "app/cp1252.h"
#include "app/string_table.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// Base ids of the title that opens the name line.
constexpr int kOrderTitle = 279;
constexpr int kRegistrationTitle = 285;
constexpr int kLanguages = 3;

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0 || c == '\f' || c == '\v';
}

std::u32string WithoutBlanks(std::u32string text) {
    text.erase(std::remove_if(text.begin(), text.end(), IsBlank), text.end());
    return text;
}

std::u32string FromCp1252(std::string_view text) {
    std::u32string points;
    for (char c : text)
        points += Cp1252ToUnicode(static_cast<std::uint8_t>(c));
    return WithoutBlanks(points);
}

// A mail line as characters: UTF-8 when it reads as UTF-8, else the
// program's own 8-bit set; quote prefixes and blanks dropped.
std::u32string FromMail(std::string_view text) {
    while (!text.empty() && (text.front() == '>' || text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // A soft line break of a quoted-printable body pasted undecoded.
    if (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    const std::u32string utf8 = Utf8ToCodePoints(text);
    const bool malformed = std::find(utf8.begin(), utf8.end(), U'\uFFFD') != utf8.end() &&
                           text.find("\xEF\xBF\xBD") == std::string_view::npos;
    return malformed ? FromCp1252(text) : WithoutBlanks(utf8);
}

// A character of the mail stands for one the program wrote: the same one,
// or, outside ASCII, what a mail program made of it (a '?' or U+FFFD for a
// character its set lacks, the byte read as Latin-1).
bool Matches(char32_t mail, char32_t written) {
    if (mail == written)
        return true;
    if (written < 0x80)
        return false;
    if (mail == '?' || mail == 0xFFFD)
        return true;
    return mail >= 0x80 && mail < 0xA0 &&
           Cp1252ToUnicode(static_cast<std::uint8_t>(mail)) == written;
}

bool StartsWith(std::u32string_view mail, std::u32string_view written) {
    if (mail.size() < written.size())
        return false;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!Matches(mail[i], written[i]))
            return false;
    return true;
}

struct Title {
    bool registration = false;
    int language = 0;
    std::size_t line = 0; // in the normalised lines
    std::size_t end = 0;  // where the name starts in that line
};

int TitleBase(bool registration) {
    return registration ? kRegistrationTitle : kOrderTitle;
}

std::optional<std::size_t> LineOpeningWith(const std::vector<std::u32string>& lines,
                                           const std::u32string& title) {
    if (title.empty())
        return std::nullopt;
    for (std::size_t i = lines.size(); i-- > 0;)
        if (StartsWith(lines[i], title))
            return i;
    return std::nullopt;
}

// The nearest line that opens with the title the record's mode and language
// give (whatever the language, as the program writes it), else with the
// title of another mode or language.
std::optional<Title> FindTitle(const std::vector<std::u32string>& lines,
                               const DecodedPayload& payload) {
    const std::u32string own =
        FromCp1252(LocalisedText(TitleBase(payload.registrationLayout), payload.language));
    if (const auto line = LineOpeningWith(lines, own))
        return Title{payload.registrationLayout, payload.language, *line, own.size()};
    std::optional<Title> nearest;
    for (int language = 0; language < kLanguages; ++language) {
        for (const bool registration : {false, true}) {
            const std::u32string title =
                FromCp1252(LocalisedText(TitleBase(registration), language));
            const auto line = LineOpeningWith(lines, title);
            if (line && (!nearest || *line > nearest->line))
                nearest = Title{registration, language, *line, title.size()};
        }
    }
    return nearest;
}

bool CarriesProduct(const PayloadLine& line) {
    return line.productId != 0 || line.unitPrice != 0 || line.quantity != 0;
}

// The product lines a record can have been mailed with: an order lists the
// lines with a quantity (and a quantity of 65536 was listed but reached the
// record as 0); a registration those with a serial and a product, where a
// product without id, price and quantity cannot be told from none.
std::pair<std::size_t, std::size_t> ListedRange(const DecodedPayload& payload) {
    std::size_t least = 0;
    std::size_t most = 0;
    for (const PayloadLine& line : payload.lines) {
        if (payload.registrationLayout) {
            most += line.serial.empty() ? 0 : 1;
            least += !line.serial.empty() && CarriesProduct(line) ? 1 : 0;
        } else {
            most += CarriesProduct(line) ? 1 : 0;
            least += line.quantity != 0 ? 1 : 0;
        }
    }
    return {least, most};
}

// A title that is not the record's: the record's mode or language differs.
std::string TitleMismatch(const DecodedPayload& payload, const Title& title) {
    if (title.registration != payload.registrationLayout)
        return std::string("the mail's readable lines are those of ") +
               (title.registration ? "a registration" : "an order");
    if (title.language != payload.language && payload.language >= 0 &&
        payload.language < kLanguages)
        return "the mail's readable lines are in another language than the record";
    return {};
}

// The lines after the title: the name (forename, name, company, perhaps
// wrapped) and then one line per listed product.
struct AfterTitle {
    std::u32string text;               // everything, blanks dropped
    std::vector<std::size_t> lineEnds; // where each line ends in `text`
    std::vector<bool> lineEmpty;
};

AfterTitle Collect(const std::vector<std::u32string>& lines, const Title& title) {
    AfterTitle after;
    for (std::size_t i = title.line; i < lines.size(); ++i) {
        const std::u32string_view line =
            i == title.line ? std::u32string_view(lines[i]).substr(title.end) : lines[i];
        after.text += line;
        after.lineEnds.push_back(after.text.size());
        after.lineEmpty.push_back(line.empty());
    }
    return after;
}

std::string ProductCountMismatch(const DecodedPayload& payload, const AfterTitle& after,
                                 std::size_t nameEnd) {
    const auto end = std::find(after.lineEnds.begin(), after.lineEnds.end(), nameEnd);
    if (end == after.lineEnds.end())
        return {}; // the name shares a line with a product: lines were joined
    std::size_t lines = 0;
    std::size_t filled = 0;
    for (auto i = static_cast<std::size_t>(end - after.lineEnds.begin()) + 1;
         i < after.lineEnds.size(); ++i) {
        ++lines;
        filled += after.lineEmpty[i] ? 0 : 1;
    }
    const auto [least, most] = ListedRange(payload);
    // An empty line may be a product without a name or a mail program's
    // spacing, so only lines with text count against the record's most.
    if (filled > most)
        return "the mail lists " + std::to_string(filled) + " products, the record " +
               std::to_string(most);
    if (lines < least)
        return "the mail lists " + std::to_string(lines) + " products, the record " +
               std::to_string(least);
    return {};
}

} // namespace

std::vector<std::string>
ReadableLineMismatches(const std::vector<std::string>& readable, const DecodedPayload& payload,
                       const std::optional<std::vector<std::string>>& productNames) {
    std::vector<std::u32string> lines;
    for (const std::string& line : readable)
        lines.push_back(FromMail(line));
    const std::optional<Title> title = FindTitle(lines, payload);
    if (!title)
        return {};
    std::vector<std::string> reasons;
    if (std::string reason = TitleMismatch(payload, *title); !reason.empty())
        reasons.push_back(std::move(reason));

    const AfterTitle after = Collect(lines, *title);
    const PayloadAddress& a = payload.address;
    const std::u32string name = FromCp1252(a.forename + a.name + a.company);
    if (!StartsWith(after.text, name)) {
        reasons.push_back("the mail's name line differs from the record's forename, name and "
                          "company");
        return reasons;
    }
    if (productNames) {
        std::string names;
        for (const std::string& product : *productNames)
            names += product;
        const std::u32string_view rest = std::u32string_view(after.text).substr(name.size());
        const std::u32string written = FromCp1252(names);
        if (rest.size() != written.size() || !StartsWith(rest, written))
            reasons.push_back("the mail's product lines name other products than the record");
    }
    if (std::string reason = ProductCountMismatch(payload, after, name.size()); !reason.empty())
        reasons.push_back(std::move(reason));
    return reasons;
}

std::vector<std::string> ReadableLineMismatches(const std::vector<std::string>& readable,
                                                const DecodedPayload& payload,
                                                const CCatalogPrices* catalog) {
    return ReadableLineMismatches(readable, payload,
                                  catalog ? MailedProductNames(payload, *catalog) : std::nullopt);
}
