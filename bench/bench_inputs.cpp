// zelvo-bench-inputs: writes the inputs bench/run.sh measures with, the same
// on every machine: a filled-in preferences file, a catalogue of any number
// of products, and an mbox of generated order and registration mails.
//
//   zelvo-bench-inputs prefs FILE
//   zelvo-bench-inputs catalog COUNT FILE
//   zelvo-bench-inputs mbox COUNT FILE
//   zelvo-bench-inputs attachments MEGABYTES FILE
//   zelvo-bench-inputs mail-catalog FILE   (the catalogue the mails were made with)

#include "app/byte_order.h"
#include "app/byte_stream.h"
#include "app/form_data.h"
#include "app/preferences_file.h"
#include "app/pstring.h"
#include "bench_text.h"
#include "payload/email_text.h"
#include "store/catalog_file.h"
#include "store/catalog_records.h"
#include "store/record_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Forenames, surnames and cities include bytes at or above 0x80, so the generated mails carry
// 8-bit text that the quoted-printable path must escape.
const char* const kForenames[] = {"Ann",       "Bernard",     "Claire", "David",
                                  "\xC9lodie", "Fran\xE7ois", "Greta",  "Hugo",
                                  "In\xE8s",   "Jacques",     "Karin",  "Louis"};
const char* const kNames[] = {"Lee",     "Martin", "Dubois", "Lef\xE8vre", "M\xFCller", "Garcia",
                              "Bernard", "Petit",  "Roux",   "Fournier",   "Smith",     "Moreau"};
// One city is written as two adjacent literals, which the compiler joins into one. A hex escape
// takes every following hex digit, so an "a" written straight after it would become part of the
// escape.
const char* const kCities[] = {"Lyon",
                               "Paris",
                               "Marseille",
                               "Lille",
                               "Gen\xE8ve",
                               "Bruxelles",
                               "Nantes",
                               "Toulouse",
                               "Montr\xE9"
                               "al",
                               "Strasbourg"};

// Reduces k with k % N, so any index is valid. N comes from the array's type: for the twelve
// forenames, k = 13 picks entry 1.
template <std::size_t N> const char* Pick(const char* const (&list)[N], std::uint32_t k) {
    return list[k % N];
}

// The sample catalogue's shape: a few products, one of them a package.
std::vector<ProductRecord> MailProducts() {
    const char* const names[] = {"Pivert Agenda 3", "Carnet d'adresses Pivert",
                                 "Pivert Compta Facile", "Mise \xE0 jour Compta Facile",
                                 "Coffret Pivert (CD-ROM et manuels)"};
    // Prices pair with the names by index.
    const std::uint32_t prices[] = {2900, 1999, 4950, 2490, 1500};
    std::vector<ProductRecord> products;
    // The ids are 101, 201, 301, 401 and 501, and only the fifth product (k == 4) is a package.
    for (std::uint32_t k = 0; k < 5; ++k)
        products.push_back(MakeProductRecord({.productId = 101 + 100 * k,
                                              .unitPrice = prices[k],
                                              .isPackage = k == 4,
                                              .name = names[k]}));
    return products;
}

std::unique_ptr<CRecordList> MailCatalog() {
    // Holds fixed-size records of kProductRecordSize bytes, copied from the MailProducts records.
    // The caller owns the list and lends it to BuildEmailText through get().
    auto catalog = std::make_unique<CRecordList>(Fixed, kProductRecordSize);
    for (const ProductRecord& product : MailProducts())
        catalog->AddRecord(&product, kProductRecordSize);
    return catalog;
}

// The mbox, the large catalogue and the mail catalogue all share this header, so the mails agree
// with the file written by mail-catalog.
CatalogHeader MailHeader() {
    return MakeCatalogHeader(
        {.dataVersion = 1203,
         .vendorCode = "PVRT",
         .currency = "EUR",
         .fees = 1500,
         .contactLine = "Atelier Pivert, 12 rue des Tilleuls, 69003 Lyon, France",
         .vendorEmail = "commandes@example.com"});
}

