#pragma once
// Reads the fields of one object of the catalogue JSON, checking each against
// what the file can hold. The first problem ends the reading: every reader
// returns false and `error` names where it was found, the field and what is
// wrong.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

class CJsonFieldReader {
public:
    using Json = nlohmann::ordered_json;

    // `where` opens every message ("product 3 (\"Tea\"): "), `error` receives it.
    CJsonFieldReader(const Json& object, std::string where, std::string& error);

    bool OnlyKnownFields(std::initializer_list<const char*> known);
    // A string in Windows-1252 of at most `maximum` characters.
    bool Text(const char* name, std::size_t maximum, std::string& text);
    // Four characters in Windows-1252, or empty for no code.
    bool VendorCode(const char* name, std::string& code);
    // An amount such as "19.99" in hundredths.
    bool Amount(const char* name, std::uint32_t& hundredths);
    // A hex string of at most `digits` digits.
    bool Hex(const char* name, int digits, std::uint32_t& result);
    bool Integer(const char* name, std::int64_t lowest, std::int64_t highest, std::int64_t& result);
    bool Flag(const char* name, bool& result);

    // Keeps a problem found outside the readers above; returns false.
    bool Fail(const std::string& name, const std::string& problem);

private:
    const Json* Find(const char* name);
    const Json* String(const char* name, const std::string& expected = "a string");

    const Json& m_object;
    std::string m_where;
    std::string& m_error;
};
