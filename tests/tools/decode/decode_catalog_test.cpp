// zelvo-decode with the vendor's catalogue and for the vendor's accounts:
// totals as the order page computes them, the catalogue's mismatches, CSV
// that reads back as the JSON, masked card numbers, and the mail's readable
// lines held against the record.

#include "app/cp1252.h"
#include "app/string_table.h"
#include "decode/catalog_pricing.h"
#include "decode/decode_run.h"
#include "decode/order_csv.h"
#include "dialogs/rules/order_rules.h"
#include "store/product_reader.h"
#include "support/decode_fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// One decode run: its tally, the JSON records parsed one per output line, and the raw output and
// error text.
struct Decoded {
    DecodeTally tally;
    std::vector<Json> objects;
    std::string out;
    std::string errors;
};

// Decodes the text under the input name "mail.txt"; only in JSON format is each output line parsed
// into objects, so for CSV objects stays empty and only out is of use; a line that is not JSON
// makes parse throw and fails the test.
Decoded Decode(const std::string& text, DecodeOptions options = {}) {
    const DecodedText run = DecodeText("mail.txt", text, options);
    Decoded decoded{run.tally, {}, run.out, run.errors};
    if (options.format == OutputFormat::Json) {
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            decoded.objects.push_back(Json::parse(line));
    }
    return decoded;
}

// The customer's catalogue: a plain product, one whose price the vendor
// changed later, a package, and one the vendor dropped since.
std::vector<ProductRecord> CustomerProducts() {
    // Indices in Line are 1-based into this list; the fourth record uses the largest 32-bit id and
    // price, for the overflow cases.
    return {MakeProduct(7, 10000, false, "Agenda"), MakeProduct(8, 1999, false, "Carnet"),
            MakeProduct(900, 11900, true, "Coffret (CD-ROM)"),
            MakeProduct(0xFFFFFFFF, 4294967295u, false, "Tout")};
}

// Matches the customer's list except that product 8 costs 2500 instead of 1999, and a second
// record with id 7 comes last; the mismatch test shows that the first record with an id is the one
// used.
std::vector<ProductRecord> VendorProducts() {
    return {MakeProduct(7, 10000, false, "Agenda"), MakeProduct(8, 2500, false, "Carnet"),
            MakeProduct(900, 11900, true, "Coffret (CD-ROM)"),
            MakeProduct(0xFFFFFFFF, 4294967295u, false, "Tout"),
            MakeProduct(7, 1, false, "Agenda (ancien)")};
}

// Only the fees vary; the data version, vendor code and currency stay fixed so the mismatch test
// can differ from them.
CatalogHeader HeaderWithFees(std::uint32_t fees) {
    return MakeCatalogHeader(
        {.dataVersion = 12345, .vendorCode = "ABCD", .currency = "EUR", .fees = fees});
}

struct Line {
    int product; // 1-based in CustomerProducts()
    std::uint32_t quantity;
};

// Starts from the sample order, clears the first four product slots and fills them from lines in
// order, so the cases use at most four lines; the two other amounts are converted to the form's
// field and stored big-endian.
FormData Order(const std::vector<Line>& lines, std::int32_t other0, std::int32_t other1) {
    FormData form = SampleOrder();
    for (int i = 0; i < 4; ++i) {
        form.productIndex[i] = 0;
        form.quantity[i] = 0;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        form.productIndex[i] = lines[i].product;
        form.quantity[i] = lines[i].quantity;
    }
    StoreBigEndian(form.other[0].otherAmount, FieldFromAmount(other0));
    StoreBigEndian(form.other[1].otherAmount, FieldFromAmount(other1));
    return form;
}

