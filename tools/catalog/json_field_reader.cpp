/*
 * Implements the reader's checks over one JSON object. Each public reader looks up its field
 * through Find or String, checks the JSON type, and converts the value through field_text's
 * parsers. Any problem goes through Fail, which writes one message and returns false. The reader
 * holds references to the object and to the caller's error string, so both must outlive it, and
 * each failure overwrites the previous message.
 */
#include "catalog/json_field_reader.h"

#include "catalog/field_text.h"

#include <utility>

CJsonFieldReader::CJsonFieldReader(const Json& object, std::string where, std::string& error)
    : m_object(object), m_where(std::move(where)), m_error(error) {}

bool CJsonFieldReader::OnlyKnownFields(std::initializer_list<const char*> known) {
    // Keys are checked in document order, so the first unknown one is the one reported.
    for (const auto& item : m_object.items()) {
        bool isKnown = false;
        for (const char* name : known)
            isKnown = isKnown || item.key() == name;
        if (!isKnown)
            return Fail(item.key(), "is not a field of the catalogue format");
    }
    return true;
}

bool CJsonFieldReader::Text(const char* name, std::size_t maximum, std::string& text) {
    const Json* value = String(name);
    // String has already stored the message, so nothing is added here.
    if (value == nullptr)
        return false;
    std::string problem;
    if (!Utf8ToFileText(value->get_ref<const std::string&>(), maximum, text, problem))
        return Fail(name, problem);
    return true;
}

bool CJsonFieldReader::VendorCode(const char* name, std::string& code) {
    if (!Text(name, 4, code))
        return false;
    // Text has already refused more than four characters, so this refuses one to three: "AB" gives
    // "not 2".
    if (!code.empty() && code.size() != 4)
        return Fail(name, "must be four characters (or empty for no code), not " +
                              std::to_string(code.size()));
    return true;
}

bool CJsonFieldReader::Amount(const char* name, std::uint32_t& hundredths) {
    const Json* value = String(name, "a decimal string such as \"19.99\"");
    if (value == nullptr)
        return false;
    std::string problem;
    if (!ParseAmount(value->get_ref<const std::string&>(), hundredths, problem))
        return Fail(name, problem);
    return true;
}

bool CJsonFieldReader::Hex(const char* name, int digits, std::uint32_t& result) {
    // The type message shows the expected form, for example "0x0000" for four digits.
    const Json* value = String(name, "a hex string such as \"" + FormatHex(0, digits) + "\"");
    if (value == nullptr)
        return false;
    std::string problem;
    if (!ParseHex(value->get_ref<const std::string&>(), digits, result, problem))
        return Fail(name, problem);
    return true;
}

bool CJsonFieldReader::Integer(const char* name, std::int64_t lowest, std::int64_t highest,
                               std::int64_t& result) {
    const Json* value = Find(name);
    if (value == nullptr)
        return false;
    // Floating-point numbers such as 1.0 are refused, even when their value is whole.
    const bool whole = value->is_number_integer();
    // Unsigned values are compared with `highest` only; with the callers' lowest of 0 or below,
    // that is enough.
    const bool fits = whole && (value->is_number_unsigned()
                                    ? value->get<std::uint64_t>() <= std::uint64_t(highest)
                                    : value->get<std::int64_t>() >= lowest &&
                                          value->get<std::int64_t>() <= highest);
    if (!fits)
        return Fail(name, "must be a whole number from " + std::to_string(lowest) + " to " +
                              std::to_string(highest));
    // The check above limits `highest` to at most the uint32 maximum, so an unsigned value such as
    // 4294967295 reads into int64 exactly.
    result = value->get<std::int64_t>();
    return true;
}

bool CJsonFieldReader::Flag(const char* name, bool& result) {
    const Json* value = Find(name);
    if (value == nullptr)
        return false;
    if (!value->is_boolean())
        return Fail(name, "must be true or false");
    result = value->get<bool>();
    return true;
}

bool CJsonFieldReader::Fail(const std::string& name, const std::string& problem) {
    // For example: "product 3 (\"Tea\"): field \"unitPrice\": " followed by the problem.
    m_error = m_where + "field \"" + name + "\": " + problem;
    return false;
}

const CJsonFieldReader::Json* CJsonFieldReader::Find(const char* name) {
    const auto found = m_object.find(name);
    if (found == m_object.end()) {
        Fail(name, "is missing");
        return nullptr;
    }
    return &*found;
}

const CJsonFieldReader::Json* CJsonFieldReader::String(const char* name,
                                                       const std::string& expected) {
    const Json* value = Find(name);
    // A missing field keeps the "is missing" message from Find and passes through as null.
    if (value != nullptr && !value->is_string()) {
        Fail(name, "must be " + expected);
        return nullptr;
    }
    return value;
}
