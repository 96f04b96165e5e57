#include "catalog/catalog_json.h"

#include "app/cp1252.h"
#include "catalog/field_text.h"

#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

// Reads the fields of one JSON object into file fields; the first problem
// ends the reading and is kept, prefixed with where it was found.
class FieldReader {
public:
    FieldReader(const Json& object, std::string where, std::string& error)
        : m_object(object), m_where(std::move(where)), m_error(error) {}

    bool OnlyKnownFields(std::initializer_list<const char*> known) {
        for (const auto& item : m_object.items()) {
            bool isKnown = false;
            for (const char* name : known)
                isKnown = isKnown || item.key() == name;
            if (!isKnown)
                return Fail(item.key(), "is not a field of the catalogue format");
        }
        return true;
    }

    bool Text(const char* name, std::uint8_t* field, std::size_t maximum) {
        const Json* value = String(name);
        if (value == nullptr)
            return false;
        std::string text;
        std::string problem;
        if (!Utf8ToFileText(value->get_ref<const std::string&>(), maximum, text, problem))
            return Fail(name, problem);
        SetPStr(field, text, static_cast<int>(maximum));
        return true;
    }

    bool VendorCode(const char* name, std::uint8_t* code) {
        const Json* value = String(name);
        if (value == nullptr)
            return false;
        std::string text;
        std::string problem;
        if (!Utf8ToFileText(value->get_ref<const std::string&>(), 4, text, problem))
            return Fail(name, problem);
        if (!text.empty() && text.size() != 4)
            return Fail(name, "must be four characters (or empty for no code), not " +
                                  std::to_string(text.size()));
        std::memset(code, 0, 4);
        std::memcpy(code, text.data(), text.size());
        return true;
    }

    bool Amount(const char* name, std::uint8_t* field) {
        const Json* value = String(name, "a decimal string such as \"19.99\"");
        if (value == nullptr)
            return false;
        std::uint32_t hundredths = 0;
        std::string problem;
        if (!ParseAmount(value->get_ref<const std::string&>(), hundredths, problem))
            return Fail(name, problem);
        WriteBE32(field, hundredths);
        return true;
    }

    bool Hex(const char* name, int digits, std::uint32_t& result) {
        const Json* value = String(name, "a hex string such as \"" + FormatHex(0, digits) + "\"");
        if (value == nullptr)
            return false;
        std::string problem;
        if (!ParseHex(value->get_ref<const std::string&>(), digits, result, problem))
            return Fail(name, problem);
        return true;
    }

    bool Integer(const char* name, std::int64_t lowest, std::int64_t highest,
                 std::int64_t& result) {
        const Json* value = Find(name);
        if (value == nullptr)
            return false;
        const bool whole = value->is_number_integer();
        const bool fits = whole && (value->is_number_unsigned()
                                        ? value->get<std::uint64_t>() <= std::uint64_t(highest)
                                        : value->get<std::int64_t>() >= lowest &&
                                              value->get<std::int64_t>() <= highest);
        if (!fits)
            return Fail(name, "must be a whole number from " + std::to_string(lowest) + " to " +
                                  std::to_string(highest));
        result = value->get<std::int64_t>();
        return true;
    }

    bool Flag(const char* name, bool& result) {
        const Json* value = Find(name);
        if (value == nullptr)
            return false;
        if (!value->is_boolean())
            return Fail(name, "must be true or false");
        result = value->get<bool>();
        return true;
    }

    bool Fail(const std::string& name, const std::string& problem) {
        m_error = m_where + "field \"" + name + "\": " + problem;
        return false;
    }

private:
    const Json* Find(const char* name) {
        const auto found = m_object.find(name);
        if (found == m_object.end()) {
            Fail(name, "is missing");
            return nullptr;
        }
        return &*found;
    }

    const Json* String(const char* name, const std::string& expected = "a string") {
        const Json* value = Find(name);
        if (value != nullptr && !value->is_string()) {
            Fail(name, "must be " + expected);
            return nullptr;
        }
        return value;
    }

    const Json& m_object;
    std::string m_where;
    std::string& m_error;
};