// The order page's total for the form, by the page's own rules.
Hundredths PageTotal(const FormData& form, const CatalogHeader& header, const CRecordList* list) {
    std::vector<Hundredths> subtotals;
    std::vector<OrderLine> lines;
    for (int i = 0; i < 4; ++i) {
        ProductRecord record;
        // Empty slots are read too, with index 0, and add their subtotal like any other slot.
        ReadProductInCatalog(list, form.productIndex[i], record);
        subtotals.push_back(LineSubtotal(UnitPrice(record), OrderQuantity(form.quantity[i])));
        lines.push_back({form.productIndex[i], form.quantity[i], IsPackage(record)});
    }
    // The fees count only when OrderPaysFees says so for these lines, e.g.
    // PackagePaysFeesAbove65535 includes product 3, the package, and NoPackageNoFees does not.
    const Hundredths fees = OrderPaysFees(lines) ? Fees(header) : 0;
    // The other amounts are read back from the form's fields, undoing the conversion Order
    // applied.
    const std::int32_t others[] = {AmountFromField(LoadBigEndian(form.other[0].otherAmount)),
                                   AmountFromField(LoadBigEndian(form.other[1].otherAmount))};
    return OrderTotal(subtotals, fees, others);
}

struct TotalCase {
    const char* name;
    std::vector<Line> lines;
    std::uint32_t fees;
    std::int32_t other0, other1;
};

class CatalogTotal : public testing::TestWithParam<TotalCase> {};

// The mail is built from the customer's catalogue and decoded against the vendor's, and the total
// must equal the page's total from the customer's list; so in PriceChangedSince, 10 at 1999
// counts, not at the vendor's 2500.
TEST_P(CatalogTotal, EqualsTheOrderPagesTotal) {
    const TotalCase& c = GetParam();
    const CatalogHeader header = HeaderWithFees(c.fees);
    const auto customer = MakeProductList(CustomerProducts());
    const FormData form = Order(c.lines, c.other0, c.other1);
    const CCatalogPrices vendor(header, VendorProducts());
    const Decoded decoded =
        Decode(BuildEmailText(kOrderClock, form, header, customer.get()), {.catalog = &vendor});
    ASSERT_EQ(decoded.objects.size(), 1u) << decoded.errors;
    EXPECT_EQ(decoded.objects[0]["total"], PageTotal(form, header, customer.get()));
}

