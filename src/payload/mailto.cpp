/*
 * Builds the mailto: link. Each part goes from Windows-1252 to UTF-8 and is then percent-encoded
 * byte by byte, and the address keeps its "@" signs. BuildMailLink first tries the link with the
 * body and falls back to address and subject alone when the link is longer than the limit.
 */
#include "payload/mailto.h"

#include "app/cp1252.h"

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The address keeps its "@" readable; everything else is encoded as in a
// header value.
std::string EncodeAddress(std::string_view address) {
    std::string encoded;
    std::size_t from = 0;
    // Every "@" is kept, not only the first: "a@b@c" is encoded as "a", "@", "b", "@", "c".
    for (std::size_t at = address.find('@'); at != std::string_view::npos;
         at = address.find('@', from)) {
        encoded += PercentEncode(address.substr(from, at - from));
        encoded += '@';
        from = at + 1;
    }
    // The part after the last "@", or the whole address when it has none.
    encoded += PercentEncode(address.substr(from));
    return encoded;
}

} // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Three characters per byte is the most any byte can take.
    encoded.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            // "é" in UTF-8 is C3 A9, which gives "%C3%A9".
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

std::string QuotedSubject(std::string_view sentence) {
    const std::size_t open = sentence.find('"');
    if (open == std::string_view::npos)
        return {};
    const std::size_t close = sentence.find('"', open + 1);
    // An unclosed quotation mark gives no subject.
    if (close == std::string_view::npos)
        return {};
    return std::string(sentence.substr(open + 1, close - open - 1));
}

std::string BuildMailtoUrl(std::string_view addressCp1252, std::string_view subjectCp1252,
                           std::string_view bodyCp1252) {
    std::string url = "mailto:" + EncodeAddress(Cp1252ToUtf8(addressCp1252));
    url += "?subject=" + PercentEncode(Cp1252ToUtf8(subjectCp1252));
    if (!bodyCp1252.empty())
        url += "&body=" + PercentEncode(Cp1252ToUtf8(bodyCp1252));
    return url;
}

MailLink BuildMailLink(std::string_view addressCp1252, std::string_view subjectCp1252,
                       std::string_view bodyCp1252, std::size_t limit) {
    MailLink link{BuildMailtoUrl(addressCp1252, subjectCp1252, bodyCp1252), !bodyCp1252.empty()};
    // The limit counts the bytes of the encoded link, so non-ASCII text uses it up fastest. The
    // fallback drops the body, so carriesBody is false.
    if (link.url.size() > limit)
        link = {BuildMailtoUrl(addressCp1252, subjectCp1252, {}), false};
    return link;
}