bool ReadHeader(const Json& document, CatalogHeader& header, std::string& error) {
    FieldReader reader(document, "", error);
    std::int64_t dataVersion = 0;
    std::uint32_t auxWord = 0;
    std::uint32_t auxLong1 = 0;
    std::uint32_t auxLong2 = 0;
    if (!reader.OnlyKnownFields({"vendorCode", "dataVersion", "dataVersionText", "currency", "fees",
                                 "contactLine", "vendorEmail", "auxWord", "auxLong1", "auxLong2",
                                 "products"}) ||
        !reader.VendorCode("vendorCode", header.vendorCode) ||
        !reader.Integer("dataVersion", std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max(), dataVersion) ||
        !reader.Text("currency", header.currency, sizeof(header.currency) - 1) ||
        !reader.Amount("fees", header.fees) ||
        !reader.Text("contactLine", header.contactLine, sizeof(header.contactLine) - 1) ||
        !reader.Text("vendorEmail", header.vendorEmail, sizeof(header.vendorEmail) - 1) ||
        !reader.Hex("auxWord", 4, auxWord) || !reader.Hex("auxLong1", 8, auxLong1) ||
        !reader.Hex("auxLong2", 8, auxLong2))
        return false;
    WriteBE32(header.dataVersion, static_cast<std::uint32_t>(dataVersion));
    WriteBE16(header.auxWord, static_cast<std::uint16_t>(auxWord));
    WriteBE32(header.auxLong1, auxLong1);
    WriteBE32(header.auxLong2, auxLong2);

    // The shown text is derived; when the document carries it, it must agree.
    const auto shown = document.find("dataVersionText");
    if (shown != document.end()) {
        const std::string expected = Cp1252ToUtf8(DataVersionText(header));
        if (!shown->is_string() || shown->get_ref<const std::string&>() != expected)
            return reader.Fail("dataVersionText", "the program will show \"" + expected +
                                                      "\" for this vendor code and data version");
    }
    return true;
}

bool ReadProduct(const Json& item, std::size_t number, ProductRecord& record, std::string& error) {
    std::string where = "product " + std::to_string(number);
    const auto name = item.is_object() ? item.find("name") : item.end();
    if (name != item.end() && name->is_string())
        where += " (\"" + name->get_ref<const std::string&>() + "\")";
    where += ": ";
    if (!item.is_object()) {
        error = where + "must be an object with the product's fields";
        return false;
    }
    FieldReader reader(item, where, error);
    std::int64_t productId = 0;
    bool isPackage = false;
    if (!reader.OnlyKnownFields({"productId", "name", "description", "unitPrice", "isPackage"}) ||
        !reader.Integer("productId", 0, std::numeric_limits<std::uint32_t>::max(), productId) ||
        !reader.Text("name", record.name, sizeof(record.name) - 1) ||
        !reader.Text("description", record.description, sizeof(record.description) - 1) ||
        !reader.Amount("unitPrice", record.unitPrice) || !reader.Flag("isPackage", isPackage))
        return false;
    WriteBE32(record.productId, static_cast<std::uint32_t>(productId));
    record.isPackage = isPackage ? 1 : 0;
    return true;
}

std::string FileText(const std::uint8_t* field, std::size_t fieldSize) {
    return Cp1252ToUtf8(PStrText(field, fieldSize));
}

} // namespace

bool CatalogFromJson(const Json& document, CatalogContent& content, std::string& error) {
    content = CatalogContent{};
    if (!document.is_object()) {
        error = "the catalogue must be a JSON object";
        return false;
    }
    if (!ReadHeader(document, content.header, error))
        return false;
    const auto products = document.find("products");
    if (products == document.end() || !products->is_array()) {
        error = "field \"products\": must be a list of products";
        return false;
    }
    if (products->size() > kMaxProducts) {
        error = "field \"products\": a catalogue holds at most " + std::to_string(kMaxProducts) +
                " products";
        return false;
    }
    content.products.resize(products->size());
    for (std::size_t index = 0; index < products->size(); ++index) {
        if (!ReadProduct((*products)[index], index + 1, content.products[index], error))
            return false;
    }
    return true;
}

Json CatalogToJson(const CatalogContent& content) {
    const CatalogHeader& header = content.header;
    std::uint8_t code[5];
    CodeToPStr(header.vendorCode, code);
    Json document;
    document["vendorCode"] = Cp1252ToUtf8(PStrText(code));
    document["dataVersion"] = DataVersion(header);
    document["dataVersionText"] = Cp1252ToUtf8(DataVersionText(header));
    document["currency"] = FileText(header.currency, sizeof(header.currency));
    document["fees"] = FormatAmount(Fees(header));
    document["contactLine"] = FileText(header.contactLine, sizeof(header.contactLine));
    document["vendorEmail"] = FileText(header.vendorEmail, sizeof(header.vendorEmail));
    document["auxWord"] = FormatHex(ReadBE16(header.auxWord), 4);
    document["auxLong1"] = FormatHex(ReadBE32(header.auxLong1), 8);
    document["auxLong2"] = FormatHex(ReadBE32(header.auxLong2), 8);
    document["products"] = Json::array();
    for (const ProductRecord& record : content.products) {
        Json product;
        product["productId"] = ProductId(record);
        product["name"] = FileText(record.name, sizeof(record.name));
        product["description"] = FileText(record.description, sizeof(record.description));
        product["unitPrice"] = FormatAmount(UnitPrice(record));
        product["isPackage"] = IsPackage(record);
        document["products"].push_back(std::move(product));
    }
    return document;
}