// LargestQuantitiesAndPrices takes four lines of 65535 at 4294967295 plus two other amounts of
// 2147483647, a sum far beyond 32 bits; the smallest int32 is written as -2147483647 - 1 because
// 2147483648 does not fit in an int literal.
INSTANTIATE_TEST_SUITE_P(
    Orders, CatalogTotal,
    testing::Values(TotalCase{"OneLine", {{1, 3}}, 1500, 0, 0},
                    TotalCase{"PackagePaysFeesAbove65535", {{1, 1}, {3, 2}}, 0x00011770, 0, 0},
                    TotalCase{"NoPackageNoFees", {{1, 1}, {2, 4}}, 0x00011770, 0, 0},
                    TotalCase{"NegativeOtherAmounts", {{3, 1}}, 999, -500, -2147483647 - 1},
                    TotalCase{"LargestQuantitiesAndPrices",
                              {{4, 65535}, {4, 65535}, {4, 65535}, {4, 65535}},
                              0xFFFFFFFF,
                              2147483647,
                              2147483647},
                    TotalCase{"PriceChangedSince", {{2, 10}}, 0, 0, 0},
                    TotalCase{"NoLineOnlyOtherAmounts", {}, 700, 1999, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogPricing, NamesLinesAndSaysWhereTheCatalogueDiffers) {
    const CatalogHeader header = HeaderWithFees(1500);
    const auto customer = MakeProductList(CustomerProducts());
    const FormData form = Order({{1, 2}, {2, 1}, {3, 1}}, 0, 0);
    // The vendor dropped the package and renamed the currency since.
    std::vector<ProductRecord> vendorProducts = VendorProducts();
    vendorProducts.erase(vendorProducts.begin() + 2);
    // The data version goes from 12345 to 12346 and the currency gains a trailing blank; the fees
    // stay 1500, so they are not listed as differing.
    const CCatalogPrices vendor(
        MakeCatalogHeader(
            {.dataVersion = 12346, .vendorCode = "ABCD", .currency = "EUR ", .fees = 1500}),
        vendorProducts);
    const Decoded decoded =
        Decode(BuildEmailText(kOrderClock, form, header, customer.get()), {.catalog = &vendor});
    ASSERT_EQ(decoded.objects.size(), 1u) << decoded.errors;
    const Json& lines = decoded.objects[0]["lines"];
    EXPECT_EQ(lines[0]["name"], "Agenda"); // the first product with id 7
    // 2 at 10000 gives 20000.
    EXPECT_EQ(lines[0]["subtotal"], 20000);
    EXPECT_FALSE(lines[0].contains("catalogMismatch"));
    // Id 8 costs 1999 for the customer and 2500 for the vendor.
    EXPECT_EQ(lines[1]["catalogMismatch"], "price");
    EXPECT_EQ(lines[1]["subtotal"], 1999); // at the price the customer saw
    // Id 900 is no longer in the vendor's catalogue, so the line has no name.
    EXPECT_EQ(lines[2]["catalogMismatch"], "unknown");
    EXPECT_EQ(lines[2]["name"], "");
    // The record's packageFees still says the customer's page charged them.
    EXPECT_EQ(decoded.objects[0]["feesCharged"], 1500);
    // Json equality compares arrays in order, so the fields must be listed as currency and then
    // dataVersion.
    EXPECT_EQ(decoded.objects[0]["catalogDiffers"], Json({"currency", "dataVersion"}));
}

TEST(CatalogPricing, LeavesTheOutputAsItWasWithoutACatalogue) {
    const Decoded decoded = Decode(SampleOrderText());
    ASSERT_EQ(decoded.objects.size(), 1u);
    // Without a catalogue none of the priced keys appear, and the lines carry no names.
    for (const char* key : {"total", "feesCharged", "catalogDiffers"})
        EXPECT_FALSE(decoded.objects[0].contains(key)) << key;
    EXPECT_FALSE(decoded.objects[0]["lines"][0].contains("name"));
}

TEST(CatalogPricing, ARegistrationGetsNamesButNoTotal) {
    const CCatalogPrices vendor(SampleHeader(), CustomerProducts());
    FormData form = SampleOrder();
    // Setting isRegistration and giving a serial turns the sample order into a registration.
    form.isRegistration = 1;
    SetPStr(form.serial[0], "SN-1", 31);
    const auto customer = MakeProductList(CustomerProducts());
    const Decoded decoded = Decode(
        BuildEmailText(kOrderClock, form, SampleHeader(), customer.get()), {.catalog = &vendor});
    ASSERT_EQ(decoded.objects.size(), 1u) << decoded.errors;
    EXPECT_EQ(decoded.objects[0]["lines"][0]["name"], "Agenda");
    // A registration is named from the catalogue but never totalled.
    EXPECT_FALSE(decoded.objects[0].contains("total"));
}

// --- CSV ------------------------------------------------------------------------

using CsvRow = std::vector<std::string>;

// RFC 4180: fields separated by commas, quoted fields may hold commas,
// doubled quotes and line ends; records end with CR LF.
std::vector<CsvRow> ReadCsv(const std::string& text) {
    // A small RFC 4180 reader used to check that the decoder's CSV reads back; it keeps track of
    // whether the current field is inside quotes.
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote gives one quote and ++i skips its twin; a single
            // quote ends the quoted part.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            field += c;
        }
    }
    // After the final CR LF both field and row are empty; anything left means the text did not end
    // with a record end.
    EXPECT_TRUE(field.empty() && row.empty()) << "the CSV does not end with a line end";
    return rows;
}

// Formats a JSON hundredths value the way the CSV writes amounts.
std::string Amount(const Json& hundredths) {
    return FormatAmount(hundredths.get<Hundredths>());
}

