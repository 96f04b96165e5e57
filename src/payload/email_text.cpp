/*
 * Builds the mail that carries a form. The form becomes a payload record, which is packed with the
 * clock and encoded as letters. Localised lines, the name line and the listed product names frame
 * the letters. An empty result means packing or memory failed, so nothing partial is returned. The
 * one-argument overload reads the global form, catalogue header and catalogue.
 */
#include "payload/email_text.h"

#include "app/pstring.h"
#include "app/string_table.h"
#include "payload/letter_encode.h"
#include "payload/payload_layout.h"
#include "payload/payload_pack.h"
#include "payload/payload_record.h"
#include "store/product_reader.h"

#include <chrono>
#include <new>

namespace {

// Every line ends in CR LF, as the letter block's own last line does.
constexpr char kLineEnd[] = "\r\n";

// Base ids of the localised lines.
enum EmailTextBase : int {
    kThanksLine = 288,
    kPasteLine = 291,
    kContainsLine = 294,
    kNoteLine = 282,
    kOrderTitle = 279,
    kRegistrationTitle = 285,
};

void AppendLine(std::string& text, const std::string& line) {
    text += line;
    text += kLineEnd;
}

std::string NameLine(const FormData& form) {
    // Any non-zero isRegistration selects the registration title.
    const int title = form.isRegistration == 0 ? kOrderTitle : kRegistrationTitle;
    return LocalisedText(title, form.language) + PStrText(form.forename) + " " +
           PStrText(form.name) + " " + PStrText(form.company) + " ";
}

void AppendProductNames(std::string& text, const FormData& form, const CRecordList* catalog) {
    // Only lines that IsLineListed accepts are named, one per line, in form order.
    for (int line = 0; line < kPayloadLines; ++line) {
        if (IsLineListed(form, line))
            AppendLine(text,
                       PStrText(ReadProductOrBlockStart(catalog, form.productIndex[line]).name));
    }
}

// The letters of the packed record; empty when memory ran out on the way
// (a letter block always holds at least its closing CR LF).
std::string LetterBlock(std::uint32_t clock, const FormData& form, const CatalogHeader& header,
                        const CRecordList* catalog) {
    const std::vector<std::uint8_t> record = BuildPayloadRecord(clock, form, header, catalog);
    const std::vector<std::uint8_t> payload = PackPayload(record, clock);
    // A good letter block is never empty, so an empty return here marks a failed pack for the
    // caller.
    if (payload.empty())
        return {};
    return LetterEncode(payload);
}

} // namespace

std::uint32_t ReadPayloadClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Seconds since the epoch, cast to 32 bits, which wraps modulo 2^32.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

std::string BuildEmailText(std::uint32_t clock, const FormData& form, const CatalogHeader& header,
                           const CRecordList* catalog) {
    // The letters come first, so a failure stops before any framing text is built.
    const std::string letters = LetterBlock(clock, form, header, catalog);
    if (letters.empty())
        return {};
    try {
        const int language = form.language;
        std::string text;
        AppendLine(text, LocalisedText(kThanksLine, language));
        AppendLine(text, LocalisedText(kPasteLine, language) + " \"" +
                             PStrText(header.vendorEmail) + "\"");
        AppendLine(text, LocalisedText(kContainsLine, language));
        AppendLine(text, LoadString(kStrPayloadOpen));
        AppendLine(text, LocalisedText(kNoteLine, language));
        AppendLine(text, NameLine(form));
        AppendProductNames(text, form, catalog);
        AppendLine(text, LoadString(kStrPayloadMarker));
        // No line end follows the letters, since the block already ends with CR LF.
        text += letters;
        AppendLine(text, LoadString(kStrPayloadClose));
        return text;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string BuildEmailText(std::uint32_t clock) {
    return BuildEmailText(clock, g_form, g_catalogHeader, g_catalog);
}