// Customer k's form: an order on most days, now and then a registration.
FormData CustomerForm(std::uint32_t k) {
    FormData form{};
    // Every third customer (k = 0 included) gets language 0 and the others get 1. Customers with k
    // divisible by 7, k = 0 included, send a registration.
    form.language = static_cast<std::int32_t>(k % 3 == 0 ? 0 : 1);
    form.isRegistration = k % 7 == 0 ? 1 : 0;
    SetPStr(form.forename, Pick(kForenames, k), 255);
    // The surname index is k / 12 while the forename index is k, so all twelve forenames come
    // round before the surname moves on: k = 12 takes forename 0 with surname 1.
    SetPStr(form.name, Pick(kNames, k / 12), 255);
    if (k % 4 == 0)
        SetPStr(form.company, std::string(Pick(kNames, k / 5)) + " et associ\xE9s", 255);
    SetPStr(form.address1, std::to_string(1 + k % 150) + " rue " + MakeBenchText(18, k + 1), 255);
    // (k * 7919) % 89999 lies in 0..89998, so the postcode is always five digits, from 10000 to
    // 99998. For example, k = 1 gives 17919.
    SetPStr(form.zipCode, std::to_string(10000 + (k * 7919) % 89999), 255);
    SetPStr(form.city, Pick(kCities, k / 3), 255);
    SetPStr(form.country, "France", kCountryMaximum);
    SetPStr(form.email, "customer" + std::to_string(k) + "@example.net", 255);
    // Adding 100000 to k % 900000 keeps the number at six digits.
    SetPStr(form.phone, "04 78 " + std::to_string(100000 + k % 900000), 255);
    const int lines = form.isRegistration ? kRegistrationLines : kOrderLines;
    for (int line = 0; line < 1 + static_cast<int>(k % lines); ++line) {
        // Product indexes count from 1 into the five mail products.
        form.productIndex[line] = 1 + static_cast<std::int32_t>((k + line) % 5);
        form.quantity[line] = 1 + (k + line) % 4;
        if (form.isRegistration)
            SetPStr(form.serial[line], "SN-" + std::to_string(k * 31 + line), 31);
    }
    // Each of the four card groups gets a four-digit number between 1000 and 9999.
    for (int group = 0; group < 4; ++group)
        SetPStr(form.cardGroup[group], std::to_string(1000 + (k * 37 + group * 101) % 9000), 31);
    // The month runs from 0 to 11 and the year from 25 to 29.
    form.expiryMonth = static_cast<std::int16_t>(k % 12);
    form.expiryYear = static_cast<std::int16_t>(25 + k % 5);
    // Every fifth customer, k = 0 included, adds a comment of 40 to 199 characters of bench text
    // seeded with k.
    if (k % 5 == 0)
        SetPStr(form.comments, MakeBenchText(40 + k % 160, k), 255);
    return form;
}

// Quoted-printable as mail programs send 8-bit text: "=XX" escapes and soft
// breaks that keep lines within 76 characters.
std::string QuotedPrintable(const std::string& line) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t column = 0;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        std::string piece(1, c);
        // Only bytes at or above 0x80 and '=' itself are escaped, as "=" followed by the hex
        // digits of the high and low nibble.
        if (byte >= 0x80 || c == '=')
            piece = {'=', kHex[byte >> 4], kHex[byte & 15]};
        // Breaks before a piece would pass column 75, so no line, counting its trailing "=", is
        // longer than 76 characters, and an escape is never split. For example, 100 plain letters
        // become 75 letters, "=\n", then 25 letters.
        if (column + piece.size() > 75) {
            out += "=\n";
            column = 0;
        }
        out += piece;
        column += piece.size();
    }
    // The hard line break of the source line comes after the last piece.
    return out + "\n";
}

// One mbox message around the e-mail text; its CR LF lines become the
// mbox's LF lines, as mail programs store them.
std::string MailMessage(std::uint32_t k, std::uint32_t clock, const std::string& text) {
    // One message in four (k % 4 == 3) is sent quoted-printable; the others are sent 8bit.
    const bool quoted = k % 4 == 3;
    std::string message = "From customer" + std::to_string(k) +
                          "@example.net Mon Jan  1 00:00:00 2024\n"
                          "From: customer" +
                          std::to_string(k) +
                          "@example.net\n"
                          "To: commandes@example.com\n"
                          "Subject: Commande " +
                          std::to_string(clock) +
                          "\n"
                          "MIME-Version: 1.0\n"
                          "Content-Type: text/plain; charset=windows-1252\n"
                          "Content-Transfer-Encoding: " +
                          (quoted ? "quoted-printable" : "8bit") + "\n\n";
    std::size_t start = 0;
    while (start < text.size()) {
        // A line with no CR LF after it runs to the end of the text.
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // A body line that starts with "From " would be read as the start of a new mbox message,
        // so it gets a ">" in front.
        if (line.rfind("From ", 0) == 0)
            line.insert(0, ">");
        message += quoted ? QuotedPrintable(line) : line + "\n";
        // The + 2 steps over the CR LF. A text ending in CR LF leaves start equal to the size, so
        // no empty last line is added.
        start = end + 2;
    }
    // A blank line separates this message from the next.
    return message + "\n";
}