// A string cell is taken as it is, and any other value as its JSON text, e.g. 12 becomes "12".
std::string Cell(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// What a CSV row of the kind must say, from the JSON record.
void ExpectRowMatches(const std::map<std::string, std::string>& row, const Json& record) {
    EXPECT_EQ(row.at("time"), record["time"]);
    EXPECT_EQ(row.at("mode"), record["mode"]);
    EXPECT_EQ(row.at("forename"), record["address"]["forename"]);
    EXPECT_EQ(row.at("name"), record["address"]["name"]);
    EXPECT_EQ(row.at("email"), record["address"]["email"]);
    EXPECT_EQ(row.at("source.input"), record["source"]["input"]);
    EXPECT_EQ(row.at("source.line"), Cell(record["source"]["line"]));
    // A record without a total, such as a registration, must leave the cell empty.
    EXPECT_EQ(row.at("total"), record.contains("total") ? Amount(record["total"]) : "");
    if (record.contains("cardGroups")) {
        // The four groups are compared joined together, so only their combined text has to agree.
        EXPECT_EQ(row.at("card1") + row.at("card2") + row.at("card3") + row.at("card4"),
                  Cell(record["cardGroups"][0]) + Cell(record["cardGroups"][1]) +
                      Cell(record["cardGroups"][2]) + Cell(record["cardGroups"][3]));
    }
}

TEST(DecodeCsv, ReadsBackAsTheJson) {
    const CatalogHeader header = HeaderWithFees(1500);
    const auto customer = MakeProductList(CustomerProducts());
    FormData order = Order({{1, 2}, {3, 1}}, -500, 0);
    // The comma and quotes force the writer to quote and double them.
    SetPStr(order.company, "Shop, \"Ltd\"", 255); // a field to quote
    FormData registration = SampleOrder();
    registration.isRegistration = 1;
    SetPStr(registration.serial[0], "SN-1", 31);
    SetPStr(registration.serial[1], "SN-2", 31); // a serial on a line without product
    // A value-initialised form, decoded as a record with no lines.
    FormData empty{};
    const std::string mails =
        BuildEmailText(kOrderClock, order, header, customer.get()) +
        BuildEmailText(kOrderClock + 1, registration, header, customer.get()) +
        BuildEmailText(kOrderClock + 2, empty, header, customer.get());
    const CCatalogPrices vendor(header, VendorProducts());
    const Decoded json = Decode(mails, {.catalog = &vendor});
    const Decoded csv = Decode(mails, {.format = OutputFormat::Csv, .catalog = &vendor});
    ASSERT_EQ(json.objects.size(), 3u) << json.errors;

    // The header row from CsvHeader(true) is put in front of the run's output, so row 0 gives the
    // column names.
    const std::vector<CsvRow> rows = ReadCsv(CsvHeader(true) + csv.out);
    const CsvRow& header_ = rows.at(0);
    std::vector<std::map<std::string, std::string>> named;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Every data row must have as many cells as the header, or mapping by name would be wrong.
        ASSERT_EQ(rows[r].size(), header_.size());
        std::map<std::string, std::string> cells;
        for (std::size_t c = 0; c < header_.size(); ++c)
            cells[header_[c]] = rows[r][c];
        named.push_back(cells);
    }
    // The order: two products, the negative other line, the fees.
    // The registration: the two lines with a serial, the other line.
    // The empty order: one row for the record.
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {0, "product"}, {0, "product"}, {0, "other"}, {0, "fees"},
        {1, "product"}, {1, "product"}, {1, "other"}, {2, "record"}};
    ASSERT_EQ(named.size(), expected.size()) << csv.out;
    std::size_t product = 0;
    std::size_t other = 0;
    for (std::size_t r = 0; r < named.size(); ++r) {
        const auto& [index, kind] = expected[r];
        const Json& record = json.objects[index];
        const auto& row = named[r];
        EXPECT_EQ(row.at("kind"), kind) << r;
        ExpectRowMatches(row, record);
        // On reaching the next record, the product and other-line counters start again at 0.
        if (r > 0 && expected[r - 1].first != index)
            product = other = 0;
        if (kind == "product") {
            const Json& line = record["lines"][product++];
            EXPECT_EQ(row.at("line"), Cell(line["line"]));
            EXPECT_EQ(row.at("productId"), Cell(line["productId"]));
            EXPECT_EQ(row.at("productName"), line["name"]);
            EXPECT_EQ(row.at("quantity"), Cell(line["quantity"]));
            EXPECT_EQ(row.at("unitPrice"), Amount(line["unitPrice"]));
            EXPECT_EQ(row.at("subtotal"), Amount(line["subtotal"]));
            EXPECT_EQ(row.at("catalogMismatch"), line.value("catalogMismatch", ""));
            EXPECT_EQ(row.at("serial"), line.value("serial", ""));
        } else if (kind == "other") {
            // Other lines with empty text and a zero amount get no CSV row, so they are skipped to
            // reach the line this row describes.
            while (record["otherLines"][other]["text"] == "" &&
                   record["otherLines"][other]["amount"] == 0)
                ++other;
            const Json& line = record["otherLines"][other++];
            EXPECT_EQ(row.at("text"), line["text"]);
            EXPECT_EQ(row.at("amount"), Amount(line["amount"]));
        } else if (kind == "fees") {
            EXPECT_EQ(row.at("amount"), Amount(record["feesCharged"]));
        }
    }
}

