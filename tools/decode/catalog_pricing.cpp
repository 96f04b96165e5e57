/*
 * Loads a catalogue file into its header and a product list indexed by id, then compares decoded
 * records with it. PriceRecord checks each line that carries anything for an unknown id or a
 * differing unit price. It computes subtotals from the mailed prices and, for orders, the fees and
 * the total. MailedProductNames gives the names the mail showed, but only when the headers agree
 * and each listed id belongs to exactly one product. Both use the first product for an id, as kept
 * by the constructor.
 */
#include "decode/catalog_pricing.h"

#include "app/pstring.h"
#include "dialogs/rules/order_rules.h"
#include "store/product_reader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

namespace {

// A line with no id, price, quantity or serial is an empty slot and is left out of the result.
bool CarriesSomething(const PayloadLine& line) {
    return line.productId != 0 || line.unitPrice != 0 || line.quantity != 0 || !line.serial.empty();
}

// Names of the header fields that differ, in a fixed order; an empty list means these fields all
// agree.
std::vector<std::string> HeaderDifferences(const DecodedPayload& payload,
                                           const CatalogHeader& header) {
    std::vector<std::string> differences;
    std::uint8_t code[5] = {};
    CodeToPStr(header.vendorCode, code);
    if (payload.vendorCode != PStrText(code))
        differences.push_back("vendorCode");
    if (payload.currency != PStrText(header.currency))
        differences.push_back("currency");
    if (payload.dataVersion != DataVersion(header))
        differences.push_back("dataVersion");
    // The rest of what the customer's catalogue put into the record.
    if (payload.fees != Fees(header))
        differences.push_back("fees");
    if (payload.auxWord != ReadBE16(header.auxWord))
        differences.push_back("auxWord");
    if (payload.auxLong1 != ReadBE32(header.auxLong1))
        differences.push_back("auxLong1");
    if (payload.auxLong2 != ReadBE32(header.auxLong2))
        differences.push_back("auxLong2");
    return differences;
}

} // namespace

std::optional<CCatalogPrices> CCatalogPrices::Load(const std::filesystem::path& path,
                                                   std::string& reason) {
    errno = 0;
    // Opened once only to capture the system's reason, since LoadCatalogFile reports just success
    // or failure.
    if (!std::ifstream(path, std::ios::binary)) {
        reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
        return std::nullopt;
    }
    CatalogHeader header{};
    auto list = std::make_unique<CRecordList>(Fixed, kProductRecordSize);
    std::string versionText;
    if (!LoadCatalogFile(path, header, *list, versionText)) {
        reason = "not a catalogue file (it does not start with \"OLD2\")";
        return std::nullopt;
    }
    std::vector<ProductRecord> products;
    // Product numbers run from 1 to the count. Products keep catalogue order, which decides which
    // one Find returns for a shared id.
    for (std::int32_t number = 1; number <= ProductCount(list.get()); ++number) {
        ProductRecord record;
        ReadProductInCatalog(list.get(), number, record);
        products.push_back(record);
    }
    return CCatalogPrices(header, std::move(products));
}

CCatalogPrices::CCatalogPrices(const CatalogHeader& header, std::vector<ProductRecord> products)
    : m_header(header), m_products(std::move(products)) {
    for (std::size_t i = 0; i < m_products.size(); ++i) {
        const std::uint32_t id = ProductId(m_products[i]);
        // emplace leaves an existing key alone, so the first index stays. Ids 7, 9, 7 give first 7
        // → 0 and count 7 → 2, so Shared(7) is true.
        m_first.emplace(id, i);
        ++m_count[id];
    }
}

const ProductRecord* CCatalogPrices::Find(std::uint32_t productId) const {
    const auto found = m_first.find(productId);
    return found == m_first.end() ? nullptr : &m_products[found->second];
}

bool CCatalogPrices::Shared(std::uint32_t productId) const {
    const auto found = m_count.find(productId);
    return found != m_count.end() && found->second > 1;
}

PricedRecord PriceRecord(const DecodedPayload& payload, const CCatalogPrices& catalog) {
    PricedRecord priced;
    priced.headerDifferences = HeaderDifferences(payload, catalog.Header());
    std::vector<Hundredths> subtotals;
    std::vector<OrderLine> orderLines;
    for (std::size_t i = 0; i < payload.lines.size(); ++i) {
        const PayloadLine& line = payload.lines[i];
        if (!CarriesSomething(line))
            continue;
        PricedLine entry;
        entry.line = i;
        const ProductRecord* product = catalog.Find(line.productId);
        if (!product)
            entry.mismatch = CatalogMismatch::Unknown;
        else if (UnitPrice(*product) != line.unitPrice)
            entry.mismatch = CatalogMismatch::Price;
        if (product)
            entry.name = PStrText(product->name);
        // The subtotal uses the record's unit price even where the catalogue's differs.
        entry.subtotal = LineSubtotal(line.unitPrice, OrderQuantity(line.quantity));
        subtotals.push_back(entry.subtotal);
        orderLines.push_back(
            OrderLine{product ? 1 : 0, line.quantity, product && IsPackage(*product)});
        priced.lines.push_back(std::move(entry));
    }
    // A registration keeps its lines and mismatches but gets no fees or total, and priced stays
    // false.
    if (payload.registrationLayout)
        return priced;
    priced.priced = true;
    // The record's own fees are what the customer's page charged: the
    // 16-bit packageFees only tells that it did.
    const bool paysFees = payload.packageFees != 0 || OrderPaysFees(orderLines);
    // When neither packageFees nor the order rules call for fees, fees are zero even if the record
    // holds an amount.
    priced.fees = paysFees ? Hundredths{payload.fees} : 0;
    const std::int32_t others[] = {payload.otherLines[0].amount, payload.otherLines[1].amount};
    // The total comes from OrderTotal over the subtotals, the fees and both other-line amounts.
    priced.total = OrderTotal(subtotals, priced.fees, others);
    return priced;
}

std::optional<std::vector<std::string>> MailedProductNames(const DecodedPayload& payload,
                                                           const CCatalogPrices& catalog) {
    // Any header difference may mean a different catalogue, so no names are given.
    if (!HeaderDifferences(payload, catalog.Header()).empty())
        return std::nullopt;
    std::vector<std::string> names;
    for (const PayloadLine& line : payload.lines) {
        // A registration lists the lines with a serial, an order the lines with a nonzero
        // quantity. A record with no listed line gives an empty list, not nullopt.
        const bool listed = payload.registrationLayout ? !line.serial.empty() : line.quantity != 0;
        if (!listed)
            continue;
        const ProductRecord* product = catalog.Find(line.productId);
        // An unknown id, or one shared by several products, leaves the name uncertain, so the
        // whole answer is withheld.
        if (!product || catalog.Shared(line.productId))
            return std::nullopt;
        names.push_back(PStrText(product->name));
    }
    return names;
}

// None maps to an empty text.
const char* MismatchName(CatalogMismatch mismatch) {
    switch (mismatch) {
    case CatalogMismatch::Unknown:
        return "unknown";
    case CatalogMismatch::Price:
        return "price";
    default:
        return "";
    }
}
