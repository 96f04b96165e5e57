/*
 * Converts between the catalogue JSON document and the file's header and product records. Reading
 * runs CatalogFromJson, then ReadHeader, then ReadProducts, each giving a CJsonFieldReader one
 * JSON object and the shared error string, and stopping at the first failure with its message left
 * in that string. Header messages start with "field", and product messages start with the
 * product's number and name. Writing goes the other way: HeaderToJson and ProductToJson turn each
 * record field into a string, number or flag, in the forms that the reading side parses.
 */
#include "catalog/catalog_json.h"

#include "app/cp1252.h"
#include "catalog/field_text.h"
#include "catalog/json_field_reader.h"
#include "store/catalog_records.h"

#include <limits>

namespace {

using Json = nlohmann::ordered_json;

// The header's fields as read; the texts are Windows-1252 and hold the bytes
// the record builder's values point into.
struct HeaderFields {
    std::string vendorCode;
    // Held wider than the header's field so that Integer can refuse out-of-range values before
    // MakeHeader narrows them to 32 bits.
    std::int64_t dataVersion = 0;
    std::string currency;
    // In hundredths, as ParseAmount gives them.
    std::uint32_t fees = 0;
    std::string contactLine;
    std::string vendorEmail;
    // Read with at most four hex digits, so it never exceeds 0xFFFF and narrows to 16 bits without
    // loss.
    std::uint32_t auxWord = 0;
    std::uint32_t auxLong1 = 0;
    std::uint32_t auxLong2 = 0;
};

// The && chain stops at the first failure, so its order decides which problem is reported when
// there are several; unknown keys come first. "dataVersionText" and "products" are allowed here
// but read by ShownVersionAgrees and ReadProducts. Each text limit is one less than the size of
// the record's array.
bool ReadHeaderFields(CJsonFieldReader& reader, HeaderFields& fields) {
    return reader.OnlyKnownFields({"vendorCode", "dataVersion", "dataVersionText", "currency",
                                   "fees", "contactLine", "vendorEmail", "auxWord", "auxLong1",
                                   "auxLong2", "products"}) &&
           reader.VendorCode("vendorCode", fields.vendorCode) &&
           reader.Integer("dataVersion", std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::max(), fields.dataVersion) &&
           reader.Text("currency", sizeof(CatalogHeader::currency) - 1, fields.currency) &&
           reader.Amount("fees", fields.fees) &&
           reader.Text("contactLine", sizeof(CatalogHeader::contactLine) - 1, fields.contactLine) &&
           reader.Text("vendorEmail", sizeof(CatalogHeader::vendorEmail) - 1, fields.vendorEmail) &&
           reader.Hex("auxWord", 4, fields.auxWord) && reader.Hex("auxLong1", 8, fields.auxLong1) &&
           reader.Hex("auxLong2", 8, fields.auxLong2);
}

CatalogHeader MakeHeader(const HeaderFields& fields) {
    // Both casts lose nothing: dataVersion was checked against the int32 range and auxWord against
    // four hex digits.
    return MakeCatalogHeader({.dataVersion = static_cast<std::int32_t>(fields.dataVersion),
                              .vendorCode = fields.vendorCode,
                              .auxWord = static_cast<std::uint16_t>(fields.auxWord),
                              .currency = fields.currency,
                              .fees = fields.fees,
                              .auxLong1 = fields.auxLong1,
                              .auxLong2 = fields.auxLong2,
                              .contactLine = fields.contactLine,
                              .vendorEmail = fields.vendorEmail});
}

// The shown text is derived; when the document carries it, it must agree.
bool ShownVersionAgrees(const Json& document, const CatalogHeader& header,
                        CJsonFieldReader& reader) {
    // The text may be left out; only a text that is present is checked.
    const auto shown = document.find("dataVersionText");
    if (shown == document.end())
        return true;
    // The expected text comes from the header just built, converted to UTF-8 so that it compares
    // with the document's string; a value that is not a string fails as well.
    const std::string expected = Cp1252ToUtf8(DataVersionText(header));
    if (!shown->is_string() || shown->get_ref<const std::string&>() != expected)
        return reader.Fail("dataVersionText", "the program will show \"" + expected +
                                                  "\" for this vendor code and data version");
    return true;
}

bool ReadHeader(const Json& document, CatalogHeader& header, std::string& error) {
    CJsonFieldReader reader(document, "", error);
    HeaderFields fields;
    if (!ReadHeaderFields(reader, fields))
        return false;
    header = MakeHeader(fields);
    // Runs after MakeHeader because the comparison needs the built header, so `header` is already
    // assigned when this check fails.
    return ShownVersionAgrees(document, header, reader);
}

// The product's fields as read; the texts as in HeaderFields.
struct ProductFields {
    // Kept in int64 so the full uint32 range, 0 to 4294967295, can be checked before the cast in
    // ReadProduct.
    std::int64_t productId = 0;
    std::string name;
    std::string description;
    std::uint32_t unitPrice = 0;
    bool isPackage = false;
};

bool ReadProductFields(CJsonFieldReader& reader, ProductFields& fields) {
    return reader.OnlyKnownFields({"productId", "name", "description", "unitPrice", "isPackage"}) &&
           reader.Integer("productId", 0, std::numeric_limits<std::uint32_t>::max(),
                          fields.productId) &&
           reader.Text("name", sizeof(ProductRecord::name) - 1, fields.name) &&
           reader.Text("description", sizeof(ProductRecord::description) - 1, fields.description) &&
           reader.Amount("unitPrice", fields.unitPrice) &&
           reader.Flag("isPackage", fields.isPackage);
}

// "product 3 (\"Tea\"): ", the name only when there is one to show.
std::string ProductPlace(const Json& item, std::size_t number) {
    std::string where = "product " + std::to_string(number);
    // Only an object is searched, so a product that is not an object gets no name. For example,
    // {"name":"Tea"} as number 3 gives "product 3 (\"Tea\"): ", even if that name later fails its
    // own checks.
    const auto name = item.is_object() ? item.find("name") : item.end();
    if (name != item.end() && name->is_string())
        where += " (\"" + name->get_ref<const std::string&>() + "\")";
    return where + ": ";
}

bool ReadProduct(const Json& item, std::size_t number, ProductRecord& record, std::string& error) {
    // Built before the object check, so that refusal also names the product.
    const std::string where = ProductPlace(item, number);
    if (!item.is_object()) {
        error = where + "must be an object with the product's fields";
        return false;
    }
    CJsonFieldReader reader(item, where, error);
    ProductFields fields;
    if (!ReadProductFields(reader, fields))
        return false;
    record = MakeProductRecord({.productId = static_cast<std::uint32_t>(fields.productId),
                                .unitPrice = fields.unitPrice,
                                .isPackage = fields.isPackage,
                                .name = fields.name,
                                .description = fields.description});
    return true;
}

bool ReadProducts(const Json& document, std::vector<ProductRecord>& records, std::string& error) {
    const auto products = document.find("products");
    if (products == document.end() || !products->is_array()) {
        error = "field \"products\": must be a list of products";
        return false;
    }
    // Checked before resize, so an oversized list allocates nothing.
    if (products->size() > kMaxProducts) {
        error = "field \"products\": a catalogue holds at most " + std::to_string(kMaxProducts) +
                " products";
        return false;
    }
    // Each record is filled in place; when a product fails, the records before it stay filled.
    records.resize(products->size());
    for (std::size_t index = 0; index < products->size(); ++index) {
        // Product numbers start at 1: the element at index 0 is reported as "product 1".
        if (!ReadProduct((*products)[index], index + 1, records[index], error))
            return false;
    }
    return true;
}

std::string FileText(const std::uint8_t* field, std::size_t fieldSize) {
    return Cp1252ToUtf8(PStrText(field, fieldSize));
}

Json HeaderToJson(const CatalogHeader& header) {
    std::uint8_t code[5];
    CodeToPStr(header.vendorCode, code);
    Json document;
    document["vendorCode"] = Cp1252ToUtf8(PStrText(code));
    document["dataVersion"] = DataVersion(header);
    // Written so the reader sees the shown text; on reading, ShownVersionAgrees requires it to
    // match.
    document["dataVersionText"] = Cp1252ToUtf8(DataVersionText(header));
    document["currency"] = FileText(header.currency, sizeof(header.currency));
    document["fees"] = FormatAmount(Fees(header));
    document["contactLine"] = FileText(header.contactLine, sizeof(header.contactLine));
    document["vendorEmail"] = FileText(header.vendorEmail, sizeof(header.vendorEmail));
    // The widths 4 and 8 match the digit limits that ReadHeaderFields passes to Hex, so a dumped
    // value reads back.
    document["auxWord"] = FormatHex(ReadBE16(header.auxWord), 4);
    document["auxLong1"] = FormatHex(ReadBE32(header.auxLong1), 8);
    document["auxLong2"] = FormatHex(ReadBE32(header.auxLong2), 8);
    return document;
}

Json ProductToJson(const ProductRecord& record) {
    Json product;
    product["productId"] = ProductId(record);
    product["name"] = FileText(record.name, sizeof(record.name));
    product["description"] = FileText(record.description, sizeof(record.description));
    product["unitPrice"] = FormatAmount(UnitPrice(record));
    product["isPackage"] = IsPackage(record);
    return product;
}

} // namespace

bool CatalogFromJson(const Json& document, CatalogContent& content, std::string& error) {
    // Starts from empty content on every call, before any check can fail.
    content = CatalogContent{};
    if (!document.is_object()) {
        error = "the catalogue must be a JSON object";
        return false;
    }
    // Products are read only when the header was read without a problem.
    return ReadHeader(document, content.header, error) &&
           ReadProducts(document, content.products, error);
}

Json CatalogToJson(const CatalogContent& content) {
    Json document = HeaderToJson(content.header);
    // Set to an empty array first, so a catalogue with no products still carries the "products"
    // list that ReadProducts requires.
    document["products"] = Json::array();
    for (const ProductRecord& record : content.products)
        document["products"].push_back(ProductToJson(record));
    return document;
}
