// zelvo-decode-mutations: how often a changed letter in a customer's mail
// still gives a plain valid order. Random orders and registrations are built
// by the program's own code, one or two letters of each letter block are
// changed, and every changed mail is decoded as zelvo-decode decodes it:
// the result is a failed block, a record printed as suspect, or a plain
// valid record; the last ones are counted by the fields they changed and a
// few are printed so that they can be looked at.

#include "app/byte_order.h"
#include "app/form_data.h"
#include "app/pstring.h"
#include "decode/catalog_pricing.h"
#include "decode/decode_run.h"
#include "payload/email_text.h"
#include "store/catalog_file.h"
#include "store/catalog_records.h"
#include "store/record_list.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using Random = std::mt19937_64;

// Both bounds are inclusive.
int Uniform(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// The length is drawn from 0 to longest, so a field may come out empty.
std::string RandomText(Random& random, int longest, const std::string& alphabet) {
    std::string text;
    const int length = Uniform(random, 0, longest);
    for (int i = 0; i < length; ++i)
        text += alphabet[static_cast<std::size_t>(
            Uniform(random, 0, static_cast<int>(alphabet.size()) - 1))];
    return text;
}

// The alphabet includes bytes above 0x80, a space, a hyphen, an apostrophe and a full stop, which
// the letter block must carry.
const std::string kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ \xE9\xE8\xE0-'.";
const std::string kDigits = "0123456789";

// An order or registration as the pages make one.
FormData RandomForm(Random& random, int products) {
    FormData form{};
    form.language = Uniform(random, 0, 2);
    // One form in five is a registration.
    form.isRegistration = Uniform(random, 0, 4) == 0 ? 1 : 0;
    std::uint8_t* const address[] = {form.forename, form.name,    form.company, form.address1,
                                     form.address2, form.zipCode, form.city,    form.state,
                                     form.email,    form.phone,   form.fax};
    for (std::uint8_t* field : address)
        SetPStr(field, RandomText(random, 24, kLetters), 255);
    SetPStr(form.country, RandomText(random, 12, kLetters), 254);
    // Registrations use five lines and orders four, and each line is left empty one time in three.
    const int lines = form.isRegistration ? 5 : 4;
    for (int i = 0; i < lines; ++i) {
        if (Uniform(random, 0, 2) == 0)
            continue;
        // The product index counts from 1 into this mail's products.
        form.productIndex[i] = Uniform(random, 1, products);
        form.quantity[i] = static_cast<std::uint32_t>(Uniform(random, 1, 30));
        if (form.isRegistration)
            SetPStr(form.serial[i], RandomText(random, 16, kDigits + "ABCDEF-"), 31);
    }
    // A saved form carries no card number; a fresh order all four groups.
    const bool card = Uniform(random, 0, 3) != 0;
    for (int g = 0; g < 4 && card; ++g)
        SetPStr(form.cardGroup[g], std::to_string(Uniform(random, 1000, 9999)), 31);
    form.expiryMonth = static_cast<std::int16_t>(card ? Uniform(random, 0, 11) : 0);
    form.expiryYear = static_cast<std::int16_t>(card ? Uniform(random, 20, 35) : 0);
    // Each "other" entry is filled one time in three. A negative amount converts to uint32 modulo
    // 2^32 before it is stored big-endian.
    for (auto& other : form.other) {
        if (Uniform(random, 0, 2) != 0)
            continue;
        SetPStr(other.otherText, RandomText(random, 30, kLetters), 63);
        StoreBigEndian(other.otherAmount,
                       static_cast<std::uint32_t>(Uniform(random, -5000, 90000)));
    }
    return form;
}

// Products with ids of their own, so that a catalogue names each for sure.
std::vector<ProductRecord> RandomProducts(Random& random, int products) {
    std::vector<ProductRecord> records;
    std::set<std::uint32_t> ids;
    for (int i = 0; i < products; ++i) {
        auto id = static_cast<std::uint32_t>(Uniform(random, 1, 5000));
        // A repeated id is raised by 5000 until it is free, so two draws of 42 give 42 and 5042.
        // The ids stay distinct.
        while (!ids.insert(id).second)
            id += 5000;
        records.push_back(MakeProductRecord(
            {.productId = id,
             .unitPrice = static_cast<std::uint32_t>(Uniform(random, 100, 200000)),
             .isPackage = Uniform(random, 0, 5) == 0,
             .name = "Product " + std::to_string(i + 1),
             .description = "About it"}));
    }
    return records;
}

// Copies each record into a fixed-size list for BuildEmailText.
std::unique_ptr<CRecordList> ListOf(const std::vector<ProductRecord>& products) {
    auto list = std::make_unique<CRecordList>(Fixed, kProductRecordSize);
    for (const ProductRecord& record : products)
        list->AddRecord(&record, kProductRecordSize);
    return list;
}

using Decoded = DecodedText;

Decoded Decode(const std::string& text, const CCatalogPrices* catalog) {
    // Decodes under the source name "mail"; a null catalog decodes without a catalogue.
    return DecodeText("mail", text, {.catalog = catalog});
}

// Flagged for the vendor: suspect, or at odds with the catalogue.
bool Flagged(const Decoded& decoded) {
    // The catalogue flags are found by searching the JSON text for their quoted keys.
    return decoded.tally.suspect > 0 ||
           decoded.out.find("\"catalogMismatch\"") != std::string::npos ||
           decoded.out.find("\"catalogDiffers\"") != std::string::npos;
}

// The fields of two objects that differ, as "address.city", "lines", ...
void Differences(const Json& a, const Json& b, const std::string& path,
                 std::vector<std::string>& found) {
    // Recurses only through objects; arrays and plain values are compared whole, so any change
    // inside a list shows as that list's path. "source" keys are skipped at every level, and keys
    // present only in b are not reported.
    if (a.is_object() && b.is_object()) {
        for (const auto& [key, value] : a.items()) {
            if (key == "source")
                continue;
            const std::string inner = path.empty() ? key : path + "." + key;
            if (!b.contains(key))
                found.push_back(inner);
            else
                Differences(value, b[key], inner, found);
        }
        return;
    }
    if (a != b)
        found.push_back(path);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Resuming after the inserted text keeps a "to" that contains "from" from being matched again.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// What failed, without the numbers in it: "checksum mismatch", "bad letter".
std::string FaultKind(const std::string& errors) {
    std::size_t at = errors.find(": block at line ");
    at = errors.find(": ", at + 1);
    std::string kind = errors.substr(at + 2);
    for (const char* end : {":", " (", ", the", "\n"})
        kind = kind.substr(0, kind.find(end));
    return kind;
}

struct Tally {
    // Every try lands in exactly one of failed, suspect, unchanged or unflagged. unflaggedFields
    // is keyed by the changed field paths joined with spaces.
    long tried = 0;
    long failed = 0;
    long suspect = 0;
    long unchanged = 0;
    long unflagged = 0;
    std::map<std::string, long> faults;
    std::map<std::string, long> unflaggedFields;
};

void Print(const char* name, const Tally& t) {
    std::cout << "== " << name << " letter changes: " << t.tried << "\n"
              << "failed block:            " << t.failed << "\n"
              << "suspect or off catalogue: " << t.suspect << "\n"
              << "same order (harmless):   " << t.unchanged << "\n"
              << "plain valid, different:  " << t.unflagged << " ("
              << 1e4 * double(t.unflagged) / double(t.tried) << " in 10,000)\n";
    for (const auto& [fault, count] : t.faults)
        std::cout << "  failed: " << fault << ": " << count << "\n";
    for (const auto& [fields, count] : t.unflaggedFields)
        std::cout << "  unflagged, changed " << fields << ": " << count << "\n";
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Changes one or two letters of random orders' letter blocks and counts what "
                 "zelvo-decode makes of them."};
    long mails = 1000;
    long perMail = 100;
    std::uint64_t seed = 17;
    int shown = 5;
    app.add_option("--mails", mails, "random orders and registrations");
    app.add_option("--per-mail", perMail, "single- and two-letter changes of each mail");
    app.add_option("--seed", seed, "seed of the random numbers");
    app.add_option("--show", shown, "unflagged changes printed as examples");
    bool withCatalog = false;
    app.add_flag("--catalog", withCatalog,
                 "decode with the customer's catalogue, as zelvo-decode --catalog does");
    bool blockAlone = false;
    app.add_flag("--block-alone", blockAlone,
                 "mail the letter block without the readable lines in front of it");
    CLI11_PARSE(app, argc, argv);

    Random random(seed);
    Tally single;
    Tally pair;
    // Each mail gets twelve fresh products and a new header with a random currency and fees.
    const int products = 12;
    int examples = 0;
    for (long m = 0; m < mails; ++m) {
        const std::vector<ProductRecord> productRecords = RandomProducts(random, products);
        const auto catalog = ListOf(productRecords);
        const CatalogHeader header =
            MakeCatalogHeader({.dataVersion = 1203,
                               .vendorCode = "PVRT",
                               .currency = Uniform(random, 0, 1) ? "EUR" : "USD",
                               .fees = static_cast<std::uint32_t>(Uniform(random, 0, 3000)),
                               .vendorEmail = "orders@example.com"});
        const std::uint32_t clock = static_cast<std::uint32_t>(1600000000 + m * 7919);
        std::string text =
            BuildEmailText(clock, RandomForm(random, products), header, catalog.get());
        // Keeps the text from the block marker on, dropping the readable lines before it.
        if (blockAlone)
            text.erase(0, text.find("{#ZVQ#}"));
        const CCatalogPrices prices(header, productRecords);
        const CCatalogPrices* const vendor = withCatalog ? &prices : nullptr;
        const Decoded reference = Decode(text, vendor);
        // The unchanged mail must decode as exactly one plain, unflagged record; otherwise the
        // counts would have no baseline, so the program stops with status 1.
        if (reference.tally.decoded != 1 || reference.tally.failed != 0 || Flagged(reference)) {
            std::cerr << "mail " << m << " does not decode plainly: " << reference.errors;
            return 1;
        }
        const Json referenceJson = Json::parse(reference.out);
        std::vector<std::size_t> letters;
        // The + 9 skips "{#ZVQ#}" and its CR LF. The letters A to P up to "*******>>" are the
        // positions that may be changed.
        const std::size_t first = text.find("{#ZVQ#}\r\n") + 9;
        const std::size_t end = text.find("*******>>", first);
        for (std::size_t at = first; at < end; ++at)
            if (text[at] >= 'A' && text[at] <= 'P')
                letters.push_back(at);
        for (long k = 0; k < perMail; ++k) {
            // Even tries change one letter and odd tries change two.
            const int changes = k % 2 == 0 ? 1 : 2;
            Tally& t = changes == 1 ? single : pair;
            std::string changed = text;
            std::string where;
            // previous starts at letters.size(), which is never drawn, so the first draw is always
            // accepted and the second must hit another letter.
            std::size_t previous = letters.size();
            for (int c = 0; c < changes; ++c) {
                std::size_t index;
                do
                    index = static_cast<std::size_t>(
                        Uniform(random, 0, static_cast<int>(letters.size()) - 1));
                while (index == previous);
                previous = index;
                const std::size_t at = letters[index];
                // Adding 1 to 15 modulo 16 always gives a different letter within A to P: 'C' plus
                // 15 becomes 'B'.
                changed[at] =
                    static_cast<char>('A' + (changed[at] - 'A' + Uniform(random, 1, 15)) % 16);
                where += " letter " + std::to_string(index) + "->" + changed[at];
            }
            const Decoded decoded = Decode(changed, vendor);
            ++t.tried;
            // Classifies in order: failed block, then flagged, then output identical to the
            // reference, then plain valid but different.
            if (decoded.tally.failed > 0) {
                ++t.failed;
                ++t.faults[FaultKind(decoded.errors)];
            } else if (Flagged(decoded)) {
                ++t.suspect;
            } else if (decoded.out == reference.out) {
                ++t.unchanged;
            } else {
                ++t.unflagged;
                std::vector<std::string> fields;
                Differences(referenceJson, Json::parse(decoded.out), "", fields);
                std::string names;
                for (const std::string& field : fields)
                    names += (names.empty() ? "" : " ") + field;
                ++t.unflaggedFields[names];
                // examples counts every unflagged result. The first `shown` are printed, and after
                // that every single-letter one is still printed whenever shown > 0.
                if (examples++ < shown || (changes == 1 && shown > 0)) {
                    const Json changedJson = Json::parse(decoded.out);
                    std::cout << "example (" << changes << "): mail " << m << where << ":";
                    for (const std::string& field : fields) {
                        // A path such as "address.city" becomes the pointer "/address/city".
                        const Json::json_pointer pointer("/" + Replace(field, ".", "/"));
                        std::cout << " " << field << " " << referenceJson[pointer].dump() << " -> "
                                  << changedJson[pointer].dump();
                    }
                    std::cout << "\n";
                }
            }
        }
    }
    std::cout << (withCatalog ? "== decoded with the catalogue" : "== decoded without a catalogue")
              << (blockAlone ? ", the block alone\n" : "\n");
    Print("single", single);
    Print("two", pair);
    return 0;
}