bool WriteBytes(const char* path, const std::string& bytes) {
    CFileStream file;
    // && stops at the first failing step, so Write runs only after a successful create and Close
    // only after a full write.
    return file.CreateForWrite(path) && file.Write(bytes.data(), bytes.size()) && file.Close();
}

int WritePrefs(const char* path) {
    // Customer 12 places an order (12 % 7 is 5), with language 0 and a company line, and has no
    // comment. Returns 0 on success and 1 on failure, as the exit status.
    FormData form = CustomerForm(12);
    CFileStream file;
    return file.CreateForWrite(path) && WritePreferences(file, form) && file.Close() ? 0 : 1;
}

// Products with names and descriptions of varied length, as a large
// vendor's catalogue has them.
int WriteLargeCatalog(std::uint32_t count, const char* path) {
    // The texts are cut from one long text, at places that differ for every product.
    const std::string text = MakeBenchText(1 << 20);
    const auto cut = [&text](std::uint32_t at, std::uint32_t length) {
        // The offset is taken modulo text.size() - length, so every cut fits inside the 1 MiB
        // text. The 64-bit product keeps at * 7919 from wrapping.
        return text.substr((std::uint64_t{at} * 7919) % (text.size() - length), length);
    };
    std::vector<ProductRecord> products(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        // Names are 12 to 61 characters long. Descriptions, 40 to 239 characters long, are cut at
        // k + count, so their offsets differ from the names'.
        const std::string name = cut(k, 12 + k % 50);
        const std::string description = cut(k + count, 40 + k % 200);
        // Every 50th product, k = 0 included, is a package, and prices run from 99 to 250098.
        products[k] = MakeProductRecord({.productId = 100000 + k,
                                         .unitPrice = 99 + (k * 7919) % 250000,
                                         .isPackage = k % 50 == 0,
                                         .name = name,
                                         .description = description});
    }
    const CatalogHeader header = MailHeader();
    CFileStream file;
    return file.CreateForWrite(path) && WriteCatalog(file, header, products.data(), count) &&
                   file.Close()
               ? 0
               : 1;
}

// A year of mail: the time stamps spread over 365 days.
int WriteMbox(std::uint32_t count, const char* path) {
    const auto catalog = MailCatalog();
    const CatalogHeader header = MailHeader();
    constexpr std::uint32_t kYearStart = 1704067200; // 1 January 2024
    std::string mbox;
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint32_t clock =
            kYearStart + static_cast<std::uint32_t>(std::uint64_t{k} * 365 * 86400 / count);
        // Each text is built by the program's own BuildEmailText from customer k's form and the
        // five-product catalogue.
        const std::string text = BuildEmailText(clock, CustomerForm(k), header, catalog.get());
        mbox += MailMessage(k, clock, text);
    }
    // The whole mbox is built in memory and written in one call.
    return WriteBytes(path, mbox) ? 0 : 1;
}

// Bytes that do not compress, as a PDF or a photo, the same on every machine.
std::string NoiseBytes(std::size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    // Seeding with seed + 1 gives each seed its own stream. The xorshift steps below use shifts of
    // 13, 7 and 17, and each output byte is bits 24 to 31 of the state.
    std::uint64_t state = 0x9E3779B97F4A7C15u * (seed + 1);
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Base64 in lines of 76 characters, as mail programs send attachments.
std::string Base64Lines(const std::string& bytes) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t column = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Packs up to three bytes into 24 bits, with missing bytes left as zero.
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        for (std::size_t k = 0; k < 4; ++k)
            out += i + k <= bytes.size() ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
        // Nineteen groups fill a line of 76 characters, so each line holds 57 input bytes.
        if ((column += 4) == 76) {
            out += '\n';
            column = 0;
        }
    }
    // A newline is added only when the last line is partial.
    return column == 0 ? out : out + '\n';
}

