#pragma once
// The card number and expiry of the test forms as they could show up in a
// file, a log or a text: each group's digits as 8-bit and as UTF-16 text,
// the whole number, the expiry fields as the form stores them, the year.

#include "saved_forms.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CardTrace {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

inline std::vector<CardTrace> CardTraces() {
    std::vector<CardTrace> traces;
    std::string whole;
    for (const char* group : kCardGroups) {
        const std::string digits(group);
        whole += digits;
        traces.push_back({"card group " + digits, {digits.begin(), digits.end()}});
        std::vector<std::uint8_t> utf16;
        for (const char c : digits) {
            utf16.push_back(static_cast<std::uint8_t>(c));
            utf16.push_back(0);
        }
        traces.push_back({"card group " + digits + " in UTF-16", utf16});
    }
    traces.push_back({"card number", {whole.begin(), whole.end()}});
    traces.push_back(
        {"expiry fields",
         {static_cast<std::uint8_t>(kExpiryMonth), 0, static_cast<std::uint8_t>(kExpiryYear), 0}});
    const std::string year = std::to_string(2000 + kExpiryYear);
    traces.push_back({"expiry year", {year.begin(), year.end()}});
    return traces;
}

// The first trace of the card data that `bytes` hold, or an empty name.
inline std::string FindCardTrace(const std::vector<std::uint8_t>& bytes) {
    for (const CardTrace& trace : CardTraces()) {
        if (std::search(bytes.begin(), bytes.end(), trace.bytes.begin(), trace.bytes.end()) !=
            bytes.end())
            return trace.name;
    }
    return {};
}

inline std::string FindCardTrace(const std::string& text) {
    return FindCardTrace(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Every regular file under `folder`.
inline std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored))
            files.push_back(entry.path());
    return files;
}