TEST(DecodeCsv, QuotesOnlyWhatNeedsIt) {
    // Only a comma, a quote or a line end makes a field quoted, and quotes inside are doubled,
    // e.g. say "hi" becomes "say ""hi""".
    EXPECT_EQ(CsvField("Lyon"), "Lyon");
    EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvField("two\r\nlines"), "\"two\r\nlines\"");
}

// --- masked card numbers --------------------------------------------------------

TEST(MaskCard, HidesEveryGroupButTheLastInJsonAndCsv) {
    // A form saved without card details: all four groups empty.
    FormData saved = SampleOrder(); // a saved form: no card
    for (auto& group : saved.cardGroup)
        SetPStr(group, "", 31);
    const auto catalog = SampleCatalog();
    const std::string mails =
        SampleOrderText() + BuildEmailText(kOrderClock + 1, saved, SampleHeader(), catalog.get());
    const Decoded json = Decode(mails, {.maskCard = true});
    ASSERT_EQ(json.objects.size(), 2u) << json.errors;
    EXPECT_EQ(json.objects[0]["cardGroups"], Json({"****", "****", "****", "4444"}));
    // Empty groups stay empty rather than being masked.
    EXPECT_EQ(json.objects[1]["cardGroups"], Json({"", "", "", ""}));
    const Decoded csv = Decode(mails, {.format = OutputFormat::Csv, .maskCard = true});
    // The checked digits must appear nowhere in the CSV, only the masked pattern with the last
    // group kept.
    EXPECT_EQ(csv.out.find("1111"), std::string::npos);
    EXPECT_NE(csv.out.find("****,****,****,4444"), std::string::npos) << csv.out;
}

// --- the readable lines in front of the block -----------------------------------

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Replaces only the first occurrence; if the pattern is missing, the expectation fails and the
    // text is returned unchanged, so a stale pattern cannot pass unnoticed.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Splits on LF, drops a trailing CR, applies f and joins the results with CR LF; a last line
// without a line end gains one.
std::string EachLine(const std::string& text, const std::function<std::string(std::string)>& f) {
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out += f(line) + "\r\n";
    }
    return out;
}

// The sample order (French) by Zo\xE9, who has an accent in her name.
std::string ZoeText() {
    FormData form = SampleOrder();
    // The forename is a single-byte string holding byte 0xE9, which the InUtf8 and
    // AccentLostByTheMailProgram cases rewrite.
    SetPStr(form.forename, "Zo\xE9", 255);
    const auto catalog = SampleCatalog();
    return BuildEmailText(kOrderClock, form, SampleHeader(), catalog.get());
}

// The text that the title cases search for in the mail and replace.
std::string Title() {
    return LocalisedText(279, 1);
}

struct ReadableCase {
    const char* name;
    std::function<std::string(const std::string&)> mail; // from the program's text
    const char* suspect;                                 // nullptr: printed plainly
    // When true, the decoder is given the catalogue below and compares product names as well.
    bool withCatalog = false;
};

class ReadableLines : public testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableLines, AreHeldAgainstTheRecord) {
    const ReadableCase& c = GetParam();
    // Only the cases that set withCatalog pass this catalogue to the decoder.
    const CCatalogPrices catalog(SampleHeader(),
                                 {MakeProduct(7, 10000, false, "Agenda"),
                                  MakeProduct(0x01020304, 1999, false, "Carnet"),
                                  MakeProduct(900, 11900, true, "Coffret (CD-ROM)")});
    DecodeOptions options;
    if (c.withCatalog)
        options.catalog = &catalog;
    const Decoded decoded = Decode(c.mail(ZoeText()), options);
    // Every case must still decode exactly one record: the readable lines only mark it as suspect.
    ASSERT_EQ(decoded.tally.decoded, 1) << decoded.errors;
    if (!c.suspect) {
        EXPECT_EQ(decoded.tally.suspect, 0) << decoded.errors;
        return;
    }
    EXPECT_EQ(decoded.tally.suspect, 1);
    // The record's suspect field must hold the expected reason.
    EXPECT_NE(decoded.objects[0]["suspect"].dump().find(c.suspect), std::string::npos)
        << decoded.objects[0]["suspect"];
    // In strict mode the same suspect mail is counted as failed instead.
    options.strict = true;
    EXPECT_EQ(Decode(c.mail(ZoeText()), options).tally.failed, 1);
}