// A mail that is no order: a few lines and an attachment of 150 KB in base64.
std::string AttachmentMessage(std::uint32_t k, const std::string& attachment) {
    // The boundary "part" followed by k differs for each message.
    const std::string who = "colleague" + std::to_string(k) + "@example.org";
    return "From " + who +
           " Mon Jan  1 00:00:00 2024\n"
           "From: " +
           who +
           "\n"
           "To: commandes@example.com\n"
           "Subject: Documents " +
           std::to_string(k) +
           "\n"
           "MIME-Version: 1.0\n"
           "Content-Type: multipart/mixed; boundary=\"part" +
           std::to_string(k) +
           "\"\n\n"
           "--part" +
           std::to_string(k) +
           "\n"
           "Content-Type: text/plain; charset=utf-8\n\n"
           "Here are the documents you asked for.\n\n"
           "--part" +
           std::to_string(k) +
           "\n"
           "Content-Type: application/pdf; name=\"scan.pdf\"\n"
           "Content-Transfer-Encoding: base64\n"
           "Content-Disposition: attachment; filename=\"scan.pdf\"\n\n" +
           attachment + "\n--part" + std::to_string(k) + "--\n\n";
}

// A mailbox of about `megabytes` where one mail in ten holds an order and
// the others carry an attachment, as a vendor's inbox does.
int WriteAttachmentMbox(std::size_t megabytes, const char* path) {
    const auto catalog = MailCatalog();
    const CatalogHeader header = MailHeader();
    constexpr std::uint32_t kYearStart = 1704067200; // 1 January 2024
    std::vector<std::string> attachments;
    for (std::uint32_t seed = 0; seed < 8; ++seed)
        attachments.push_back(Base64Lines(NoiseBytes(150 * 1024 / 4 * 3, seed)));
    CFileStream file;
    if (!file.CreateForWrite(path))
        return 1;
    std::size_t written = 0;
    // Stops once at least megabytes * 1000000 bytes are written, so the file overshoots by up to
    // one message, and 0 gives an empty file. Messages are written one by one rather than held in
    // memory.
    for (std::uint32_t k = 0; written < megabytes * 1000000; ++k) {
        std::string message;
        // Messages 0, 10, 20 and so on are order mails, with clocks 600 seconds apart.
        if (k % 10 == 0) {
            const std::uint32_t clock = kYearStart + k * 600;
            message = MailMessage(k, clock,
                                  BuildEmailText(clock, CustomerForm(k), header, catalog.get()));
        } else {
            message = AttachmentMessage(k, attachments[k % attachments.size()]);
        }
        // A failed write returns 1 without calling Close.
        if (!file.Write(message.data(), message.size()))
            return 1;
        written += message.size();
    }
    return file.Close() ? 0 : 1;
}

int WriteMailCatalog(const char* path) {
    // Uses the same products and header the mails were built with, so the decoder can check those
    // mails against this file.
    const std::vector<ProductRecord> products = MailProducts();
    CFileStream file;
    return file.CreateForWrite(path) &&
                   WriteCatalog(file, MailHeader(), products.data(), products.size()) &&
                   file.Close()
               ? 0
               : 1;
}

int Usage() {
    std::fprintf(stderr, "usage: zelvo-bench-inputs prefs FILE\n"
                         "       zelvo-bench-inputs catalog COUNT FILE\n"
                         "       zelvo-bench-inputs mbox COUNT FILE\n"
                         "       zelvo-bench-inputs attachments MEGABYTES FILE\n"
                         "       zelvo-bench-inputs mail-catalog FILE\n");
    // Exit status 2 marks a usage error, apart from 1 for a failed write.
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // prefs and mail-catalog take three arguments, so they are matched before the argc != 4 check.
    if (argc == 3 && std::strcmp(argv[1], "prefs") == 0)
        return WritePrefs(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "mail-catalog") == 0)
        return WriteMailCatalog(argv[2]);
    if (argc != 4)
        return Usage();
    // strtoul gives 0 for text that is not a number. A catalogue count above kMaxProducts falls
    // through to Usage, and for attachments the number means megabytes.
    const unsigned long count = std::strtoul(argv[2], nullptr, 10);
    if (std::strcmp(argv[1], "catalog") == 0 && count <= kMaxProducts)
        return WriteLargeCatalog(static_cast<std::uint32_t>(count), argv[3]);
    if (std::strcmp(argv[1], "mbox") == 0)
        return WriteMbox(static_cast<std::uint32_t>(count), argv[3]);
    if (std::strcmp(argv[1], "attachments") == 0)
        return WriteAttachmentMbox(count, argv[3]);
    return Usage();
}
