#pragma once
// Reads back a mailto: link as a mail program does, strictly: a link that
// holds a character it may not hold unencoded does not read.

#include <optional>
#include <string>
#include <string_view>

namespace mail_link {

// Undoes the percent-encoding; nullopt for a "%" not followed by two
// capital hex digits or for a character that must have been encoded.
inline std::optional<std::string> PercentDecode(std::string_view encoded) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '%') {
            if (i + 2 >= encoded.size())
                return std::nullopt;
            const int high = hex(encoded[i + 1]);
            const int low = hex(encoded[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7F ||
                   c == '&' || c == '?' || c == '#' || c == '=' || c == '+') {
            return std::nullopt;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

// The value of `name` in the link's query, still encoded; empty when absent.
inline std::string Field(const std::string& url, const std::string& name) {
    const std::size_t query = url.find('?');
    if (query == std::string::npos)
        return {};
    std::size_t start = query + 1;
    while (start <= url.size()) {
        std::size_t end = url.find('&', start);
        if (end == std::string::npos)
            end = url.size();
        const std::string pair = url.substr(start, end - start);
        if (pair.starts_with(name + "="))
            return pair.substr(name.size() + 1);
        start = end + 1;
    }
    return {};
}

// The address: what stands between "mailto:" and the query.
inline std::string Address(const std::string& url) {
    if (!url.starts_with("mailto:"))
        return {};
    return url.substr(7,
                      url.find('?') == std::string::npos ? std::string::npos : url.find('?') - 7);
}

} // namespace mail_link