// The first eight cases change the mail the way mail programs do and must pass plainly; the next
// five alter what the lines say and must be flagged with the given reason; the last two compare
// product names with the catalogue.
INSTANTIATE_TEST_SUITE_P(
    SampleOrder, ReadableLines,
    testing::Values(
        ReadableCase{"AsWritten", [](const std::string& t) { return t; }, nullptr},
        ReadableCase{"QuotedWithoutTrailingBlanks",
                     [](const std::string& t) {
                         // Quoting with "> " and dropping trailing blanks; the name line ends with
                         // a blank, as "Lee Shop Ltd " shows, so this blank is lost.
                         return EachLine(t, [](std::string line) {
                             while (!line.empty() && line.back() == ' ')
                                 line.pop_back();
                             return "> " + line;
                         });
                     },
                     nullptr},
        ReadableCase{
            "NameLineWrapped",
            [](const std::string& t) { return Replace(t, "Lee Shop Ltd ", "Lee\r\nShop\r\nLtd"); },
            nullptr},
        ReadableCase{
            "NameLineJoinedToTheFirstProduct",
            [](const std::string& t) { return Replace(t, "Ltd \r\nAgenda", "Ltd Agenda"); },
            nullptr},
        ReadableCase{"InUtf8", [](const std::string& t) { return Cp1252ToUtf8(t); }, nullptr},
        ReadableCase{"AccentLostByTheMailProgram",
                     [](const std::string& t) { return Replace(t, "Zo\xE9", "Zo?"); }, nullptr},
        ReadableCase{"BlockAlone", [](const std::string& t) { return t.substr(t.find("{#ZVQ#}")); },
                     nullptr},
        ReadableCase{"InAnHtmlPart",
                     [](const std::string& t) {
                         return "Content-Type: text/html; charset=windows-1252\r\n\r\n<p>" +
                                EachLine(t, [](std::string line) { return line + "<br>"; }) +
                                "</p>\r\n";
                     },
                     nullptr},
        ReadableCase{"NameChanged", [](const std::string& t) { return Replace(t, "Lee", "Lea"); },
                     "name line differs"},
        ReadableCase{"ProductLineMissing",
                     [](const std::string& t) { return Replace(t, "Agenda\r\n", ""); },
                     "the mail lists 1 products, the record 2"},
        ReadableCase{
            "ProductLineAdded",
            [](const std::string& t) { return Replace(t, "Agenda\r\n", "Agenda\r\nX\r\n"); },
            "the mail lists 3 products, the record 2"},
        ReadableCase{
            "TitleOfARegistration",
            [](const std::string& t) { return Replace(t, Title(), LocalisedText(285, 1)); },
            "those of a registration"},
        ReadableCase{
            "TitleInEnglish",
            [](const std::string& t) { return Replace(t, Title(), LocalisedText(279, 0)); },
            "another language"},
        ReadableCase{"ProductRenamedWithTheCatalogue",
                     [](const std::string& t) { return Replace(t, "Agenda\r\n", "Agendas\r\n"); },
                     "name other products", true},
        ReadableCase{"ProductsAsWrittenWithTheCatalogue", [](const std::string& t) { return t; },
                     nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every line cut after `width` characters, as a mail program that wraps
// hard (inside words too) does.
std::string Wrapped(const std::string& text, std::size_t width) {
    // Inserts CR LF every width characters, and the step of width + 2 skips the two just inserted,
    // e.g. a 70-character line at width 30 breaks into pieces of 30, 30 and 10.
    return EachLine(text, [width](std::string line) {
        for (std::size_t at = width; line.size() > at; at += width + 2)
            line.insert(at, "\r\n");
        return line;
    });
}

TEST(ReadableLinesOfTheLargestOrder, PassWrappedByAMailProgram) {
    FormData form = FullForm(false);
    // Clears slots 4 to 7 so that only the first four products remain.
    for (int i = 4; i < 8; ++i)
        form.productIndex[i] = 0;
    for (auto& group : form.cardGroup)
        SetPStr(group, "9999", 31);
    const auto list = SampleCatalog();
    const std::string text = BuildEmailText(kOrderClock, form, SampleHeader(), list.get());
    const CCatalogPrices catalog(SampleHeader(),
                                 {MakeProduct(7, 10000, false, "Agenda"),
                                  MakeProduct(0x01020304, 1999, false, "Carnet d'adresses"),
                                  MakeProduct(900, 11900, true, "Coffret (CD-ROM)")});
    // Wraps at 72 and at the narrower 30, which also cuts inside words.
    for (const std::size_t width : {72, 30}) {
        const Decoded decoded = Decode(Wrapped(text, width), {.catalog = &catalog});
        EXPECT_EQ(decoded.tally.decoded, 1) << width << decoded.errors;
        EXPECT_EQ(decoded.tally.suspect, 0) << width << decoded.errors;
    }
}

// --- damage only the catalogue shows ----------------------------------------------

struct CatalogMutationCase {
    const char* name;
    // Each pair gives the index of a letter A to P in the block and the letter it becomes.
    std::vector<std::pair<std::size_t, char>> letters; // counted from 0 in the block
    const char* flag;                                  // what the record then says
};

std::string WithLetters(const std::string& text,
                        const std::vector<std::pair<std::size_t, char>>& changes) {
    // Collects the positions of the letters A to P between the block's opening line and the last
    // "*******>>", which WithLetters treats as the block's end.
    std::vector<std::size_t> letters;
    const std::size_t end = text.rfind("*******>>");
    // 9 is the length of "{#ZVQ#}\r\n", so counting starts on the block's first line.
    for (std::size_t at = text.find("{#ZVQ#}\r\n") + 9; at < end; ++at)
        if (text[at] >= 'A' && text[at] <= 'P')
            letters.push_back(at);
    std::string changed = text;
    for (const auto& [letter, to] : changes)
        changed[letters.at(letter)] = to;
    return changed;
}

class CatalogMutation : public testing::TestWithParam<CatalogMutationCase> {};

// Two-letter changes of the sample order that pass every check of the
// format and the mail's readable lines: plain valid orders without the
// catalogue, flagged with it.
TEST_P(CatalogMutation, IsFlaggedWithTheCatalogue) {
    const std::string text = WithLetters(SampleOrderText(), GetParam().letters);
    const Decoded plain = Decode(text);
    // Without the catalogue the changed mail must decode as a valid, unflagged order that differs
    // from the original.
    ASSERT_EQ(plain.tally.decoded, 1) << plain.errors;
    ASSERT_EQ(plain.tally.suspect, 0) << plain.errors;
    ASSERT_NE(plain.out, Decode(SampleOrderText()).out);

    const CCatalogPrices catalog(SampleHeader(),
                                 {MakeProduct(7, 10000, false, "Agenda"),
                                  MakeProduct(0x01020304, 1999, false, "Carnet d'adresses"),
                                  MakeProduct(900, 11900, true, "Coffret (CD-ROM)")});
    const Decoded priced = Decode(text, {.catalog = &catalog});
    ASSERT_EQ(priced.tally.decoded, 1) << priced.errors;
    // With the catalogue the same record must carry the case's flag.
    EXPECT_NE(priced.out.find(GetParam().flag), std::string::npos) << priced.out;
}

INSTANTIATE_TEST_SUITE_P(
    SampleOrder, CatalogMutation,
    testing::Values(
        CatalogMutationCase{
            "Currency", {{59, 'G'}, {390, 'J'}}, R"("catalogDiffers":["currency"])"},
        CatalogMutationCase{
            "CurrencyAndFees", {{79, 'D'}, {62, 'P'}}, R"("catalogDiffers":["currency","fees"])"},
        CatalogMutationCase{"Price", {{226, 'K'}, {158, 'N'}}, R"("catalogMismatch":"price")"},
        CatalogMutationCase{
            "ProductId", {{161, 'K'}, {138, 'M'}}, R"("catalogMismatch":"unknown")"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
